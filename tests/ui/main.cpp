#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "errorguard.h"
#include "fenster_test.h"
#include "schriften.h"

int main(int argc, char** argv) {
    // Test discovery runs this binary without CTest's environment, and there is no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);

    // Every pixel probe of a digit depends on the real faces; without them the results mean
    // nothing, so stop before any test runs.
    const QStringList fehlend = SchriftenLaden();
    if (!fehlend.isEmpty()) {
        std::fprintf(stderr, "ui_tests: Schriften fehlen: %s\n",
                     qPrintable(fehlend.join(QStringLiteral(", "))));
        return 2;
    }
    errorguard::setReporter(FehlerMerken);
    return RUN_ALL_TESTS();
}
