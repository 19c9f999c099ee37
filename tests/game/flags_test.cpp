#include <gtest/gtest.h>

#include <span>
#include <string>

#include "brett_aus_bild.h"
#include "pruefungen.h"
#include "tspiel.h"

namespace {

// 16 x 16 with its 40 mines in the first 40 cells read row by row.
constexpr const char* kBrett = R"(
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
)";

enum class Taste { Links, Rechts };

struct Schritt {
    const char* was;
    Taste taste;
    int spalte, zeile;
    Zug ausgang;
    int treffer, rest;
    bool textNeu, gewonnen;
};

void Spielen(TSpiel& spiel, std::span<const Schritt> schritte) {
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        const TZugErgebnis e = s.taste == Taste::Rechts ? spiel.FahneWechseln(s.spalte, s.zeile)
                                                        : spiel.ZelleOeffnen(s.spalte, s.zeile);
        EXPECT_EQ(e.Ausgang, s.ausgang);
        EXPECT_EQ(spiel.Treffer, s.treffer);
        EXPECT_EQ(spiel.MinenRest, s.rest);
        EXPECT_EQ(e.MinenTextNeu, s.textNeu);
        EXPECT_EQ(e.Gewonnen, s.gewonnen);
    }
}

// The k-th mine and the k-th safe cell of kBrett, row by row.
int MineSpalte(int k) {
    return k % 16;
}
int MineZeile(int k) {
    return k / 16;
}
int FreiSpalte(int k) {
    return (k + 40) % 16;
}
int FreiZeile(int k) {
    return (k + 40) / 16;
}

class Fahnen : public ::testing::Test {
protected:
    TSpiel spiel = BrettAusBild(kBrett);
};

// Treffer counts only flags on mines, MinenRest every flag; each change redraws the counter.
TEST_F(Fahnen, FahneSetzenUndEntfernenFuehrtDieZaehler) {
    const Schritt schritte[] = {
        {"Fahne auf Mine", Taste::Rechts, 0, 0, Zug::Erledigt, 1, 39, true, false},
        {"Fahne auf freie Zelle", Taste::Rechts, 15, 15, Zug::Erledigt, 1, 38, true, false},
        {"Fahne von freier Zelle", Taste::Rechts, 15, 15, Zug::Erledigt, 1, 39, true, false},
        {"Fahne von Mine", Taste::Rechts, 0, 0, Zug::Erledigt, 0, 40, true, false},
        {"Fahne auf Zahl", Taste::Rechts, 8, 2, Zug::Erledigt, 0, 39, true, false},
        {"Links auf Fahne", Taste::Links, 8, 2, Zug::Ignoriert, 0, 39, false, false},
        {"Fahne von Zahl", Taste::Rechts, 8, 2, Zug::Erledigt, 0, 40, true, false},
        {"Zahl oeffnen", Taste::Links, 8, 2, Zug::Erledigt, 0, 40, false, false},
        {"Rechts auf offene Zahl", Taste::Rechts, 8, 2, Zug::Ignoriert, 0, 40, false, false},
    };
    Spielen(spiel, schritte);
    EXPECT_FALSE(spiel.Zelle(8, 2).Markiert);
}

// Past the 40th flag the counter text must stay at 0 until a removal brings MinenRest back to 0.
TEST_F(Fahnen, MehrFahnenAlsMinenHaltenDenZaehlertextBeiNull) {
    for (int k = 0; k < 39; ++k) {
        spiel.FahneWechseln(FreiSpalte(k), FreiZeile(k));
    }
    const Schritt schritte[] = {
        {"40. Fahne", Taste::Rechts, FreiSpalte(39), FreiZeile(39), Zug::Erledigt, 0, 0, true,
         false},
        {"41. Fahne", Taste::Rechts, FreiSpalte(40), FreiZeile(40), Zug::Erledigt, 0, -1, false,
         false},
        {"42. Fahne", Taste::Rechts, FreiSpalte(41), FreiZeile(41), Zug::Erledigt, 0, -2, false,
         false},
        {"42. weg", Taste::Rechts, FreiSpalte(41), FreiZeile(41), Zug::Erledigt, 0, -1, false,
         false},
        {"41. weg", Taste::Rechts, FreiSpalte(40), FreiZeile(40), Zug::Erledigt, 0, 0, true, false},
    };
    Spielen(spiel, schritte);
}

// The right button must be ignored on open cells without a mine, but not on the opened mine (11).
TEST(FahneAufOffenerZelle, NurOffeneZellenOhneMineIgnorierenDieRechteTaste) {
    struct Fall {
        const char* was;
        int oeffneSpalte, oeffneZeile;  // opened first
        int spalte, zeile;              // then the right button here
        bool ignoriert;
    };
    const Fall faelle[] = {
        {"offene Zahl", 2, 0, 2, 0, true},
        {"Kaskadenzelle", 0, 0, 0, 0, true},
        {"Kaskadenrand", 0, 0, 2, 1, true},
        {"geoeffnete Mine", 3, 0, 3, 0, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TSpiel spiel = BrettAusBild(R"(
            ...*
            ....
            ....
        )");
        spiel.ZelleOeffnen(fall.oeffneSpalte, fall.oeffneZeile);
        const Spielstand vorher = SpielstandVon(spiel);

        const TZugErgebnis e = spiel.FahneWechseln(fall.spalte, fall.zeile);

        if (fall.ignoriert) {
            EXPECT_EQ(e.Ausgang, Zug::Ignoriert);
            EXPECT_FALSE(e.MinenTextNeu);
            EXPECT_EQ(SpielstandVon(spiel), vorher);
        } else {
            EXPECT_EQ(e.Ausgang, Zug::Erledigt);
            EXPECT_TRUE(spiel.Zelle(fall.spalte, fall.zeile).Markiert);
            EXPECT_EQ(spiel.Treffer, vorher.treffer);  // 11 is no longer the code of a mine
            EXPECT_EQ(spiel.MinenRest, vorher.rest - 1);
        }
    }
}

// The same must hold after a disclosure: ignored on an open 0, not on a wrong flag shown as 12.
TEST(FahneAufOffenerZelle, AufgedeckteZellenNachVerlust) {
    TSpiel spiel = BrettAusBild(R"(
        .f.
        ...
        ..*
    )");
    spiel.ZelleOeffnen(2, 2);
    spiel.VerlustZeigen();
    ASSERT_EQ(BildAusBrett(spiel), BildText(R"(
        0!0
        011
        01x
    )"));
    const Spielstand vorher = SpielstandVon(spiel);
    EXPECT_EQ(spiel.FahneWechseln(0, 0).Ausgang, Zug::Ignoriert);
    EXPECT_EQ(SpielstandVon(spiel), vorher);
    EXPECT_EQ(spiel.FahneWechseln(1, 0).Ausgang, Zug::Erledigt);
    EXPECT_TRUE(spiel.Zelle(1, 0).Markiert);
}

// The 40th right flag wins, not one earlier; taking one away undoes it.
TEST_F(Fahnen, VierzigsteRichtigeFahneGewinnt) {
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        const TZugErgebnis e = spiel.FahneWechseln(MineSpalte(k), MineZeile(k));
        EXPECT_EQ(e.Gewonnen, k == 39);
        EXPECT_EQ(spiel.IstGewonnen(), k == 39);
    }
    EXPECT_FALSE(spiel.FahneWechseln(5, 1).Gewonnen);
}

// With one wrong flag standing, 40 right flags must not win; removing the wrong one must.
TEST_F(Fahnen, FalscheFahneVerhindertDenSiegBisSieWegIst) {
    spiel.FahneWechseln(15, 15);
    for (int k = 0; k < 38; ++k) {
        spiel.FahneWechseln(MineSpalte(k), MineZeile(k));
    }
    const Schritt schritte[] = {
        {"39. richtige, MinenRest 0", Taste::Rechts, MineSpalte(38), MineZeile(38), Zug::Erledigt,
         39, 0, true, false},
        {"40. richtige", Taste::Rechts, MineSpalte(39), MineZeile(39), Zug::Erledigt, 40, -1, false,
         false},
        {"falsche weg", Taste::Rechts, 15, 15, Zug::Erledigt, 40, 0, true, true},
    };
    Spielen(spiel, schritte);
}

// Only flags win: opening every safe cell leaves the game open until the last mine is flagged.
TEST_F(Fahnen, AlleFreienZellenOeffnenGewinntNicht) {
    for (int k = 0; k < 216; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(spiel.ZelleOeffnen(FreiSpalte(k), FreiZeile(k)).Gewonnen);
    }
    EXPECT_FALSE(spiel.Verloren);
    EXPECT_FALSE(spiel.IstGewonnen());
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(spiel.FahneWechseln(MineSpalte(k), MineZeile(k)).Gewonnen, k == 39);
    }
}

}  // namespace
