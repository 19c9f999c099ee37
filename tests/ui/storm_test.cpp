#include <QWindow>
#include <algorithm>
#include <iostream>
#include <random>
#include <string>

#include "window_fixture.h"

namespace {

#if defined(GRUNDWACHT_SANITIZED)
constexpr int kEreignisse = 3'000;
#else
constexpr int kEreignisse = 20'000;
#endif

class Sturm : public FensterTest {
protected:
    // Counted on the board itself: every mine flagged and no other flag.
    bool Gewonnen() {
        int richtig = 0;
        for (int zeile = 0; zeile < Seite; ++zeile) {
            for (int spalte = 0; spalte < Seite; ++spalte) {
                const TZelle& z = w.Spiel().Zelle(spalte, zeile);
                if (z.Markiert && z.Wert != WertCode::Mine) {
                    return false;
                }
                richtig += z.Markiert ? 1 : 0;
            }
        }
        return richtig == 40;
    }
    bool Laeuft() { return !w.Spiel().Verloren && !Gewonnen(); }
    int Wuerfel(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall_); }

    // Mostly a player who knows the board, flagging mines and opening safe cells, so that
    // games last and are won too; sometimes a blind press anywhere on the widget.
    QPoint Ziel(Qt::MouseButton& taste) {
        static constexpr Qt::MouseButton tasten[] = {Qt::LeftButton, Qt::MiddleButton,
                                                     Qt::RightButton};
        taste = tasten[Wuerfel(3)];
        if (Wuerfel(100) < 5) {
            const QPoint punkt(Wuerfel(499), Wuerfel(499));
            return punkt == QPoint(0, 0) ? QPoint(0, 1) : punkt;
        }
        int spalte = Wuerfel(Seite);
        int zeile = Wuerfel(Seite);
        if (Wuerfel(2) == 0) {
            // Half the time straight for a mine without a flag, if one is left.
            for (int versuch = 0; versuch < 256; ++versuch) {
                const TZelle& z = w.Spiel().Zelle(spalte, zeile);
                if (z.Wert == WertCode::Mine && !z.Markiert) {
                    break;
                }
                spalte = (spalte + 1) % Seite;
                zeile = spalte == 0 ? (zeile + 1) % Seite : zeile;
            }
        }
        const TZelle& z = w.Spiel().Zelle(spalte, zeile);
        const bool mine = z.Wert == WertCode::Mine;
        if (Wuerfel(100) < 98) {
            if (mine) {
                // Right onto a mine plants its flag; left onto a flagged one is ignored.
                taste = z.Markiert ? Qt::LeftButton : Qt::RightButton;
            } else {
                // A wrong flag comes off; a safe cell opens.
                taste = z.Markiert        ? Qt::RightButton
                        : Wuerfel(4) == 0 ? Qt::MiddleButton
                                          : Qt::LeftButton;
            }
        }
        // Anywhere in the cell, its grid lines included; the last ones lie outside.
        const int rand = 30;
        const int dx = Wuerfel(spalte == Seite - 1 ? rand : rand + 1);
        const int dy = Wuerfel(zeile == Seite - 1 ? rand : rand + 1);
        return AusKlient({spalte * Raster + dx, zeile * Raster + dy});
    }

    void Druck(Qt::MouseButton taste, QPoint punkt, bool doppelt) {
        static constexpr Qt::KeyboardModifiers umschalter[] = {
            Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
        const Qt::KeyboardModifiers mods =
            Wuerfel(10) == 0 ? umschalter[Wuerfel(4)] : Qt::KeyboardModifiers{};
        if (doppelt) {
            QWindow* fenster = w.windowHandle();
            QTest::mouseDClick(fenster, taste, mods,
                               fenster->mapFromGlobal(feld.mapToGlobal(punkt)));
        } else {
            QTest::mouseClick(&feld, taste, mods, punkt);
        }
    }

    std::mt19937 zufall_{20240611};
};

// Thousands of presses, double clicks, ticks and new games in random order: after every one
// the labels, the grid and the clock must agree with the game, and no error may escape.
TEST_F(Sturm, FensterBleibtMitDemSpielImEinklang) {
    bool uhrSoll = false;
    int siege = 0;
    int niederlagen = 0;
    int doppelklicks = 0;
    for (int i = 0; i < kEreignisse; ++i) {
        const bool liefVorher = Laeuft();
        const FensterStand vorher = Stand();
        const int wurf = Wuerfel(100);
        std::string was;
        bool gedrueckt = false;
        if (wurf < (liefVorher ? 1 : 20)) {
            was = "Neues Spiel";
            NeuesSpiel();
        } else if (wurf < 25) {
            was = "Tick";
            if (w.Uhr().isActive()) {
                Ticken();
            }
        } else {
            Qt::MouseButton taste = Qt::LeftButton;
            const QPoint punkt = Ziel(taste);
            const bool doppelt = Wuerfel(100) < 8;
            was = std::string(doppelt ? "Doppelklick " : "Druck ") + std::to_string(taste) +
                  " bei " + std::to_string(punkt.x()) + "," + std::to_string(punkt.y());
            Druck(taste, punkt, doppelt);
            gedrueckt = true;
            doppelklicks += doppelt ? 1 : 0;
            if (liefVorher) {
                uhrSoll = Laeuft();
                siege += Gewonnen() ? 1 : 0;
                niederlagen += w.Spiel().Verloren ? 1 : 0;
            }
        }
        EreignisseAbarbeiten();

        SCOPED_TRACE(::testing::Message() << "Ereignis " << i << ": " << was);
        const TSpiel& s = w.Spiel();
        ASSERT_EQ(Label1.text().toStdString(), "Minen " + std::to_string(std::max(0, s.MinenRest)));
        ASSERT_EQ(Label2.text().toStdString(), "Zeit " + std::to_string(s.Sekunden) + " s");
        const char* info = s.Verloren   ? "Leider verloren!"
                           : Gewonnen() ? "Gewonnen! Alle Minen gefunden."
                                        : "Die Grundwacht beginnt!";
        ASSERT_EQ(LabelInfo.text().toStdString(), info);
        ASSERT_EQ(NimmtDrueckeAn(), Laeuft());
        ASSERT_EQ(w.Uhr().isActive(), uhrSoll);
        ASSERT_EQ(feld.selection(), GridRect{});
        if (!liefVorher && gedrueckt) {
            ASSERT_EQ(Stand(), vorher) << "ein beendetes Spiel nahm einen Druck an";
        }
        ASSERT_TRUE(GemeldeteFehler().isEmpty())
            << GemeldeteFehler().join(QStringLiteral(" | ")).toStdString();
        // A move repaints only what looks different: the screen must still show what a paint
        // of the whole board shows.
        if (i % 50 == 0) {
            ASSERT_EQ(Bildschirm(), Gemalt());
        }
    }
    std::cout << "Sturm: " << kEreignisse << " Ereignisse, " << siege << " Siege, " << niederlagen
              << " Niederlagen, " << doppelklicks << " Doppelklicks\n";
    // The storm is only worth its time if it reached both endings and the double clicks.
    EXPECT_GT(siege, 0);
    EXPECT_GT(niederlagen, 0);
    EXPECT_GT(doppelklicks, 0);
}

}  // namespace
