/*
 * Plays a game to each of its two endings, asks for a new one and checks that board, captions,
 * clock and mouse input are back at their start. Mine positions are gathered as a set before and
 * after the new deal, so two layouts compare equal only if every mine lies in the same cell. Both
 * cases share one window, so each first lays the fixed board again.
 */
#include <functional>
#include <set>
#include <utility>

#include "window_fixture.h"

namespace {

using NeuesSpielNachDemEnde = FensterTest;

std::set<std::pair<int, int>> MinenVon(const TSpiel& spiel) {
    std::set<std::pair<int, int>> minen;
    for (int zeile = 0; zeile <= spiel.MaxZeile; ++zeile) {
        for (int spalte = 0; spalte <= spiel.MaxSpalte; ++spalte) {
            const int wert = spiel.Zelle(spalte, zeile).Wert;
            // Counting Mine alone would miss a cell that holds Bumms, and the old set would then
            // differ from the new one even if no mine had moved.
            if (wert == WertCode::Mine || wert == WertCode::Bumms) {
                minen.emplace(spalte, zeile);
            }
        }
    }
    return minen;
}

// "Neues Spiel" after either ending deals new mines on a covered board and opens the grid
// again; the clock, stopped by the ending, waits for the first press.
TEST_F(NeuesSpielNachDemEnde, GibtNeuUndOeffnetDasFeld) {
    struct Fall {
        const char* name;
        std::function<void()> beenden;
    };
    const Fall faelle[] = {
        {"verloren", [this] { Druecken(Qt::LeftButton, 7, 5); }},
        {"gewonnen",
         [this] {
             // Flags alone bring this win: after the press on (0, 0) no further cell is opened.
             for (const QPoint& m : Minen()) {
                 Druecken(Qt::RightButton, m.x(), m.y());
             }
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neuanfang(kSpielbrett);
        Druecken(Qt::LeftButton, 0, 0);
        // Without a tick before the ending, the checks for zero seconds below could pass with
        // nothing reset.
        Ticken();
        f.beenden();
        ASSERT_FALSE(NimmtDrueckeAn());
        ASSERT_FALSE(w.Uhr().isActive());
        const auto alteMinen = MinenVon(w.Spiel());

        NeuesSpiel();

        EXPECT_TRUE(NimmtDrueckeAn());
        EXPECT_FALSE(w.Uhr().isActive());
        EXPECT_EQ(Label1.text(), QStringLiteral("Minen 40"));
        EXPECT_EQ(Label2.text(), QStringLiteral("Zeit 0 s"));
        EXPECT_EQ(LabelInfo.text(), QStringLiteral("Die Grundwacht beginnt!"));
        EXPECT_FALSE(w.Spiel().Verloren);
        EXPECT_EQ(w.Spiel().Sekunden, 0);
        const auto neueMinen = MinenVon(w.Spiel());
        EXPECT_EQ(neueMinen.size(), 40u);
        EXPECT_NE(neueMinen, alteMinen);
        for (int zeile = 0; zeile < Seite; ++zeile) {
            for (int spalte = 0; spalte < Seite; ++spalte) {
                const TZelle& z = w.Spiel().Zelle(spalte, zeile);
                EXPECT_FALSE(z.Offen || z.Markiert) << "(" << spalte << ", " << zeile << ")";
            }
        }
        EXPECT_TRUE(BrettZeigt(Gemalt(), LauterZellen('.')));

        // The new board takes presses again, and the first one starts the clock.
        Druecken(Qt::RightButton, 0, 0);
        EXPECT_TRUE(w.Spiel().Zelle(0, 0).Markiert);
        EXPECT_TRUE(w.Uhr().isActive());
    }
}

}  // namespace
