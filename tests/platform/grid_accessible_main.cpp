#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QtTest/QTest>
#include <cstdio>

#include "tdrawgridaccessible.h"

// The accessible grid on a real X server with the accessibility bus up, as a screen reader
// meets it: only there does Qt pass accessibility events on, to the tests' handler.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TDrawGridAccessible::install();
    ::testing::InitGoogleTest(&argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::fprintf(stderr, "grid_accessible_tests: läuft auf %s statt auf X11\n",
                     qPrintable(QGuiApplication::platformName()));
        return 2;
    }
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10'000)) {
        std::fprintf(stderr,
                     "grid_accessible_tests: keine Verbindung zum Bus der Zugänglichkeit\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
