#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "brett_aus_bild.h"
#include "vorlesen.h"

namespace {

using ::testing::Throws;

// A small board whose left part is open: a covered edge runs down column 2 and along row 3;
// (4, 0) is flagged, so it is no covered cell to go to.
constexpr const char* kLesebrett = R"(
    oo.*F
    oo.*.
    ooo..
    ..*..
)";

// The neighbours come in reading order, every place off the board is an edge, and they read
// as the cells' names do.
TEST(Vorlesen, NachbarnInEinerZeile) {
    const TSpiel spiel = BrettAusBild(kLesebrett);
    struct Fall {
        int spalte, zeile;
        const char* zeile_;
    };
    const Fall faelle[] = {
        {0, 0, "Nachbarn: oben Rand, Rand, Rand; links Rand; rechts leer; unten Rand, leer, leer"},
        {2, 1,
         "Nachbarn: oben leer, verdeckt, verdeckt; links leer; rechts verdeckt; "
         "unten 1, 2, verdeckt"},
        {4, 3,
         "Nachbarn: oben verdeckt, verdeckt, Rand; links verdeckt; rechts Rand; "
         "unten Rand, Rand, Rand"},
        {3, 1,
         "Nachbarn: oben verdeckt, verdeckt, Fahne; links verdeckt; rechts verdeckt; "
         "unten 2, verdeckt, verdeckt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.spalte << ", " << f.zeile);
        EXPECT_EQ(NachbarnZeile(spiel, f.spalte, f.zeile).toStdString(), f.zeile_);
    }
    EXPECT_EQ(ZellName(spiel, 4, 0).toStdString(), "Zeile 1, Spalte 5: Fahne");
}

// Only covered cells without a flag that touch an open one count; the search goes on from the
// reader's cell, round the board, in either direction, and never stops on its start.
TEST(Vorlesen, NaechsteVerdeckteZelleAmRand) {
    const TSpiel spiel = BrettAusBild(kLesebrett);
    struct Fall {
        QPoint von;
        bool rueckwaerts;
        QPoint nach;
    };
    const Fall faelle[] = {
        {{0, 0}, false, {2, 0}}, {{2, 0}, false, {2, 1}}, {{2, 1}, false, {3, 1}},
        {{3, 1}, false, {3, 2}}, {{3, 2}, false, {0, 3}}, {{2, 3}, false, {3, 3}},
        {{3, 3}, false, {2, 0}}, {{2, 0}, true, {3, 3}},  {{0, 0}, true, {3, 3}},
        {{3, 1}, true, {2, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << f.von.x() << ", " << f.von.y() << (f.rueckwaerts ? " rückwärts" : ""));
        EXPECT_EQ(NaechsteRandzelle(spiel, f.von.x(), f.von.y(), f.rueckwaerts), f.nach);
    }

    // Nothing open yet, or nothing covered left to go to: nowhere.
    const TSpiel zu = BrettAusBild("..*\n...\n");
    EXPECT_EQ(NaechsteRandzelle(zu, 0, 0), QPoint(-1, -1));
    const TSpiel einer = BrettAusBild("oo.\nooo\n");
    EXPECT_EQ(NaechsteRandzelle(einer, 2, 0), QPoint(-1, -1));
    EXPECT_EQ(NaechsteRandzelle(einer, 0, 0), QPoint(2, 0));
}

// Both sides of the edge come with their neighbours: the covered cells beside open ones, mines
// among them, and the numbers beside covered cells. Open cells amid open ones, covered cells
// amid covered ones, flags, and numbers whose covered neighbours all carry flags do not.
TEST(Vorlesen, NachbarnNurAmRand) {
    const TSpiel spiel = BrettAusBild(kLesebrett);
    struct Fall {
        int spalte, zeile;
        bool amRand;
    };
    const Fall faelle[] = {
        {2, 1, true},  {3, 1, true},  {1, 2, true},  {2, 2, true},
        {0, 0, false}, {1, 1, false}, {4, 0, false}, {4, 3, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.spalte << ", " << f.zeile);
        EXPECT_EQ(RandNachbarn(spiel, f.spalte, f.zeile),
                  f.amRand ? NachbarnZeile(spiel, f.spalte, f.zeile) : QString());
    }
    const TSpiel erledigt = BrettAusBild("oF\noo\n");
    for (const QPoint zelle : {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1)}) {
        EXPECT_EQ(RandNachbarn(erledigt, zelle.x(), zelle.y()), QString());
    }
}

// A click result reads its neighbours only on an open number beside a covered cell without a
// flag.
TEST(Vorlesen, ZahlNachbarnNurAnZahlenAmRand) {
    const TSpiel spiel = BrettAusBild(kLesebrett);
    struct Fall {
        int spalte, zeile;
        bool zahlAmRand;
    };
    const Fall faelle[] = {
        {1, 2, true},  {2, 2, true},  {0, 0, false}, {0, 2, false},
        {2, 1, false}, {3, 1, false}, {4, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.spalte << ", " << f.zeile);
        EXPECT_EQ(ZahlNachbarn(spiel, f.spalte, f.zeile),
                  f.zahlAmRand ? NachbarnZeile(spiel, f.spalte, f.zeile) : QString());
    }
}

// What the reader heard: a cell counts as changed until its line is heard, again as soon as its
// line reads otherwise, and all of them once forgotten. The search for a changed cell passes
// over the rest in W's order.
TEST(Vorlesen, GeaenderteRandzellen) {
    const TSpiel vorher = BrettAusBild(kLesebrett);
    // (3, 1) flagged: the lines of the cells round it read otherwise.
    const TSpiel nachher = BrettAusBild(R"(
        oo.*F
        oo.F.
        ooo..
        ..*..
    )");
    TNachbarnGehoert gehoert;
    EXPECT_TRUE(gehoert.Geaendert(vorher, 2, 0)) << "nie gehört";
    EXPECT_EQ(NaechsteRandzelle(vorher, 0, 0, false, &gehoert), QPoint(2, 0));
    for (const QPoint zelle : {QPoint(2, 0), QPoint(2, 1), QPoint(0, 3), QPoint(1, 3)}) {
        gehoert.Gehoert(vorher, zelle.x(), zelle.y());
    }
    EXPECT_FALSE(gehoert.Geaendert(vorher, 2, 0));
    EXPECT_EQ(NaechsteRandzelle(vorher, 0, 0, false, &gehoert), QPoint(3, 1));
    EXPECT_EQ(NaechsteRandzelle(vorher, 3, 2, false, &gehoert), QPoint(2, 3));
    EXPECT_EQ(NaechsteRandzelle(vorher, 3, 1, true, &gehoert), QPoint(3, 3));

    EXPECT_TRUE(gehoert.Geaendert(nachher, 2, 0));
    EXPECT_FALSE(gehoert.Geaendert(nachher, 0, 3));
    EXPECT_EQ(NaechsteRandzelle(nachher, 3, 3, false, &gehoert), QPoint(2, 0));

    // Nothing changed anywhere but the reader's own cell: nowhere, as W never stops there.
    const TSpiel einer = BrettAusBild("oo.\nooo\n");
    TNachbarnGehoert alles;
    EXPECT_EQ(NaechsteRandzelle(einer, 2, 0, false, &alles), QPoint(-1, -1));
    alles.Gehoert(einer, 2, 0);
    EXPECT_EQ(NaechsteRandzelle(einer, 0, 0, false, &alles), QPoint(-1, -1));
    alles.Vergessen();
    EXPECT_EQ(NaechsteRandzelle(einer, 0, 0, false, &alles), QPoint(2, 0));
}

TEST(Vorlesen, ZelleAusserhalbWirft) {
    const TSpiel spiel = BrettAusBild(kLesebrett);
    EXPECT_THAT([&] { NachbarnZeile(spiel, 5, 0); }, Throws<std::out_of_range>());
    EXPECT_THAT([&] { NaechsteRandzelle(spiel, 0, 4); }, Throws<std::out_of_range>());
    EXPECT_THAT([&] { RandNachbarn(spiel, -1, 0); }, Throws<std::out_of_range>());
    EXPECT_THAT([&] { ZahlNachbarn(spiel, 0, -1); }, Throws<std::out_of_range>());
    TNachbarnGehoert gehoert;
    EXPECT_THAT([&] { gehoert.Gehoert(spiel, 5, 0); }, Throws<std::out_of_range>());
}

}  // namespace
