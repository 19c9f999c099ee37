#include "gemalte_bereiche.h"
#include "window_fixture.h"

namespace {

using Zugbereich = FensterTest;

// A move that changes one cell paints that cell and nothing else of the board, neither at
// the press nor with what the press queued: a whole repaint would cost every move all the
// board's pixels on their way to the screen.
TEST_F(Zugbereich, EinZugMaltNurDieZelleDieSichAendert) {
    BrettSetzen(kSpielbrett);
    EreignisseAbarbeiten();
    const ZellDruck druecke[] = {
        {"Fahne", Qt::RightButton, 9, 5},
        {"Fahne weg", Qt::RightButton, 9, 5},
        {"Zahl", Qt::LeftButton, 8, 4},
        {"Fahne neben der Zahl", Qt::RightButton, 7, 4},
    };
    for (const ZellDruck& d : druecke) {
        SCOPED_TRACE(d.name);
        GemalteBereiche bemalt(feld);
        Druecken(d);
        EreignisseAbarbeiten();
        const QRect zelle = feld.cellRect(d.spalte, d.zeile);
        EXPECT_EQ(bemalt.Bereich(), QRegion(QRect(AusKlient(zelle.topLeft()), zelle.size())));
        EXPECT_EQ(Bildschirm(), Gemalt());
    }
}

}  // namespace
