#include <gtest/gtest.h>

#include "brett_aus_bild.h"
#include "pruefungen.h"
#include "tspiel.h"

namespace {

// The board of the opening tests with flags the cascade runs into: a wrong flag on an empty
// cell (1, 1), on the border number (3, 1) and on the empty cell (2, 3) that is the only way
// to the right half; a right flag on the mine (4, 1); a wrong flag (9, 7) out of reach.
constexpr const char* kFahnenKaskadeBrett = R"(
    ....*.....
    .f.fF.....
    ....*.....
    ..f.......
    ..........
    **......**
    .......*..
    ......*..f
)";

class KaskadeUeberFahnen : public ::testing::Test {
protected:
    TSpiel spiel = BrettAusBild(kFahnenKaskadeBrett);
};

// A flag on a cell the cascade opens must go back to the counter, and an empty one carries it on.
TEST_F(KaskadeUeberFahnen, KaskadeNimmtFahnenZurueckUndGibtSieDemZaehler) {
    ASSERT_EQ(spiel.MinenZahl, 9);
    ASSERT_EQ(spiel.MinenRest, 4);
    ASSERT_EQ(spiel.Treffer, 1);

    const TZugErgebnis ergebnis = spiel.ZelleOeffnen(0, 0);

    EXPECT_EQ(ergebnis.Ausgang, Zug::Erledigt);
    EXPECT_TRUE(ergebnis.MinenTextNeu);
    EXPECT_FALSE(ergebnis.Gewonnen);
    EXPECT_EQ(spiel.MinenRest, 7);
    EXPECT_EQ(spiel.Treffer, 1);
    EXPECT_EQ(BildAusBrett(spiel), BildText(R"(
        ---2*2----
        ---3F3----
        ---2*2----
        ---111----
        221----122
        **1---12**
        221--12*..
        -----1*..f
    )"));
}

// Without the returned flags MinenRest would stay short and no set of flags could win.
TEST_F(KaskadeUeberFahnen, SpielBleibtNachDerKaskadeGewinnbar) {
    spiel.ZelleOeffnen(0, 0);
    EXPECT_FALSE(spiel.FahneWechseln(9, 7).Gewonnen);
    const int minen[][2] = {{4, 0}, {4, 2}, {0, 5}, {1, 5}, {8, 5}, {9, 5}, {7, 6}, {6, 7}};
    for (const auto& m : minen) {
        SCOPED_TRACE(::testing::Message() << "(" << m[0] << ", " << m[1] << ")");
        const bool letzte = &m == &minen[7];
        EXPECT_EQ(spiel.FahneWechseln(m[0], m[1]).Gewonnen, letzte);
    }
    EXPECT_EQ(spiel.Treffer, 9);
    EXPECT_EQ(spiel.MinenRest, 0);
}

// Returned flags redraw the counter only if MinenRest is back in 0..MinenZahl; below it shows 0.
TEST(KaskadeZaehlertext, NurWennDerRestWiederAnzeigbarIst) {
    struct Fall {
        const char* bild;
        int restDanach;
        bool textNeu;
    };
    // Flags left of the mine lie in the cascade from (0, 0); those right of it do not.
    const Fall faelle[] = {
        {".f...*...", 1, true},
        {".f...*..f", 0, true},
        {".f...*.ff", -1, false},
        {".ff..*..f", 0, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.bild);
        TSpiel spiel = BrettAusBild(fall.bild);
        const TZugErgebnis ergebnis = spiel.ZelleOeffnen(0, 0);
        EXPECT_EQ(spiel.MinenRest, fall.restDanach);
        EXPECT_EQ(ergebnis.MinenTextNeu, fall.textNeu);
        EXPECT_FALSE(ergebnis.Gewonnen);
        EXPECT_FALSE(spiel.Zelle(1, 0).Markiert);
    }
}

// With every mine flagged, the cascade taking the last wrong flag back must report the win.
TEST(KaskadeSieg, ZurueckgegebeneFahneVollendetDenSieg) {
    const char* const bilder[] = {
        R"(
            F.f.
            ....
        )",
        R"(
            Ff..
            ....
        )",
    };
    for (const char* bild : bilder) {
        SCOPED_TRACE(bild);
        TSpiel spiel = BrettAusBild(bild);
        ASSERT_EQ(spiel.MinenRest, -1);

        const TZugErgebnis ergebnis = spiel.ZelleOeffnen(3, 1);

        EXPECT_TRUE(ergebnis.Gewonnen);
        EXPECT_TRUE(ergebnis.MinenTextNeu);
        EXPECT_EQ(spiel.Treffer, 1);
        EXPECT_EQ(spiel.MinenRest, 0);
        EXPECT_FALSE(spiel.Verloren);
        EXPECT_EQ(BildAusBrett(spiel), BildText(R"(
            F1--
            .1--
        )"));
    }
}

}  // namespace
