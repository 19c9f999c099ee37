#include <gtest/gtest.h>

#include "brett_aus_bild.h"
#include "pruefungen.h"
#include "tspiel.h"

namespace {

class Aufdecken : public ::testing::Test {
protected:
    TSpiel spiel = BrettAusBild(kKaskadenBrett);
};

// After a loss the player must see every mine, the wrong flags (12) and the right ones standing.
TEST_F(Aufdecken, VerlustZeigtMinenUndFalscheFahnen) {
    spiel.FahneWechseln(4, 1);  // right
    spiel.FahneWechseln(8, 6);  // wrong, on a number
    spiel.FahneWechseln(8, 7);  // wrong, on a number
    spiel.ZelleOeffnen(0, 0);
    spiel.ZelleOeffnen(7, 6);
    ASSERT_TRUE(spiel.Verloren);
    const Spielstand vorher = SpielstandVon(spiel);

    spiel.VerlustZeigen();

    EXPECT_EQ(BildAusBrett(spiel), BildText(R"(
        ---2m2----
        ---3F3----
        ---2m2----
        ---111----
        221----122
        mm1---12mm
        221--12x!2
        -----1m2!0
    )"));
    EXPECT_EQ(spiel.Treffer, vorher.treffer);
    EXPECT_EQ(spiel.MinenRest, vorher.rest);
    EXPECT_TRUE(spiel.Verloren);
}

// A loss on the first move opens a board the cascade never touched: its empty cells show 0.
TEST_F(Aufdecken, VerlustAufUnberuehrtemBrettZeigtLeereAlsNull) {
    spiel.ZelleOeffnen(4, 0);
    spiel.VerlustZeigen();
    EXPECT_EQ(BildAusBrett(spiel), BildText(R"(
        0002x20000
        0003m30000
        0002m20000
        0001110000
        2210000122
        mm100012mm
        2210012m32
        000001m210
    )"));
}

// After a win the flags must stay and the covered cells open with their values (0 stays 0).
TEST_F(Aufdecken, SiegLaesstFahnenStehenUndOeffnetDenRest) {
    spiel.ZelleOeffnen(0, 0);
    const int minen[][2] = {{4, 0}, {4, 1}, {4, 2}, {0, 5}, {1, 5}, {8, 5}, {9, 5}, {7, 6}, {6, 7}};
    bool gewonnen = false;
    for (const auto& m : minen) {
        gewonnen = spiel.FahneWechseln(m[0], m[1]).Gewonnen;
    }
    ASSERT_TRUE(gewonnen);

    spiel.SiegZeigen();

    EXPECT_EQ(BildAusBrett(spiel), BildText(R"(
        ---2F2----
        ---3F3----
        ---2F2----
        ---111----
        221----122
        FF1---12FF
        221--12F32
        -----1F210
    )"));
    EXPECT_EQ(spiel.Treffer, 9);
    EXPECT_EQ(spiel.MinenRest, 0);
    EXPECT_FALSE(spiel.Verloren);
}

}  // namespace
