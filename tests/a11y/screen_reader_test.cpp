#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include "window_fixture.h"

namespace {

// The game on a known board, read and played by a script that talks to it over the AT-SPI
// bus the way a screen reader does. The script needs the window to answer while it asks, so
// the test keeps the events running until the script ends.
class Bildschirmleser : public FensterTest {
protected:
    void SetUp() override {
        // Qt reaches the accessibility bus a moment after it starts.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10'000))
            << "keine Verbindung zum Bus der Zugänglichkeit";
        FensterTest::SetUp();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        BrettSetzen(kSpielbrett);
        // After the window's own new game: the script plays the known board again.
        QObject::connect(&NeuesSpiel1, &QAction::triggered, &w,
                         [this] { BrettSetzen(kSpielbrett); });
    }
};

TEST_F(Bildschirmleser, LiestSpieltUndHoertDasEnde) {
    QProcess skript;
    skript.setProcessChannelMode(QProcess::ForwardedChannels);
    skript.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(GRUNDWACHT_BILDSCHIRMLESER),
                  QString::number(QCoreApplication::applicationPid())});
    ASSERT_TRUE(skript.waitForStarted(10'000));
    QElapsedTimer uhr;
    uhr.start();
    while (skript.state() != QProcess::NotRunning && uhr.elapsed() < 120'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (skript.state() != QProcess::NotRunning) {
        skript.kill();
        skript.waitForFinished();
        FAIL() << "das Skript hängt";
    }
    EXPECT_EQ(skript.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(skript.exitCode(), 0);
}

}  // namespace
