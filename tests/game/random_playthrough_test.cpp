/*
 * Plays thousands of seeded random games on one shared TSpiel and checks the whole board after
 * each move against an independent record of the deal. Partie deals a game and notes where the
 * mines lie and what each cell should count, before any move overwrites those values. Its loop
 * then picks a move, copies the board, plays the move and compares old board, new board and
 * reported result. A finished game goes on to the disclosure for a loss or a win, which is checked
 * as well. The totals of all games collect in one Bilanz, which at the end must show enough wins
 * and enough losses.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "brett_aus_bild.h"
#include "pruefungen.h"
#include "tspiel.h"

namespace {

#if defined(GRUNDWACHT_SANITIZED) || defined(__SANITIZE_ADDRESS__)
// Sanitizers slow each move down a lot, so such builds play fewer games. The limits at the end of
// the test are fractions of this number and follow it.
constexpr int kSpiele = 5'000;
#else
constexpr int kSpiele = 100'000;
#endif
// A bound for games that never finish: reaching it makes the game fail with its seed instead of
// hanging the test.
constexpr int kMaxZuege = 20'000;
// The loops and the index arithmetic here take the board to be 16 by 16 and do not ask the game
// for its size.
constexpr int kSeite = 16;
constexpr int kZellen = kSeite * kSeite;

using Abbild = std::array<TZelle, kZellen>;

// Cells are numbered column by column: (2, 3) becomes 2 * 16 + 3 = 35. Auf and the disclosure
// checks undo this with i / kSeite and i % kSeite, so the three must change together.
int Index(int spalte, int zeile) {
    return spalte * kSeite + zeile;
}

// Copies the cells by value, so the picture stays as it was while the game goes on changing its
// own board.
Abbild Abbilden(const TSpiel& spiel) {
    Abbild a;
    for (int spalte = 0; spalte < kSeite; ++spalte) {
        for (int zeile = 0; zeile < kSeite; ++zeile) {
            a[Index(spalte, zeile)] = spiel.Zelle(spalte, zeile);
        }
    }
    return a;
}

bool Gleich(const TZelle& a, const TZelle& b) {
    return a.Wert == b.Wert && a.Offen == b.Offen && a.Markiert == b.Markiert;
}

enum class Taste { Links, Rechts };

struct Schritt {
    Taste taste;
    int spalte, zeile;
};

// Sums over all games of a run. The last two counters are parts of gewonnen; the wins left over
// came from setting the last right flag.
struct Bilanz {
    long gewonnen = 0;
    long verloren = 0;
    long zuege = 0;
    long siegeDurchEntfernen = 0;  // won by taking a wrong flag away
    long siegeDurchKaskade = 0;    // won by a cascade handing a wrong flag back
};

// One game of random moves on a random deal. The player is sometimes blind (random cell,
// random button) and sometimes knowing (flags a mine, removes a wrong flag, opens a safe cell);
// how knowing varies per game, so that both wins and losses come up often. The games share
// one TSpiel, so each deal also starts from where the last disclosure left the board.
class Partie {
public:
    // Deals from the seed and draws the moves from a second generator with a different start
    // value, so the moves do not repeat the numbers that laid the mines. Both depend on the seed
    // alone, so a reported seed is enough to get the same deal and choices again.
    Partie(TSpiel& spiel, std::uint64_t seed)
        : seed_(seed), zufall_(seed ^ 0x9e3779b97f4a7c15ULL), spiel_(spiel) {
        SeededRandom geben(seed);
        spiel_.NeuesSpiel(geben);
        for (int spalte = 0; spalte < kSeite; ++spalte) {
            for (int zeile = 0; zeile < kSeite; ++zeile) {
                // Must be noted right after the deal: later an opened mine holds Bumms and an
                // opened empty cell Kaskade, so Wert alone no longer tells what was dealt.
                mine_[Index(spalte, zeile)] = spiel_.Zelle(spalte, zeile).Wert == WertCode::Mine;
                // Mine cells get a count too, but the checks read zahl_ only where mine_ is false.
                zahl_[Index(spalte, zeile)] = NachbarMinen(spiel_, spalte, zeile);
            }
        }
        // The share of knowing moves in percent. At 70 about three moves in ten are blind; at 100
        // none is, and such a game cannot be lost.
        geschick_ = std::uniform_int_distribution<int>(70, 100)(zufall_);
    }

    ::testing::AssertionResult Spielen(Bilanz& bilanz) {
        if (::testing::AssertionResult frisch = FrischGegeben(spiel_); !frisch) {
            return frisch << " (seed " << seed_ << ")";
        }
        // The game before may have left a set clock, flags counted and Verloren true, so this
        // shows that a new deal resets them all.
        if (spiel_.Treffer != 0 || spiel_.MinenRest != spiel_.MinenZahl || spiel_.Sekunden != 0 ||
            spiel_.Verloren) {
            return ::testing::AssertionFailure() << "seed " << seed_ << ": Zaehler nicht frisch";
        }
        for (int zug = 0; zug < kMaxZuege; ++zug) {
            const Schritt schritt = Waehlen();
            // Has to be taken before the move, since ZugPruefen judges a move by the difference
            // between this copy and the board.
            const Abbild vorher = Abbilden(spiel_);
            const int restVorher = spiel_.MinenRest;
            const TZugErgebnis ergebnis = schritt.taste == Taste::Links
                                              ? spiel_.ZelleOeffnen(schritt.spalte, schritt.zeile)
                                              : spiel_.FahneWechseln(schritt.spalte, schritt.zeile);
            ++bilanz.zuege;
            // Runs before either ending is handled, because the disclosure opens cells in ways
            // that the rules for a running game forbid.
            if (std::string fehler = ZugPruefen(vorher, restVorher, schritt, ergebnis);
                !fehler.empty()) {
                return Melden(zug, schritt, fehler);
            }
            if (ergebnis.Verloren) {
                ++bilanz.verloren;
                const std::string fehler = VerlustPruefen();
                return fehler.empty() ? ::testing::AssertionSuccess()
                                      : Melden(zug, schritt, fehler);
            }
            if (ergebnis.Gewonnen) {
                ++bilanz.gewonnen;
                // Opening never sets a flag, so a left press can win only when its cascade takes
                // the last wrong flag off. After a right press the flag's new state tells whether
                // the win came from removing or from setting one.
                if (schritt.taste == Taste::Links) {
                    ++bilanz.siegeDurchKaskade;
                } else if (!spiel_.Zelle(schritt.spalte, schritt.zeile).Markiert) {
                    ++bilanz.siegeDurchEntfernen;
                }
                const std::string fehler = SiegPruefen();
                return fehler.empty() ? ::testing::AssertionSuccess()
                                      : Melden(zug, schritt, fehler);
            }
        }
        return ::testing::AssertionFailure()
               << "seed " << seed_ << ": nach " << kMaxZuege << " Zuegen nicht zu Ende";
    }

private:
    // Picks the next move, knowing with a chance of geschick_ percent and otherwise blind. Knowing
    // moves open only safe cells, so losses come from blind left presses alone.
    Schritt Waehlen() {
        if (Prozent() < geschick_) {
            falsch_.clear();
            minen_.clear();
            frei_.clear();
            // Sorts the cells that a knowing player could act on. Right flags and open cells land
            // in no list, so a knowing move never takes a right flag away.
            for (int i = 0; i < kZellen; ++i) {
                const TZelle& z = spiel_.Zelle(i / kSeite, i % kSeite);
                if (z.Markiert && !mine_[i]) {
                    falsch_.push_back(i);
                } else if (!z.Markiert && !z.Offen) {
                    (mine_[i] ? minen_ : frei_).push_back(i);
                }
            }
            // Any of the three knowing moves that is possible, picked evenly, so that the
            // mines also get all their flags while wrong flags still stand.
            const std::vector<int>* wahl[3] = {};
            int moeglich = 0;
            for (const std::vector<int>* zellen : {&falsch_, &minen_, &frei_}) {
                if (!zellen->empty()) {
                    wahl[moeglich++] = zellen;
                }
            }
            // With no list filled the range would be 0 to -1, which the distribution does not
            // allow; the choice then falls through to a blind move.
            if (moeglich > 0) {
                const std::vector<int>& zellen =
                    *wahl[std::uniform_int_distribution<int>(0, moeglich - 1)(zufall_)];
                // Compares addresses, not contents: cells from frei_ are opened, while cells from
                // the other two lists get the right button, which flags a mine or takes a wrong
                // flag off.
                return Auf(&zellen == &frei_ ? Taste::Links : Taste::Rechts, Eine(zellen));
            }
        }
        // Any cell may come up, also an open or flagged one, so ignored presses and opened mines
        // are played too.
        const int zelle = std::uniform_int_distribution<int>(0, kZellen - 1)(zufall_);
        return Auf(Prozent() < 50 ? Taste::Links : Taste::Rechts, zelle);
    }

    // Yields 0 to 99, so a test for "less than n" holds in n of 100 cases.
    int Prozent() { return std::uniform_int_distribution<int>(0, 99)(zufall_); }
    // The list must not be empty: size() - 1 would wrap round to a huge upper bound.
    int Eine(const std::vector<int>& zellen) {
        return zellen[std::uniform_int_distribution<std::size_t>(0, zellen.size() - 1)(zufall_)];
    }
    // The reverse of Index: 35 gives column 35 / 16 = 2 and row 35 % 16 = 3.
    static Schritt Auf(Taste taste, int zelle) { return {taste, zelle / kSeite, zelle % kSeite}; }

    // Checks the board and the move's result after a move of a game still in progress;
    // returns what is wrong, or nothing.
    std::string ZugPruefen(const Abbild& vorher, int restVorher, const Schritt& schritt,
                           const TZugErgebnis& ergebnis) const {
        const int ziel = Index(schritt.spalte, schritt.zeile);
        const bool rechts = schritt.taste == Taste::Rechts;
        int fahnen = 0;
        int fahnenVorher = 0;
        int treffer = 0;
        int bumms = 0;
        bool geaendert = false;
        for (int spalte = 0; spalte < kSeite; ++spalte) {
            for (int zeile = 0; zeile < kSeite; ++zeile) {
                const int i = Index(spalte, zeile);
                const TZelle& z = spiel_.Zelle(spalte, zeile);
                const TZelle& alt = vorher[i];
                fahnen += z.Markiert;
                fahnenVorher += alt.Markiert;
                // Counted afresh from the recorded mines, so the game's own Treffer can be held
                // against it further down.
                treffer += z.Markiert && mine_[i];
                geaendert = geaendert || !Gleich(z, alt);
                if (z.Offen && z.Markiert) {
                    return Wo(spalte, zeile) + "offen und markiert";
                }
                // A mine has two allowed states during play: covered with its dealt value, or open
                // as Bumms.
                if (mine_[i]) {
                    if (z.Wert == WertCode::Bumms && z.Offen) {
                        ++bumms;
                    } else if (z.Wert != WertCode::Mine || z.Offen) {
                        return Wo(spalte, zeile) + "Mine mit Wert " + std::to_string(z.Wert) +
                               (z.Offen ? " offen" : " verdeckt");
                    }
                } else if (z.Wert == WertCode::Kaskade) {
                    // The value -1 belongs only to an opened cell with no mine around it.
                    if (!z.Offen || zahl_[i] != 0) {
                        return Wo(spalte, zeile) + "-1 verdeckt oder neben einer Mine";
                    }
                    // This includes neighbours that carried a wrong flag: the cascade has to open
                    // them too, and since no cell may be open and flagged, their flag must go.
                    if (!NachbarnOffen(spalte, zeile)) {
                        return Wo(spalte, zeile) + "Kaskade hat einen Nachbarn nicht geoeffnet";
                    }
                } else if (z.Wert != zahl_[i]) {
                    return Wo(spalte, zeile) + "Wert " + std::to_string(z.Wert) + " statt " +
                           std::to_string(zahl_[i]);
                } else if (z.Offen && z.Wert == WertCode::Leer) {
                    // An opened empty cell must have turned into -1. An open 0 is right only after
                    // a disclosure, which runs after this check.
                    return Wo(spalte, zeile) + "offene 0 mitten im Spiel";
                }
                // Whatever was open before the move keeps its value and stays open, also when it
                // is pressed again.
                if (alt.Offen && (!z.Offen || z.Wert != alt.Wert)) {
                    return Wo(spalte, zeile) + "offene Zelle veraendert";
                }
                // Apart from the pressed cell, a newly opened cell needs a -1 in its surroundings,
                // looked up on the board after the move.
                if (!alt.Offen && z.Offen && i != ziel && !KaskadeNebenan(spalte, zeile)) {
                    return Wo(spalte, zeile) + "geoeffnet, ohne dass eine Kaskade sie erreicht";
                }
                if (i != ziel && (rechts || z.Markiert != alt.Markiert)) {
                    // A right press touches only its cell; a left press may take a flag
                    // only off a cell its cascade opens.
                    if (rechts && !Gleich(z, alt)) {
                        return Wo(spalte, zeile) +
                               "von der rechten Taste auf einer anderen Zelle veraendert";
                    }
                    if (!rechts && (z.Markiert || !z.Offen)) {
                        return Wo(spalte, zeile) + "Fahne ohne Oeffnen veraendert";
                    }
                }
            }
        }
        const TZelle& alt = vorher[ziel];
        // A right press is ignored on an open number or cascade cell, a left press on a flagged
        // cell. A left press on an open cell does not count as ignored, although it changes
        // nothing.
        const bool ignoriert = rechts ? alt.Offen && alt.Wert < WertCode::Mine : alt.Markiert;
        if ((ergebnis.Ausgang == Zug::Ignoriert) != ignoriert) {
            return "Ausgang falsch";
        }
        if (ignoriert &&
            (geaendert || ergebnis.MinenTextNeu || ergebnis.Gewonnen || ergebnis.Verloren)) {
            return "ignorierter Zug hat etwas veraendert";
        }
        const TZelle& neu = spiel_.Zelle(schritt.spalte, schritt.zeile);
        // For a left press it is enough that the cell is open afterwards, so pressing an already
        // open one passes.
        if (!ignoriert && (rechts ? neu.Markiert == alt.Markiert : !neu.Offen)) {
            return rechts ? "Fahne nicht gewechselt" : "Zelle nicht geoeffnet";
        }
        if (spiel_.Treffer != treffer) {
            return "Treffer " + std::to_string(spiel_.Treffer) + " statt " +
                   std::to_string(treffer);
        }
        // Each flag counts, right or wrong, so the rest may go below zero: 10 mines and 12 flags
        // give -2.
        if (spiel_.MinenRest != spiel_.MinenZahl - fahnen) {
            return "MinenRest " + std::to_string(spiel_.MinenRest) + " statt " +
                   std::to_string(spiel_.MinenZahl - fahnen);
        }
        const bool anzeigbar = spiel_.MinenRest >= 0 && spiel_.MinenRest <= spiel_.MinenZahl;
        bool textNeu = false;
        if (rechts && !ignoriert) {
            // With 10 mines, setting flag 11 leaves -1 and must not report a new text. Taking one
            // of 12 flags off leaves -1 and stays silent too; taking off the next leaves 0 and
            // reports.
            textNeu = alt.Markiert ? anzeigbar : spiel_.MinenRest >= 0;
        } else if (!rechts && fahnen != fahnenVorher) {
            // A left press changes the rest only through flags its cascade removes, maybe several
            // at once: going from -2 to 1 reports a new text, from -3 to -1 none.
            textNeu = anzeigbar;
        }
        if (ergebnis.MinenTextNeu != textNeu) {
            return "MinenTextNeu " + std::to_string(ergebnis.MinenTextNeu) + " bei MinenRest " +
                   std::to_string(restVorher) + " -> " + std::to_string(spiel_.MinenRest);
        }
        // Both counts are needed: with 10 mines all flagged plus one wrong flag, treffer is 10 but
        // fahnen is 11, and the game goes on.
        const bool gewonnen = treffer == spiel_.MinenZahl && fahnen == spiel_.MinenZahl;
        if (ergebnis.Gewonnen != gewonnen) {
            return "Gewonnen " + std::to_string(ergebnis.Gewonnen) + " passt nicht zum Brett";
        }
        // An unflagged mine pressed here was still covered, since opening one ends the game. So
        // exactly one Bumms may stand on a lost board and none on any other.
        const bool knall = !rechts && !ignoriert && mine_[ziel];
        if (ergebnis.Verloren != knall || spiel_.Verloren != knall || bumms != (knall ? 1 : 0)) {
            return "Verloren passt nicht zur geoeffneten Mine";
        }
        return {};
    }

    static std::string Wo(int spalte, int zeile) {
        return "(" + std::to_string(spalte) + ", " + std::to_string(zeile) + ") ";
    }

    // Looks at the 3 by 3 block cut off at the board's edge, four cells for (0, 0). The cell
    // itself belongs to the block.
    bool KaskadeNebenan(int spalte, int zeile) const {
        for (int zz = zeile - 1; zz <= zeile + 1; ++zz) {
            for (int sp = spalte - 1; sp <= spalte + 1; ++sp) {
                if (sp >= 0 && sp < kSeite && zz >= 0 && zz < kSeite &&
                    spiel_.Zelle(sp, zz).Wert == WertCode::Kaskade) {
                    return true;
                }
            }
        }
        return false;
    }

    // The block includes the cell itself, which the caller has already found open.
    bool NachbarnOffen(int spalte, int zeile) const {
        for (int zz = zeile - 1; zz <= zeile + 1; ++zz) {
            for (int sp = spalte - 1; sp <= spalte + 1; ++sp) {
                if (sp >= 0 && sp < kSeite && zz >= 0 && zz < kSeite &&
                    !spiel_.Zelle(sp, zz).Offen) {
                    return false;
                }
            }
        }
        return true;
    }

    // Runs the disclosure of a lost game and works out the expected board from the copy taken
    // before it, cell by cell.
    std::string VerlustPruefen() {
        const Abbild vorher = Abbilden(spiel_);
        const int treffer = spiel_.Treffer;
        const int rest = spiel_.MinenRest;
        spiel_.VerlustZeigen();
        for (int i = 0; i < kZellen; ++i) {
            const TZelle& alt = vorher[i];
            // The usual case: a cell opens without a flag and keeps its value, so the Bumms stays
            // and a covered empty cell ends as an open 0, not as -1. Rightly flagged mines stay
            // untouched, and wrong flags turn into an open Irrtum.
            TZelle soll{alt.Wert, true, false};
            if (alt.Markiert && alt.Wert == WertCode::Mine) {
                soll = alt;
            } else if (alt.Markiert) {
                soll.Wert = WertCode::Irrtum;
            }
            if (!Gleich(spiel_.Zelle(i / kSeite, i % kSeite), soll)) {
                return "VerlustZeigen falsch bei Zelle " + std::to_string(i);
            }
        }
        // The counters keep their state from the end of play, although wrong flags have just left
        // the board. MinenRest may therefore no longer match the flags still standing.
        if (spiel_.Treffer != treffer || spiel_.MinenRest != rest || !spiel_.Verloren) {
            return "VerlustZeigen hat die Zaehler veraendert";
        }
        return {};
    }

    // After a win the flagged cells must stay as they were and all others lie open with their
    // value.
    std::string SiegPruefen() {
        const Abbild vorher = Abbilden(spiel_);
        spiel_.SiegZeigen();
        for (int i = 0; i < kZellen; ++i) {
            const TZelle& alt = vorher[i];
            const TZelle soll = alt.Markiert ? alt : TZelle{alt.Wert, true, false};
            if (!Gleich(spiel_.Zelle(i / kSeite, i % kSeite), soll)) {
                return "SiegZeigen falsch bei Zelle " + std::to_string(i);
            }
            // Checks the win itself against the recorded mines: each mine flagged and no other
            // cell.
            if (alt.Markiert != mine_[i]) {
                return "Sieg mit falscher oder fehlender Fahne bei Zelle " + std::to_string(i);
            }
        }
        return {};
    }

    ::testing::AssertionResult Melden(int zug, const Schritt& schritt,
                                      const std::string& fehler) const {
        // Shows the board as it stands now; if a disclosure check failed, that is the board after
        // the disclosure.
        return ::testing::AssertionFailure()
               << "seed " << seed_ << ", Zug " << zug << ": "
               << (schritt.taste == Taste::Links ? "links" : "rechts") << " auf (" << schritt.spalte
               << ", " << schritt.zeile << "): " << fehler << "\n"
               << BildAusBrett(spiel_) << "Treffer " << spiel_.Treffer << ", MinenRest "
               << spiel_.MinenRest;
    }

    std::uint64_t seed_;
    // Gives geschick_ and all moves from one sequence, so one extra draw anywhere changes every
    // later move of a seed.
    std::mt19937_64 zufall_;
    // Refers to the caller's board, which must outlive the Partie and keeps its final state for
    // the next deal.
    TSpiel& spiel_;
    std::array<bool, kZellen> mine_{};
    std::array<int, kZellen> zahl_{};
    int geschick_ = 0;
    std::vector<int> falsch_, minen_, frei_;  // kept to spare an allocation per move
};

// Random games must keep board and counters consistent after every move and disclose right.
TEST(Zufallsspiele, JederZugHaeltBrettUndZaehlerStimmig) {
    const auto start = std::chrono::steady_clock::now();
    Bilanz bilanz;
    TSpiel spiel;
    spiel.BrettEinrichten();
    for (int nummer = 0; nummer < kSpiele; ++nummer) {
        // Fixed, consecutive seeds: each run plays the same games, and a failure comes back at the
        // same place.
        const std::uint64_t seed = 0x6772756e64ULL + static_cast<std::uint64_t>(nummer);
        // Stops at the first failing game, as later ones would start from a board already in
        // doubt.
        ASSERT_TRUE(Partie(spiel, seed).Spielen(bilanz));
        spiel.Sekunden = nummer % 1000;  // the clock ran during the game
    }
    const double sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << kSpiele << " Spiele: " << bilanz.gewonnen << " gewonnen, " << bilanz.verloren
              << " verloren (Siege durch Entfernen " << bilanz.siegeDurchEntfernen
              << ", durch Kaskade " << bilanz.siegeDurchKaskade << "), " << bilanz.zuege
              << " Zuege, " << sekunden << " s\n";
    RecordProperty("gewonnen", static_cast<int>(bilanz.gewonnen));
    RecordProperty("verloren", static_cast<int>(bilanz.verloren));
    // Both endings must actually be exercised, or half of the checks never ran.
    EXPECT_GT(bilanz.gewonnen, kSpiele / 10);
    // With 100000 games more than 10000 must be lost, with 5000 more than 500.
    EXPECT_GT(bilanz.verloren, kSpiele / 10);
}

}  // namespace
