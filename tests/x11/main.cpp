#include <gtest/gtest.h>

#include <cstdio>

#include "anwendung.h"
#include "errorguard.h"
#include "window_fixture.h"

// The window tests that need a real X server between the player and the game: key and mouse
// events that travel through it, and a window manager that gives the window the focus.
int main(int argc, char** argv) {
    const TAnwendung anwendung = AnwendungStarten(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::fprintf(stderr, "x11_tests: läuft auf %s statt auf X11\n",
                     qPrintable(QGuiApplication::platformName()));
        return 2;
    }
    errorguard::setReporter(FehlerMerken);
    return RUN_ALL_TESTS();
}
