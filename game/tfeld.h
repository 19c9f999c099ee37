#pragma once

#include <cstddef>
#include <vector>

#include "tzelle.h"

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
