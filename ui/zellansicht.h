#pragma once

#include <cstdint>

#include "tzelle.h"

// What a cell shows the player. The drawing of a cell and its name for a screen reader are
// both made from this, and the window compares it with what it showed last to find the cells
// a move changed.
enum class TAnsicht : std::uint8_t {
    Verdeckt,
    Fahne,
    Leer,     // uncovered empty by the disclosure: silver
    Kaskade,  // opened empty in play: the grid's aqua
    Mine,
    Bumms,
    Irrtum,
    Ziffer1,
    Ziffer2,
    Ziffer3,
    Ziffer4,
    Ziffer5,
    Ziffer6,
    Ziffer7,
    Ziffer8,
};

// The open state wins over the flag. A value with no look of its own shows as an empty cell
// opened in play. Inline: the window asks it of every cell after every move (bench_neuzeichnen
// BM_Zug at 100 %: 1.22 instead of 1.31 × the floor's one cell).
inline TAnsicht ZellAnsicht(TZelle zelle) {
    if (!zelle.Offen) {
        return zelle.Markiert ? TAnsicht::Fahne : TAnsicht::Verdeckt;
    }
    switch (zelle.Wert) {
        case WertCode::Leer:
            return TAnsicht::Leer;
        case WertCode::Mine:
            return TAnsicht::Mine;
        case WertCode::Bumms:
            return TAnsicht::Bumms;
        case WertCode::Irrtum:
            return TAnsicht::Irrtum;
        default:
            if (zelle.Wert >= 1 && zelle.Wert <= WertCode::MaxNachbarn) {
                return static_cast<TAnsicht>(static_cast<int>(TAnsicht::Ziffer1) + zelle.Wert - 1);
            }
            return TAnsicht::Kaskade;
    }
}

// The neighbour count a digit shows, 0 for any other look.
constexpr int Ziffer(TAnsicht ansicht) {
    return ansicht >= TAnsicht::Ziffer1
               ? static_cast<int>(ansicht) - static_cast<int>(TAnsicht::Ziffer1) + 1
               : 0;
}
