/*
 * Takes a game's state as a plain value that can be compared with == and printed.
 */
#pragma once

#include <ostream>
#include <string>

#include "brett_aus_bild.h"
#include "tspiel.h"

// Everything a move may change in the game, so "nothing changed" is one comparison.
struct Spielstand {
    std::string bild;
    // Needed beside bild, which shows '.' for a covered cell whatever its count.
    std::string werte;
    int treffer = 0;
    int rest = 0;
    int sekunden = 0;
    bool verloren = false;

    bool operator==(const Spielstand&) const = default;
};

inline Spielstand SpielstandVon(const TSpiel& spiel) {
    // Filled by position, so this order must follow the fields; swapped int counters would still
    // compile.
    return {BildAusBrett(spiel), WerteAusBrett(spiel), spiel.Treffer,
            spiel.MinenRest,     spiel.Sekunden,       spiel.Verloren};
}

inline std::ostream& operator<<(std::ostream& os, const Spielstand& s) {
    return os << "Treffer " << s.treffer << ", MinenRest " << s.rest << ", Sekunden " << s.sekunden
              << ", Verloren " << s.verloren << "\n"
              << s.bild << s.werte;
}
