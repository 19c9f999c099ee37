#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // Qt's offscreen platform, whatever display there is, on a desktop-sized screen: its own
    // is 800 x 800 unless told otherwise. CTest sets QT_SCALE_FACTOR for each scale.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" GRUNDWACHT_OFFSCREEN);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
