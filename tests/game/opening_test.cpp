#include <gtest/gtest.h>

#include <string>

#include "brett_aus_bild.h"
#include "pruefungen.h"
#include "tspiel.h"

namespace {

class Oeffnen : public ::testing::Test {
protected:
    TSpiel spiel = BrettAusBild(kKaskadenBrett);
};

// The cascade must open the empty region as -1, starting cell included, and its numbered border.
TEST_F(Oeffnen, KaskadeOeffnetLeereRegionUndIhrenRand) {
    const TZugErgebnis ergebnis = spiel.ZelleOeffnen(0, 0);

    EXPECT_EQ(ergebnis.Ausgang, Zug::Erledigt);
    EXPECT_FALSE(ergebnis.MinenTextNeu);
    EXPECT_FALSE(ergebnis.Gewonnen);
    EXPECT_FALSE(ergebnis.Verloren);
    EXPECT_FALSE(spiel.Verloren);
    EXPECT_EQ(BildAusBrett(spiel), BildText(R"(
        ---2*2----
        ---3*3----
        ---2*2----
        ---111----
        221----122
        **1---12**
        221--12*..
        -----1*...
    )"));
}

// An empty cell with nothing but numbers round it is a cascade of one: it still turns into
// -1, and its ring opens without going further.
TEST(OeffnenEinzeln, LeereZelleZwischenZahlenWirdKaskade) {
    TSpiel spiel = BrettAusBild(R"(
        *.*.*
        .....
        *...*
        .....
        *.*.*
    )");
    const TZugErgebnis ergebnis = spiel.ZelleOeffnen(2, 2);

    EXPECT_EQ(ergebnis.Ausgang, Zug::Erledigt);
    EXPECT_EQ(spiel.Zelle(2, 2).Wert, WertCode::Kaskade);
    EXPECT_EQ(BildAusBrett(spiel), BildText(R"(
        *.*.*
        .313.
        *1-1*
        .313.
        *.*.*
    )"));
}

// A numbered cell must open alone, even next to an empty cell.
TEST_F(Oeffnen, ZahlOeffnetNurSichSelbst) {
    struct Fall {
        int spalte, zeile;
        const char* bild;
    };
    const Fall faelle[] = {
        {3, 0, R"(
            ...2*.....
            ....*.....
            ....*.....
            ..........
            ..........
            **......**
            .......*..
            ......*...
        )"},
        {8, 7, R"(
            ....*.....
            ....*.....
            ....*.....
            ..........
            ..........
            **......**
            .......*..
            ......*.1.
        )"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(::testing::Message() << "(" << fall.spalte << ", " << fall.zeile << ")");
        TSpiel s = BrettAusBild(kKaskadenBrett);
        const Spielstand vorher = SpielstandVon(s);
        s.ZelleOeffnen(fall.spalte, fall.zeile);
        EXPECT_EQ(BildAusBrett(s), BildText(fall.bild));
        EXPECT_EQ(s.Treffer, vorher.treffer);
        EXPECT_EQ(s.MinenRest, vorher.rest);
        EXPECT_FALSE(s.Verloren);
    }
}

// A flag protects its cell from the left button, on a mine as much as on an empty cell.
TEST(OeffnenGesperrt, FahneSperrtDenLinkenKlick) {
    const char* const bilder[] = {
        R"(
            f..
            ...
            ..*
        )",
        R"(
            F..
            ...
            ...
        )",
    };
    for (const char* bild : bilder) {
        SCOPED_TRACE(bild);
        TSpiel spiel = BrettAusBild(bild);
        const Spielstand vorher = SpielstandVon(spiel);
        const TZugErgebnis ergebnis = spiel.ZelleOeffnen(0, 0);
        EXPECT_EQ(ergebnis.Ausgang, Zug::Ignoriert);
        EXPECT_FALSE(ergebnis.MinenTextNeu);
        EXPECT_FALSE(ergebnis.Gewonnen);
        EXPECT_FALSE(ergebnis.Verloren);
        EXPECT_EQ(SpielstandVon(spiel), vorher);
    }
}

// Opening a mine marks it as the one that went off and loses; nothing else moves.
TEST_F(Oeffnen, MineOeffnenSetztBummsUndVerloren) {
    const TZugErgebnis ergebnis = spiel.ZelleOeffnen(4, 1);

    EXPECT_TRUE(ergebnis.Verloren);
    EXPECT_TRUE(spiel.Verloren);
    EXPECT_FALSE(ergebnis.MinenTextNeu);
    EXPECT_FALSE(ergebnis.Gewonnen);
    EXPECT_EQ(spiel.Zelle(4, 1).Wert, WertCode::Bumms);
    EXPECT_EQ(BildAusBrett(spiel), BildText(R"(
        ....*.....
        ....x.....
        ....*.....
        ..........
        ..........
        **......**
        .......*..
        ......*...
    )"));
}

// A second press on an open cell must not cascade again or undo the opened mine.
TEST_F(Oeffnen, OffeneZelleErneutOeffnenAendertNichts) {
    spiel.ZelleOeffnen(0, 0);
    spiel.ZelleOeffnen(6, 7);
    const Spielstand vorher = SpielstandVon(spiel);
    struct Fall {
        const char* was;
        int spalte, zeile;
    };
    const Fall faelle[] = {
        {"Kaskadenzelle", 5, 4}, {"Startzelle", 0, 0},  {"Zahl", 3, 1},
        {"Kaskadenrand", 3, 3},  {"offene Mine", 6, 7},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const TZugErgebnis ergebnis = spiel.ZelleOeffnen(fall.spalte, fall.zeile);
        EXPECT_FALSE(ergebnis.Verloren) << "eine offene Mine geht nicht zweimal hoch";
        EXPECT_EQ(SpielstandVon(spiel), vorher);
    }
}

// From each corner the largest cascade must open all 255 safe cells and stay on the board.
TEST(GrossKaskade, KaskadeUeberDasGanzeBrettBleibtAufDemBrett) {
    struct Fall {
        int mineSpalte, mineZeile;
    };
    const Fall faelle[] = {{0, 0}, {15, 0}, {0, 15}, {15, 15}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(::testing::Message()
                     << "Mine (" << fall.mineSpalte << ", " << fall.mineZeile << ")");
        TSpiel spiel;
        spiel.BrettEinrichten();
        spiel.MinenZahl = 1;
        spiel.MinenRest = 1;
        spiel.Zelle(fall.mineSpalte, fall.mineZeile).Wert = WertCode::Mine;
        for (int zeile = 0; zeile < 16; ++zeile) {
            for (int spalte = 0; spalte < 16; ++spalte) {
                if (spiel.Zelle(spalte, zeile).Wert != WertCode::Mine) {
                    spiel.Zelle(spalte, zeile).Wert = NachbarMinen(spiel, spalte, zeile);
                }
            }
        }

        spiel.ZelleOeffnen(15 - fall.mineSpalte, 15 - fall.mineZeile);

        int kaskade = 0;
        for (int zeile = 0; zeile < 16; ++zeile) {
            for (int spalte = 0; spalte < 16; ++spalte) {
                const TZelle& z = spiel.Zelle(spalte, zeile);
                if (z.Wert == WertCode::Mine) {
                    EXPECT_FALSE(z.Offen);
                    continue;
                }
                EXPECT_TRUE(z.Offen) << "(" << spalte << ", " << zeile << ")";
                kaskade += z.Wert == WertCode::Kaskade;
            }
        }
        EXPECT_EQ(kaskade, 252);
    }
}

}  // namespace
