#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "brett_aus_bild.h"
#include "scripted_random.h"

namespace {

// Every rules test trusts these counts and counters, so a slip here would hide real faults.
TEST(BrettAusBild, SetztMassZahlenUndZaehlerAusDemBild) {
    const TSpiel spiel = BrettAusBild(R"(
        *..f
        .F.o
        ....
    )");
    EXPECT_EQ(spiel.MaxSpalte, 3);
    EXPECT_EQ(spiel.MaxZeile, 2);
    ASSERT_EQ(spiel.Feld.size(), 4u);
    ASSERT_EQ(spiel.Feld[0].size(), 3u);
    EXPECT_EQ(spiel.MinenZahl, 2);
    EXPECT_EQ(spiel.Treffer, 1);
    EXPECT_EQ(spiel.MinenRest, 0);
    EXPECT_EQ(spiel.Sekunden, 0);
    EXPECT_FALSE(spiel.Verloren);

    // Columns first: (3, 0) is the 'f' at the end of the top row.
    EXPECT_TRUE(spiel.Zelle(3, 0).Markiert);
    EXPECT_EQ(spiel.Zelle(3, 0).Wert, 0);
    EXPECT_TRUE(spiel.Zelle(3, 1).Offen);
    EXPECT_EQ(spiel.Zelle(3, 1).Wert, 0);
    EXPECT_EQ(spiel.Zelle(0, 1).Wert, 2);
    EXPECT_EQ(spiel.Zelle(2, 0).Wert, 1);
    EXPECT_EQ(spiel.Zelle(1, 0).Wert, 2);
    EXPECT_EQ(spiel.Zelle(1, 1).Wert, WertCode::Mine);
    EXPECT_EQ(spiel.Zelle(0, 2).Wert, 1);
}

// The pictures must read back unchanged, or whole-board comparisons would mislead.
TEST(BrettAusBild, UnberuehrtesBrettErgibtSeinBild) {
    const char* const bild = R"(
        *..f
        .F.0
        ....
    )";
    TSpiel spiel = BrettAusBild(R"(
        *..f
        .F.o
        ....
    )");
    EXPECT_EQ(BildAusBrett(spiel), BildText(bild));

    spiel.Zelle(0, 2).Wert = WertCode::Kaskade;
    spiel.Zelle(0, 2).Offen = true;
    spiel.Zelle(0, 0).Wert = WertCode::Bumms;
    spiel.Zelle(0, 0).Offen = true;
    spiel.Zelle(3, 0).Wert = WertCode::Irrtum;
    spiel.Zelle(3, 0).Offen = true;
    spiel.Zelle(3, 0).Markiert = false;
    spiel.Zelle(1, 1).Offen = true;
    spiel.Zelle(1, 1).Markiert = false;
    spiel.Zelle(2, 2).Offen = true;
    EXPECT_EQ(BildAusBrett(spiel), BildText(R"(
        x..!
        .m.0
        -.1.
    )"));
}

// States the rules never produce must stand out in a comparison instead of passing as normal.
TEST(BildAusBrett, ZeigtUnmoeglicheZustaendeAlsFragezeichen) {
    struct Fall {
        const char* name;
        TZelle zelle;
    };
    const Fall faelle[] = {
        {"offen und markiert", {3, true, true}},
        {"verdeckte Kaskade", {WertCode::Kaskade, false, false}},
        {"Wert 10", {10, true, false}},
        {"markierter Bumms", {WertCode::Bumms, false, true}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TSpiel spiel = BrettAusBild("..");
        spiel.Zelle(1, 0) = fall.zelle;
        EXPECT_EQ(BildAusBrett(spiel), ".?\n");
    }
}

// A malformed picture must fail loudly rather than deal a board the test did not mean.
TEST(BrettAusBild, LehntKaputteBilderAb) {
    const char* const bilder[] = {
        "", "\n   \n", "..\n...", "..\n\n..", ".x.", ". .",
    };
    for (const char* bild : bilder) {
        SCOPED_TRACE(bild);
        EXPECT_THROW(BrettAusBild(bild), std::invalid_argument);
    }
}

// Dealing depends on the script coming out in order and on mistakes in it being reported.
TEST(ScriptedRandom, LiefertDieZahlenDerReiheNachUndMeldetFehler) {
    ScriptedRandom zufall{4, 0};
    zufall.ZelleZiehen(2, 3);
    EXPECT_EQ(zufall.below(5), 4);
    EXPECT_EQ(zufall.below(1), 0);
    EXPECT_EQ(zufall.below(3), 2);
    EXPECT_EQ(zufall.Rest(), 1u);
    EXPECT_THROW(zufall.below(3), std::logic_error);  // 3 is not below 3
    EXPECT_EQ(zufall.below(4), 3);
    EXPECT_THROW(zufall.below(4), std::logic_error);  // dry
    EXPECT_THROW(zufall.below(0), std::invalid_argument);
    EXPECT_EQ(zufall.Grenzen(), (std::vector<int>{5, 1, 3, 3, 4, 4}));
}

}  // namespace
