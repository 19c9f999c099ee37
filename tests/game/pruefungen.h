#pragma once

#include <gtest/gtest.h>

#include "brett_aus_bild.h"
#include "spielstand.h"
#include "tspiel.h"

// A fresh deal: the configured number of mines, every other cell holding its count,
// nothing open or flagged.
inline ::testing::AssertionResult FrischGegeben(const TSpiel& spiel) {
    int minen = 0;
    for (int zeile = 0; zeile <= spiel.MaxZeile; ++zeile) {
        for (int spalte = 0; spalte <= spiel.MaxSpalte; ++spalte) {
            const TZelle& z = spiel.Zelle(spalte, zeile);
            if (z.Offen || z.Markiert) {
                return ::testing::AssertionFailure()
                       << "(" << spalte << ", " << zeile << ") offen oder markiert";
            }
            if (z.Wert == WertCode::Mine) {
                ++minen;
            } else if (z.Wert != NachbarMinen(spiel, spalte, zeile)) {
                return ::testing::AssertionFailure()
                       << "(" << spalte << ", " << zeile << ") hat Wert " << z.Wert << " statt "
                       << NachbarMinen(spiel, spalte, zeile);
            }
        }
    }
    if (minen != spiel.MinenZahl) {
        return ::testing::AssertionFailure() << minen << " Minen statt " << spiel.MinenZahl;
    }
    return ::testing::AssertionSuccess();
}

// A board whose cascade from (0, 0) crosses from the left region to the right one only
// through the diagonal step from (2, 3) to (3, 4), and leaves (8, 6), (9, 6), (7, 7), (8, 7)
// and the empty (9, 7) covered behind numbers.
inline constexpr const char* kKaskadenBrett = R"(
    ....*.....
    ....*.....
    ....*.....
    ..........
    ..........
    **......**
    .......*..
    ......*...
)";
