#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "tzelle.h"
#include "zufall.h"

// The board: columns of rows, always addressed Feld[column][row] from the top-left cell.
using TFeld = std::vector<std::vector<TZelle>>;

[[noreturn]] void AusserhalbMelden(const TFeld& feld, int spalte, int zeile);

// Bounds-checked access; throws std::out_of_range naming the cell and the board's size.
inline TZelle& ZelleBei(TFeld& feld, int spalte, int zeile) {
    if (spalte < 0 || zeile < 0 || static_cast<std::size_t>(spalte) >= feld.size() ||
        static_cast<std::size_t>(zeile) >= feld[spalte].size()) {
        AusserhalbMelden(feld, spalte, zeile);
    }
    return feld[spalte][zeile];
}

inline const TZelle& ZelleBei(const TFeld& feld, int spalte, int zeile) {
    return ZelleBei(const_cast<TFeld&>(feld), spalte, zeile);
}

enum class Zug { Ignoriert, Erledigt };

// Everything a move asks of the window, so the window acts on this alone; the rules never
// touch a widget.
struct TZugErgebnis {
    Zug Ausgang = Zug::Erledigt;
    bool MinenTextNeu = false;  // the mine counter text must be rewritten from MinenRest
    bool Gewonnen = false;
    bool Verloren = false;  // this move opened a mine
};

// The state of one game and the rules of play. The window owns one for its whole life:
// BrettEinrichten() once, then NeuesSpiel() for every game, then moves until one reports a
// loss or a win and the window calls VerlustZeigen() or SiegZeigen().
// Every cell argument must lie on the board (0 <= spalte <= MaxSpalte, 0 <= zeile <= MaxZeile);
// anything else throws std::out_of_range, and a counter that would overflow throws
// std::overflow_error.
class TSpiel {
public:
    static constexpr int Spalten = 16;
    static constexpr int Zeilen = 16;
    static constexpr int Minen = 40;

    TFeld Feld;
    int MinenZahl = 0;
    int MaxZeile = -1;   // highest row index, not the count
    int MaxSpalte = -1;  // highest column index, not the count
    int Treffer = 0;     // flags standing on mines
    int MinenRest = 0;   // mines minus flags planted
    int Sekunden = 0;
    bool Verloren = false;

    // The one board configuration: 16 x 16 cells, 40 mines, Feld allocated.
    void BrettEinrichten();
    // Clears every cell and lays MinenZahl mines with their neighbour counts.
    void NeuesFeld(RandomSource& zufall);
    // A fresh deal with the counters back at their start.
    void NeuesSpiel(RandomSource& zufall);

    // Left or middle button. Ignored on a flag; opening a mine also sets the game's Verloren.
    TZugErgebnis ZelleOeffnen(int spalte, int zeile);
    // Right button. Ignored on an open cell without a mine.
    TZugErgebnis FahneWechseln(int spalte, int zeile);
    void SiegZeigen();
    void VerlustZeigen();
    // One clock tick: 1 .. 999, then 0 again.
    void SekundeZaehlen();

    bool IstGewonnen() const { return Treffer == MinenZahl && MinenRest == 0; }
    TZelle& Zelle(int spalte, int zeile) { return ZelleBei(Feld, spalte, zeile); }
    const TZelle& Zelle(int spalte, int zeile) const { return ZelleBei(Feld, spalte, zeile); }

private:
    // Counter arithmetic that never wraps: an overflow throws std::overflow_error naming the
    // counter and both operands.
    static int ZaehlerPlus(int wert, int schritt, std::string_view name);
    void MineLegen(RandomSource& zufall);
    void NachbarnAufdecken(int spalte, int zeile, TZugErgebnis& ergebnis);
    void FahneZurueckgeben(TZelle& zelle, TZugErgebnis& ergebnis);
    // The 3 x 3 block round a cell, cut at the board's edges.
    struct TBlock {
        int links, oben, rechts, unten;
    };
    TBlock BlockUm(int spalte, int zeile) const {
        return {std::max(spalte - 1, 0), std::max(zeile - 1, 0), std::min(spalte + 1, MaxSpalte),
                std::min(zeile + 1, MaxZeile)};
    }
    bool MinenTextGilt() const { return MinenRest >= 0 && MinenRest <= MinenZahl; }
};
