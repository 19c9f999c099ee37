#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // Test discovery runs this binary without CTest's environment, and there is no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A desktop-sized screen: Qt's offscreen one is 800 x 800 unless told otherwise.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform == "offscreen") {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" GRUNDWACHT_OFFSCREEN);
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
