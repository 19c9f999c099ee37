/*
 * Sets up the board, deals the mines and runs the clock of one game. BrettEinrichten has to come
 * first, since a deal takes its dimensions and mine count from the fields set there. Neighbour
 * counts grow as each mine is laid, so no counting pass follows the deal.
 */
#include "tspiel.h"

#include <stdexcept>
#include <string>

void AusserhalbMelden(const TFeld& feld, int spalte, int zeile) {
    // The outer vector holds columns, so the row count is the length of the first one; an empty
    // board has none to ask.
    const std::size_t zeilen = feld.empty() ? 0 : feld.front().size();
    throw std::out_of_range("Zelle (" + std::to_string(spalte) + ", " + std::to_string(zeile) +
                            ") liegt außerhalb des Feldes mit " + std::to_string(feld.size()) +
                            " Spalten und " + std::to_string(zeilen) + " Zeilen");
}

int TSpiel::ZaehlerPlus(int wert, int schritt, std::string_view name) {
    int summe = 0;
    if (__builtin_add_overflow(wert, schritt, &summe)) {
        throw std::overflow_error("Zählerüberlauf: " + std::string(name) + " " +
                                  std::to_string(wert) + " + " + std::to_string(schritt));
    }
    return summe;
}

void TSpiel::BrettEinrichten() {
    Treffer = 0;
    MaxZeile = Zeilen - 1;
    MaxSpalte = Spalten - 1;
    MinenZahl = Minen;
    Feld.assign(MaxSpalte + 1, std::vector<TZelle>(MaxZeile + 1));
}

void TSpiel::NeuesFeld(RandomSource& zufall) {
    // Dealing draws until it finds a free cell, so more mines than cells would never end.
    const long long zellen = static_cast<long long>(MaxSpalte + 1) * (MaxZeile + 1);
    // Checked before anything changes, so a refused deal leaves the old board standing. A full
    // board, 256 mines on 256 cells, is still accepted.
    if (MinenZahl < 0 || MinenZahl > zellen) {
        throw std::invalid_argument(std::to_string(MinenZahl) + " Minen passen nicht auf " +
                                    std::to_string(zellen) + " Zellen");
    }
    Verloren = false;
    // Codes left from the last game, such as 11 or 12, would pass for mines in MineLegen's search.
    for (int zeile = 0; zeile <= MaxZeile; ++zeile) {
        for (int spalte = 0; spalte <= MaxSpalte; ++spalte) {
            Zelle(spalte, zeile) = TZelle{};
        }
    }
    for (int i = 0; i < MinenZahl; ++i) {
        MineLegen(zufall);
    }
}

void TSpiel::MineLegen(RandomSource& zufall) {
    int spalte = 0;
    int zeile = 0;
    do {
        // Column before row: a scripted source depends on this order.
        spalte = zufall.below(MaxSpalte + 1);
        zeile = zufall.below(MaxZeile + 1);
    } while (Zelle(spalte, zeile).Wert >= WertCode::Mine);

    Zelle(spalte, zeile).Wert = WertCode::Mine;
    // The 3 x 3 block, cut at the board's edges, includes the new mine itself; the test
    // for < 9 leaves it and every neighbouring mine alone.
    const TBlock block = BlockUm(spalte, zeile);
    for (int zz = block.oben; zz <= block.unten; ++zz) {
        for (int sp = block.links; sp <= block.rechts; ++sp) {
            TZelle& nachbar = Zelle(sp, zz);
            // With at most eight neighbours, a count never climbs to 9 and turns into a mine.
            if (nachbar.Wert < WertCode::Mine) {
                nachbar.Wert += 1;
            }
        }
    }
}

void TSpiel::NeuesSpiel(RandomSource& zufall) {
    NeuesFeld(zufall);
    // Reset only after the deal, which may throw.
    Treffer = 0;
    MinenRest = MinenZahl;
    Sekunden = 0;
}

void TSpiel::SekundeZaehlen() {
    Sekunden = ZaehlerPlus(Sekunden, 1, "Sekunden");
    if (Sekunden >= 1000) {
        Sekunden = 0;
    }
}
