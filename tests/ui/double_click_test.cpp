#include <QMouseEvent>
#include <QWindow>
#include <string>

#include "window_fixture.h"

namespace {

// Writes down the mouse events a widget receives, as the words below.
class Mitschrift : public QObject {
public:
    explicit Mitschrift(QObject* ziel) : QObject(ziel) { ziel->installEventFilter(this); }
    const std::string& Text() const { return text_; }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
                text_ += "press ";
                break;
            case QEvent::MouseButtonRelease:
                text_ += "release ";
                break;
            case QEvent::MouseButtonDblClick:
                text_ += "dblclick ";
                break;
            default:
                break;
        }
        return false;
    }

private:
    std::string text_;
};

class Doppelklick : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        BrettSetzen(kSpielbrett);
    }

    // Through the window system, as a real mouse: Qt itself decides that the second press
    // makes a double click.
    void EchterDoppelklick(Qt::MouseButton taste, int spalte, int zeile) {
        QWindow* fenster = w.windowHandle();
        const QPoint punkt = fenster->mapFromGlobal(feld.mapToGlobal(ZellMitte(spalte, zeile)));
        QTest::mouseDClick(fenster, taste, {}, punkt);
    }
};

// The grid counts a double-click event as a press because Qt's widget layer delivers the
// second press of a double click as that event and not as a press; were both delivered,
// every double click would make three moves. QTest's own widget double click is the lone
// double-click event.
TEST_F(Doppelklick, QtLiefertDenZweitenDruckAlsDoppelklick) {
    {
        Mitschrift echt(&feld);
        EchterDoppelklick(Qt::RightButton, 9, 5);
        EXPECT_EQ(echt.Text(), "press release dblclick release ");
    }
    {
        Mitschrift qtest(&feld);
        QTest::mouseDClick(&feld, Qt::RightButton, {}, ZellMitte(9, 6));
        EXPECT_EQ(qtest.Text(), "dblclick ");
    }
    EXPECT_FALSE(w.Spiel().Zelle(9, 5).Markiert);
    EXPECT_TRUE(w.Spiel().Zelle(9, 6).Markiert);
}

// A double click is two presses: a double right click plants a flag and takes it away again,
// a double left click on a mine loses once and the second press meets the finished board.
TEST_F(Doppelklick, WirktWieZweiDruecke) {
    const ZellDruck druecke[] = {
        {"rechts auf verdeckte Zelle", Qt::RightButton, 9, 5},
        {"rechts auf Mine", Qt::RightButton, 7, 5},
        {"rechts auf offene Zahl", Qt::RightButton, 6, 4},
        {"links auf verdeckte Zahl", Qt::LeftButton, 8, 4},
        {"links auf leere Zelle", Qt::LeftButton, 12, 3},
        {"Mitte auf verdeckte Zahl", Qt::MiddleButton, 8, 6},
        {"links auf Mine", Qt::LeftButton, 7, 5},
        {"links auf Fahne", Qt::LeftButton, 7, 0},
    };
    for (const ZellDruck& d : druecke) {
        SCOPED_TRACE(d.name);
        const auto vorbereiten = [this] {
            Neuanfang(kSpielbrett);
            Druecken(Qt::LeftButton, 0, 0);
            Druecken(Qt::RightButton, 7, 0);
        };
        vorbereiten();
        Druecken(d);
        Druecken(d);
        const FensterStand zweiDruecke = Stand();

        vorbereiten();
        EchterDoppelklick(d.taste, d.spalte, d.zeile);
        EXPECT_EQ(Stand(), zweiDruecke);
    }
}

}  // namespace
