#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "brett_aus_bild.h"
#include "tspiel.h"

// Everything a move may change, so "nothing changed" is one comparison.
struct Stand {
    std::string bild;
    std::string werte;
    int treffer = 0;
    int rest = 0;
    int sekunden = 0;
    bool verloren = false;

    bool operator==(const Stand&) const = default;
};

inline Stand StandVon(const TSpiel& spiel) {
    return {BildAusBrett(spiel), WerteAusBrett(spiel), spiel.Treffer,
            spiel.MinenRest,     spiel.Sekunden,       spiel.Verloren};
}

inline std::ostream& operator<<(std::ostream& os, const Stand& s) {
    return os << "Treffer " << s.treffer << ", MinenRest " << s.rest << ", Sekunden " << s.sekunden
              << ", Verloren " << s.verloren << "\n"
              << s.bild << s.werte;
}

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
