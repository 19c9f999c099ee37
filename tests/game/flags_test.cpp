#include <gtest/gtest.h>

#include <span>
#include <string>

#include "brett_aus_bild.h"
#include "pruefungen.h"
#include "tspiel.h"

namespace {

// 16 x 16 with its 40 mines in the first 40 cells read row by row.
constexpr const char* kFahnenBrett = R"(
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

struct Ort {
    int spalte = 0;
    int zeile = 0;
};

// One move and what must follow it; a row names what it sets, the rest keep their defaults.
struct Schritt {
    const char* was;
    Taste taste = Taste::Rechts;
    Ort ort;
    Zug ausgang = Zug::Erledigt;
    int treffer = 0;
    int rest = 0;
    bool textNeu = false;
    bool gewonnen = false;
};

// The k-th mine and the k-th safe cell of kFahnenBrett, row by row.
Ort MineNr(int k) {
    return {k % 16, k / 16};
}
Ort FreiNr(int k) {
    return {(k + 40) % 16, (k + 40) / 16};
}
TZugErgebnis FahneWechseln(TSpiel& spiel, Ort ort) {
    return spiel.FahneWechseln(ort.spalte, ort.zeile);
}
TZugErgebnis ZelleOeffnen(TSpiel& spiel, Ort ort) {
    return spiel.ZelleOeffnen(ort.spalte, ort.zeile);
}

void Spielen(TSpiel& spiel, std::span<const Schritt> schritte) {
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        const TZugErgebnis e =
            s.taste == Taste::Rechts ? FahneWechseln(spiel, s.ort) : ZelleOeffnen(spiel, s.ort);
        EXPECT_EQ(e.Ausgang, s.ausgang);
        EXPECT_EQ(spiel.Treffer, s.treffer);
        EXPECT_EQ(spiel.MinenRest, s.rest);
        EXPECT_EQ(e.MinenTextNeu, s.textNeu);
        EXPECT_EQ(e.Gewonnen, s.gewonnen);
        EXPECT_FALSE(e.Verloren);
    }
}

class Fahnen : public ::testing::Test {
protected:
    TSpiel spiel = BrettAusBild(kFahnenBrett);
};

// Treffer counts only flags on mines, MinenRest every flag; each change redraws the counter.
TEST_F(Fahnen, FahneSetzenUndEntfernenFuehrtDieZaehler) {
    const Schritt schritte[] = {
        {.was = "Fahne auf Mine", .ort = {0, 0}, .treffer = 1, .rest = 39, .textNeu = true},
        {.was = "Fahne auf freie Zelle",
         .ort = {15, 15},
         .treffer = 1,
         .rest = 38,
         .textNeu = true},
        {.was = "Fahne von freier Zelle",
         .ort = {15, 15},
         .treffer = 1,
         .rest = 39,
         .textNeu = true},
        {.was = "Fahne von Mine", .ort = {0, 0}, .treffer = 0, .rest = 40, .textNeu = true},
        {.was = "Fahne auf Zahl", .ort = {8, 2}, .treffer = 0, .rest = 39, .textNeu = true},
        {.was = "Links auf Fahne",
         .taste = Taste::Links,
         .ort = {8, 2},
         .ausgang = Zug::Ignoriert,
         .treffer = 0,
         .rest = 39},
        {.was = "Fahne von Zahl", .ort = {8, 2}, .treffer = 0, .rest = 40, .textNeu = true},
        {.was = "Zahl oeffnen", .taste = Taste::Links, .ort = {8, 2}, .treffer = 0, .rest = 40},
        {.was = "Rechts auf offene Zahl",
         .ort = {8, 2},
         .ausgang = Zug::Ignoriert,
         .treffer = 0,
         .rest = 40},
    };
    Spielen(spiel, schritte);
    EXPECT_FALSE(spiel.Zelle(8, 2).Markiert);
}

// Past the 40th flag the counter text must stay at 0 until a removal brings MinenRest back to 0.
TEST_F(Fahnen, MehrFahnenAlsMinenHaltenDenZaehlertextBeiNull) {
    for (int k = 0; k < 39; ++k) {
        FahneWechseln(spiel, FreiNr(k));
    }
    const Schritt schritte[] = {
        {.was = "40. Fahne", .ort = FreiNr(39), .treffer = 0, .rest = 0, .textNeu = true},
        {.was = "41. Fahne", .ort = FreiNr(40), .treffer = 0, .rest = -1},
        {.was = "42. Fahne", .ort = FreiNr(41), .treffer = 0, .rest = -2},
        {.was = "42. weg", .ort = FreiNr(41), .treffer = 0, .rest = -1},
        {.was = "41. weg", .ort = FreiNr(40), .treffer = 0, .rest = 0, .textNeu = true},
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
        const TZugErgebnis e = FahneWechseln(spiel, MineNr(k));
        EXPECT_EQ(e.Gewonnen, k == 39);
        EXPECT_EQ(spiel.IstGewonnen(), k == 39);
    }
    EXPECT_FALSE(spiel.FahneWechseln(5, 1).Gewonnen);
}

// With one wrong flag standing, 40 right flags must not win; removing the wrong one must.
TEST_F(Fahnen, FalscheFahneVerhindertDenSiegBisSieWegIst) {
    spiel.FahneWechseln(15, 15);
    for (int k = 0; k < 38; ++k) {
        FahneWechseln(spiel, MineNr(k));
    }
    const Schritt schritte[] = {
        {.was = "39. richtige, MinenRest 0",
         .ort = MineNr(38),
         .treffer = 39,
         .rest = 0,
         .textNeu = true},
        {.was = "40. richtige", .ort = MineNr(39), .treffer = 40, .rest = -1},
        {.was = "falsche weg",
         .ort = {15, 15},
         .treffer = 40,
         .rest = 0,
         .textNeu = true,
         .gewonnen = true},
    };
    Spielen(spiel, schritte);
}

// Only flags win: opening every safe cell leaves the game open until the last mine is flagged.
TEST_F(Fahnen, AlleFreienZellenOeffnenGewinntNicht) {
    for (int k = 0; k < 216; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(ZelleOeffnen(spiel, FreiNr(k)).Gewonnen);
    }
    EXPECT_FALSE(spiel.Verloren);
    EXPECT_FALSE(spiel.IstGewonnen());
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(FahneWechseln(spiel, MineNr(k)).Gewonnen, k == 39);
    }
}

}  // namespace
