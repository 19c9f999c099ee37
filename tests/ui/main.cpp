#include <gtest/gtest.h>

#include <cstdio>

#include "anwendung.h"
#include "errorguard.h"
#include "window_fixture.h"

int main(int argc, char** argv) {
    // Test discovery runs this binary without CTest's environment, and there is no display.
    // Qt's offscreen screen is 800 x 800 unless told otherwise, and the window moves to fit a
    // screen that small: give it a desktop's 1280 x 1024.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" GRUNDWACHT_OFFSCREEN);
    const TAnwendung anwendung = AnwendungStarten(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);

    // Every pixel probe of a digit depends on the real faces; without them the results mean
    // nothing, so stop before any test runs.
    if (!anwendung.FehlendeSchriften.isEmpty()) {
        for (const Schriftdatei& schrift : anwendung.FehlendeSchriften) {
            std::fprintf(stderr, "ui_tests: Schrift fehlt: %s\n",
                         qPrintable(SchriftZeile(schrift)));
        }
        return 2;
    }
    errorguard::setReporter(FehlerMerken);
    return RUN_ALL_TESTS();
}
