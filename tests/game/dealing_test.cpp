#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "brett_aus_bild.h"
#include "pruefungen.h"
#include "scripted_random.h"
#include "tspiel.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TSpiel Eingerichtet() {
    TSpiel spiel;
    spiel.BrettEinrichten();
    return spiel;
}

// Whatever the seed, a deal must hold exactly 40 mines with true counts and show nothing.
TEST(Geben, JedesGegebeneFeldHatVierzigMinenUndRichtigeZahlen) {
    TSpiel spiel = Eingerichtet();
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        SeededRandom zufall(seed);
        spiel.NeuesSpiel(zufall);
        ASSERT_EQ(spiel.MinenZahl, 40);
        ASSERT_TRUE(FrischGegeben(spiel)) << "seed " << seed;
    }
}

// Over many deals every cell, corners and the last column and row included, must get a mine.
TEST(Geben, JedeZelleBekommtIrgendwannEineMine) {
    TSpiel spiel = Eingerichtet();
    std::vector<std::vector<int>> treffer(16, std::vector<int>(16, 0));
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        SeededRandom zufall(seed);
        spiel.NeuesFeld(zufall);
        for (int spalte = 0; spalte < 16; ++spalte) {
            for (int zeile = 0; zeile < 16; ++zeile) {
                treffer[spalte][zeile] += spiel.Zelle(spalte, zeile).Wert == WertCode::Mine;
            }
        }
    }
    for (int spalte = 0; spalte < 16; ++spalte) {
        for (int zeile = 0; zeile < 16; ++zeile) {
            EXPECT_GT(treffer[spalte][zeile], 0) << "(" << spalte << ", " << zeile << ")";
        }
    }
}

// A draw onto a mine must be repeated, not skipped and not counted twice around the mine.
TEST(Geben, BesetzteZelleWirdNeuGezogenOhneMineZuVerlieren) {
    TSpiel spiel = Eingerichtet();
    ScriptedRandom zufall;
    for (int k = 0; k < 40; ++k) {
        if (k == 20) {
            zufall.ZelleZiehen(3, 0);
            zufall.ZelleZiehen(0, 0);
            zufall.ZelleZiehen(15, 0);
        }
        zufall.ZelleZiehen(k % 16, k / 16);
    }
    spiel.NeuesSpiel(zufall);

    EXPECT_EQ(zufall.Rest(), 0u);
    EXPECT_EQ(zufall.Grenzen(), std::vector<int>(2 * 43, 16));
    const TSpiel erwartet = BrettAusBild(R"(
        ****************
        ****************
        ********........
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
    )");
    EXPECT_EQ(WerteAusBrett(spiel), WerteAusBrett(erwartet));
    EXPECT_EQ(BildAusBrett(spiel), BildAusBrett(erwartet));
}

// Feld is indexed [column][row], so the first number drawn must be the column.
TEST(Geben, SpalteWirdVorZeileGezogen) {
    // Wider than high, so the bounds asked for tell the two draws apart.
    TSpiel spiel = BrettAusBild(R"(
        ..........
        ..........
        ........*.
        .........*
    )");
    ScriptedRandom zufall;
    zufall.ZelleZiehen(7, 1);
    zufall.ZelleZiehen(2, 3);
    spiel.NeuesFeld(zufall);

    EXPECT_EQ(zufall.Grenzen(), (std::vector<int>{10, 4, 10, 4}));
    EXPECT_EQ(WerteAusBrett(spiel), BildText(R"(
        0000001110
        0000001*10
        0111001110
        01*1000000
    )"));
}

// However the last game stood, a new one starts from a clean board and clean counters.
TEST(Geben, NeuesSpielMittenImSpielSetztAllesZurueck) {
    struct Fall {
        const char* name;
        std::function<void(TSpiel&)> spielen;
    };
    const Fall faelle[] = {
        {"verloren mit Fahnen",
         [](TSpiel& s) {
             s.FahneWechseln(0, 0);  // a mine
             s.FahneWechseln(15, 15);
             s.ZelleOeffnen(15, 14);
             s.ZelleOeffnen(1, 0);
         }},
        {"mehr Fahnen als Minen",
         [](TSpiel& s) {
             for (int k = 0; k < 45; ++k) {
                 s.FahneWechseln(k % 16, k / 16);
             }
         }},
        {"gewonnen",
         [](TSpiel& s) {
             for (int k = 0; k < 40; ++k) {
                 s.FahneWechseln(k % 16, k / 16);
             }
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TSpiel spiel = Eingerichtet();
        ScriptedRandom vorher;
        for (int k = 0; k < 40; ++k) {
            vorher.ZelleZiehen(k % 16, k / 16);
        }
        spiel.NeuesSpiel(vorher);
        fall.spielen(spiel);
        for (int i = 0; i < 17; ++i) {
            spiel.SekundeZaehlen();
        }

        SeededRandom zufall(99);
        spiel.NeuesSpiel(zufall);
        EXPECT_TRUE(FrischGegeben(spiel));
        EXPECT_EQ(spiel.Treffer, 0);
        EXPECT_EQ(spiel.MinenRest, 40);
        EXPECT_EQ(spiel.Sekunden, 0);
        EXPECT_FALSE(spiel.Verloren);
    }
}

// Dealing draws until a cell is free, so more mines than cells must be refused up front.
TEST(Geben, MinenzahlMussAufsBrettPassen) {
    struct Fall {
        int minen;
        bool passt;
    };
    const Fall faelle[] = {{-1, false}, {0, true}, {256, true}, {257, false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.minen);
        TSpiel spiel = Eingerichtet();
        spiel.MinenZahl = fall.minen;
        SeededRandom zufall(5);
        if (fall.passt) {
            spiel.NeuesSpiel(zufall);
            EXPECT_TRUE(FrischGegeben(spiel));
            continue;
        }
        EXPECT_THAT([&] { spiel.NeuesSpiel(zufall); },
                    ThrowsMessage<std::invalid_argument>(
                        AllOf(HasSubstr(std::to_string(fall.minen)), HasSubstr("256"))));
    }
}

}  // namespace
