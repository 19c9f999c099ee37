#include <gtest/gtest.h>

#include <cstdio>

#include "anwendung.h"
#include "errorguard.h"
#include "window_fixture.h"

// The window as a screen reader meets it: on a real X server, with the accessibility bus of a
// D-Bus session, as Orca uses them.
int main(int argc, char** argv) {
    const TAnwendung anwendung = AnwendungStarten(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::fprintf(stderr, "a11y_tests: läuft auf %s statt auf X11\n",
                     qPrintable(QGuiApplication::platformName()));
        return 2;
    }
    errorguard::setReporter(FehlerMerken);
    return RUN_ALL_TESTS();
}
