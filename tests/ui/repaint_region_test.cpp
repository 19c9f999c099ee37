#include <QPaintEvent>

#include "window_fixture.h"

namespace {

// Collects the region of every paint of the board.
class Bemalt : public QObject {
public:
    explicit Bemalt(QWidget& ziel) : QObject(&ziel) { ziel.installEventFilter(this); }
    QRegion bereich;

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) {
            bereich += static_cast<QPaintEvent*>(ereignis)->region();
        }
        return false;
    }
};

using Zugbereich = FensterTest;

// A move that changes one cell paints that cell and nothing else of the board, neither at
// the press nor with what the press queued: a whole repaint would cost every move all the
// board's pixels on their way to the screen.
TEST_F(Zugbereich, EinZugMaltNurDieZelleDieSichAendert) {
    BrettSetzen(kSpielbrett);
    EreignisseAbarbeiten();
    struct Fall {
        const char* name;
        Qt::MouseButton taste;
        int spalte, zeile;
    };
    const Fall faelle[] = {
        {"Fahne", Qt::RightButton, 9, 5},
        {"Fahne weg", Qt::RightButton, 9, 5},
        {"Zahl", Qt::LeftButton, 8, 4},
        {"Fahne neben der Zahl", Qt::RightButton, 7, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bemalt bemalt(feld);
        Druecken(f.taste, f.spalte, f.zeile);
        EreignisseAbarbeiten();
        const QRect zelle = feld.cellRect(f.spalte, f.zeile);
        EXPECT_EQ(bemalt.bereich, QRegion(QRect(AusKlient(zelle.topLeft()), zelle.size())));
        EXPECT_EQ(Bildschirm(), Gemalt());
    }
}

}  // namespace
