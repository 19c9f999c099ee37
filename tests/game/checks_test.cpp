/*
 * Checks how the game answers calls at and beyond its limits: cells off the board, counters at the
 * ends of int and random bounds without a valid answer must throw, with the offending numbers in
 * the message. The clock's wrap after 999 is checked as ordinary behaviour. The tests walk lists
 * of cases, and where a board is needed each case builds its own, so no case sees what another
 * left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "brett_aus_bild.h"
#include "pruefungen.h"
#include "tspiel.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Every entry point must refuse a cell off the board, name cell and board, and change nothing.
TEST(Grenzen, ZelleAusserhalbDesBrettsWirftOutOfRange) {
    struct Brett {
        const char* name;
        std::function<TSpiel()> machen;
        const char* mass;
        int spalten, zeilen;
    };
    // The narrow board tells a column bound from a row bound.
    const Brett bretter[] = {
        {"16 x 16",
         [] {
             TSpiel s;
             s.BrettEinrichten();
             return s;
         },
         "16 Spalten und 16 Zeilen", 16, 16},
        {"5 x 3", [] { return BrettAusBild(".....\n..*..\n....."); }, "5 Spalten und 3 Zeilen", 5,
         3},
    };
    struct Einstieg {
        const char* name;
        std::function<void(TSpiel&, int, int)> ziehen;
    };
    // Zelle appears twice because std::as_const selects the const overload, which needs its own
    // check. ZelleBei gets the bare Feld instead of the game.
    const Einstieg einstiege[] = {
        {"ZelleOeffnen", [](TSpiel& s, int c, int r) { s.ZelleOeffnen(c, r); }},
        {"FahneWechseln", [](TSpiel& s, int c, int r) { s.FahneWechseln(c, r); }},
        {"Zelle", [](TSpiel& s, int c, int r) { s.Zelle(c, r); }},
        {"Zelle const", [](TSpiel& s, int c, int r) { std::as_const(s).Zelle(c, r); }},
        {"ZelleBei", [](TSpiel& s, int c, int r) { ZelleBei(s.Feld, c, r); }},
    };
    for (const Brett& brett : bretter) {
        const int c = brett.spalten;
        const int r = brett.zeilen;
        // Just past each edge, past two edges at once, and the ends of int. On the 5 x 3 board (0,
        // 3) would slip through a check that had swapped the two bounds, since 0 < 3 and 3 < 5.
        const int zellen[][2] = {{-1, 0}, {c, 0},     {0, -1},    {0, r},       {-1, r},
                                 {c, -1}, {c, r - 1}, {c - 1, r}, {INT_MIN, 0}, {0, INT_MAX}};
        for (const Einstieg& einstieg : einstiege) {
            for (const auto& zelle : zellen) {
                SCOPED_TRACE(::testing::Message() << brett.name << ", " << einstieg.name << "("
                                                  << zelle[0] << ", " << zelle[1] << ")");
                TSpiel spiel = brett.machen();
                // Taken before the refused move, so that the comparison after it also catches a
                // move that changes something first and throws afterwards.
                const Spielstand vorher = SpielstandVon(spiel);
                const std::string zelleText =
                    "(" + std::to_string(zelle[0]) + ", " + std::to_string(zelle[1]) + ")";
                EXPECT_THAT([&] { einstieg.ziehen(spiel, zelle[0], zelle[1]); },
                            ThrowsMessage<std::out_of_range>(
                                AllOf(HasSubstr(zelleText), HasSubstr(brett.mass))));
                EXPECT_EQ(SpielstandVon(spiel), vorher);
            }
        }
    }
}

// Counters must never wrap silently, and the error must name the counter and its operands.
TEST(Grenzen, ZaehlerueberlaufWirftOverflowError) {
    struct Fall {
        const char* name;
        std::function<void(TSpiel&)> vorbereiten;
        std::function<void(TSpiel&)> zug;
        const char* meldung;  // nullptr: no overflow
    };
    // Each row drives one counter to a limit and then makes a move that steps it further. The
    // message shows the signed step, hence "+ -1" when counting down. The cascade from (0, 2)
    // reaches the flag on (0, 0) through the empty (0, 1) and hands it back, which raises
    // MinenRest. Sekunden at INT_MAX must throw too, although the clock normally wraps.
    const Fall faelle[] = {
        {"Treffer beim Setzen", [](TSpiel& s) { s.Treffer = INT_MAX; },
         [](TSpiel& s) { s.FahneWechseln(2, 1); }, "Treffer 2147483647 + 1"},
        {"Treffer beim Entfernen", [](TSpiel& s) { s.Treffer = INT_MIN; },
         [](TSpiel& s) { s.FahneWechseln(4, 0); }, "Treffer -2147483648 + -1"},
        {"MinenRest beim Setzen", [](TSpiel& s) { s.MinenRest = INT_MIN; },
         [](TSpiel& s) { s.FahneWechseln(4, 2); }, "MinenRest -2147483648 + -1"},
        {"MinenRest beim Entfernen", [](TSpiel& s) { s.MinenRest = INT_MAX; },
         [](TSpiel& s) { s.FahneWechseln(0, 0); }, "MinenRest 2147483647 + 1"},
        {"MinenRest in der Kaskade", [](TSpiel& s) { s.MinenRest = INT_MAX; },
         [](TSpiel& s) { s.ZelleOeffnen(0, 2); }, "MinenRest 2147483647 + 1"},
        {"Sekunden", [](TSpiel& s) { s.Sekunden = INT_MAX; }, [](TSpiel& s) { s.SekundeZaehlen(); },
         "Sekunden 2147483647 + 1"},
        // One step short of the limit still counts.
        {"Treffer knapp", [](TSpiel& s) { s.Treffer = INT_MAX - 1; },
         [](TSpiel& s) { s.FahneWechseln(2, 1); }, nullptr},
        {"MinenRest knapp", [](TSpiel& s) { s.MinenRest = INT_MIN + 1; },
         [](TSpiel& s) { s.FahneWechseln(4, 2); }, nullptr},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A flag on the empty (0, 0), one on the mine (4, 0), and the unflagged mine (2, 1).
        TSpiel spiel = BrettAusBild(R"(
            f...F
            ..*..
            .....
        )");
        // Runs on the finished board, because building it sets the counters to match its mines and
        // flags.
        fall.vorbereiten(spiel);
        // These rows must leave the loop body here: HasSubstr below cannot be built from a null
        // meldung.
        if (fall.meldung == nullptr) {
            EXPECT_NO_THROW(fall.zug(spiel));
            continue;
        }
        EXPECT_THAT([&] { fall.zug(spiel); },
                    ThrowsMessage<std::overflow_error>(HasSubstr(fall.meldung)));
    }
}

// The dealing loops on below(); a bound below 1 has no valid answer and must be refused.
TEST(Zufall, BelowOhneGueltigenBereichWirft) {
    SeededRandom zufall(1);
    for (int n : {0, -1, INT_MIN}) {
        SCOPED_TRACE(n);
        EXPECT_THAT([&] { zufall.below(n); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(std::to_string(n))));
    }
    // The smallest valid bound leaves 0 as the only answer, whatever state the generator has
    // reached after the draws before.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(zufall.below(1), 0);
    }
}

// The clock has three digits: it counts up to 999 and then starts again at 0.
TEST(Uhr, SekundeZaehltBis999UndBeginntDannBeiNull) {
    struct Fall {
        int vorher, nachher;
    };
    // The pair 998 and 999 pins the wrap to one step: a clock that wrapped on reaching 999 would
    // fail the first, one that wrapped a second late would fail the other.
    const Fall faelle[] = {{0, 1}, {1, 2}, {998, 999}, {999, 0}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.vorher);
        TSpiel spiel;
        spiel.BrettEinrichten();
        spiel.Sekunden = fall.vorher;
        spiel.SekundeZaehlen();
        EXPECT_EQ(spiel.Sekunden, fall.nachher);
    }
}

}  // namespace
