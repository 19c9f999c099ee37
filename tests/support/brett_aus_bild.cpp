/*
 * Turns text pictures into boards and boards back into text, so that tests can write and compare
 * whole boards. Zeilen cuts and trims the text for both BrettAusBild and BildText. Reading takes
 * two passes, first the cells and then the neighbour counts from NachbarMinen. Writing goes
 * through Zeichen for a cell's full state or WertZeichen for its value alone. Text runs row by row
 * while Feld is indexed by column first, so the two indices swap on the way.
 */
#include "brett_aus_bild.h"

#include <stdexcept>
#include <vector>

namespace {

// '\r' is here so that a picture with CRLF line ends reads the same. Only the ends of a line are
// trimmed; a blank inside a row stays and BrettAusBild refuses it.
bool IstLeerzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The views point into the caller's text, which must outlive them.
std::vector<std::string_view> Zeilen(std::string_view bild) {
    std::vector<std::string_view> zeilen;
    std::size_t anfang = 0;
    // The <= lets the empty piece after a final '\n' through. For "ab\n" anfang goes 0, 3, 4:
    // "ab", then an empty line that is dropped below, then the end.
    while (anfang <= bild.size()) {
        std::size_t ende = bild.find('\n', anfang);
        if (ende == std::string_view::npos) {
            ende = bild.size();
        }
        std::string_view zeile = bild.substr(anfang, ende - anfang);
        while (!zeile.empty() && IstLeerzeichen(zeile.front())) {
            zeile.remove_prefix(1);
        }
        while (!zeile.empty() && IstLeerzeichen(zeile.back())) {
            zeile.remove_suffix(1);
        }
        zeilen.push_back(zeile);
        anfang = ende + 1;
    }
    // Only the blank lines around the picture go; one inside it is a row of width 0
    // and fails the width check.
    while (!zeilen.empty() && zeilen.front().empty()) {
        zeilen.erase(zeilen.begin());
    }
    while (!zeilen.empty() && zeilen.back().empty()) {
        zeilen.pop_back();
    }
    return zeilen;
}

bool IstMine(std::int32_t wert) {
    return wert == WertCode::Mine || wert == WertCode::Bumms;
}

char WertZeichen(std::int32_t wert) {
    switch (wert) {
        case WertCode::Kaskade:
            return '-';
        case WertCode::Mine:
            return '*';
        case WertCode::Bumms:
            return 'x';
        case WertCode::Irrtum:
            return '!';
        default:
            if (wert >= 0 && wert <= WertCode::MaxNachbarn) {
                return static_cast<char>('0' + wert);
            }
            return '?';
    }
}

char Zeichen(const TZelle& z) {
    const bool zahl = z.Wert >= 0 && z.Wert <= WertCode::MaxNachbarn;
    // This must come first, since the branches below each look at one flag only and would show
    // such a cell as normal.
    if (z.Offen && z.Markiert) {
        return '?';
    }
    if (z.Markiert) {
        return z.Wert == WertCode::Mine ? 'F' : (zahl ? 'f' : '?');
    }
    if (!z.Offen) {
        return z.Wert == WertCode::Mine ? '*' : (zahl ? '.' : '?');
    }
    // WertZeichen would give '*' for an open mine, which in this picture already means a covered
    // one.
    return z.Wert == WertCode::Mine ? 'm' : WertZeichen(z.Wert);
}

}  // namespace

TSpiel BrettAusBild(std::string_view bild) {
    const std::vector<std::string_view> zeilen = Zeilen(bild);
    if (zeilen.empty()) {
        throw std::invalid_argument("Bild ohne Zeilen");
    }
    // The blank outer lines are gone, so the first row has at least one cell.
    const std::size_t breite = zeilen.front().size();
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        if (zeilen[z].size() != breite) {
            throw std::invalid_argument("Zeile " + std::to_string(z) + " hat " +
                                        std::to_string(zeilen[z].size()) + " statt " +
                                        std::to_string(breite) + " Zellen");
        }
    }

    TSpiel spiel;
    // These are the highest indices, not counts: a picture of 4 by 3 cells gives 3 and 2.
    spiel.MaxSpalte = static_cast<int>(breite) - 1;
    spiel.MaxZeile = static_cast<int>(zeilen.size()) - 1;
    // '.' sets nothing below, so it relies on a default TZelle being covered, without a flag and
    // not a mine.
    spiel.Feld.assign(breite, std::vector<TZelle>(zeilen.size()));
    int fahnen = 0;
    for (int zeile = 0; zeile <= spiel.MaxZeile; ++zeile) {
        for (int spalte = 0; spalte <= spiel.MaxSpalte; ++spalte) {
            TZelle& zelle = spiel.Feld[spalte][zeile];
            const char c = zeilen[zeile][spalte];
            switch (c) {
                case '.':
                    break;
                case '*':
                    zelle.Wert = WertCode::Mine;
                    break;
                case 'f':
                    zelle.Markiert = true;
                    break;
                case 'F':
                    zelle.Wert = WertCode::Mine;
                    zelle.Markiert = true;
                    break;
                case 'o':
                    zelle.Offen = true;
                    break;
                default:
                    throw std::invalid_argument(std::string("unbekanntes Zeichen '") + c +
                                                "' in Zeile " + std::to_string(zeile) +
                                                ", Spalte " + std::to_string(spalte));
            }
            if (zelle.Wert == WertCode::Mine) {
                ++spiel.MinenZahl;
                spiel.Treffer += zelle.Markiert ? 1 : 0;
            }
            fahnen += zelle.Markiert ? 1 : 0;
        }
    }
    // The counts need every mine in place; during the first pass the cells to the right and below
    // are still unread. Counts written here run from 0 to 8 and so never pass for a mine.
    for (int zeile = 0; zeile <= spiel.MaxZeile; ++zeile) {
        for (int spalte = 0; spalte <= spiel.MaxSpalte; ++spalte) {
            TZelle& zelle = spiel.Feld[spalte][zeile];
            if (zelle.Wert != WertCode::Mine) {
                zelle.Wert = NachbarMinen(spiel, spalte, zeile);
            }
        }
    }
    // This goes negative when there are more flags than mines: "ff*" gives 1 - 2 = -1.
    spiel.MinenRest = spiel.MinenZahl - fahnen;
    return spiel;
}

std::string BildAusBrett(const TSpiel& spiel) {
    std::string bild;
    for (int zeile = 0; zeile <= spiel.MaxZeile; ++zeile) {
        for (int spalte = 0; spalte <= spiel.MaxSpalte; ++spalte) {
            bild += Zeichen(spiel.Zelle(spalte, zeile));
        }
        bild += '\n';
    }
    return bild;
}

std::string WerteAusBrett(const TSpiel& spiel) {
    std::string bild;
    for (int zeile = 0; zeile <= spiel.MaxZeile; ++zeile) {
        for (int spalte = 0; spalte <= spiel.MaxSpalte; ++spalte) {
            bild += WertZeichen(spiel.Zelle(spalte, zeile).Wert);
        }
        bild += '\n';
    }
    return bild;
}

// Neither width nor characters are checked, so expected pictures may hold digits, 'x' or '!',
// which BrettAusBild refuses.
std::string BildText(std::string_view bild) {
    std::string text;
    for (std::string_view zeile : Zeilen(bild)) {
        text.append(zeile);
        text += '\n';
    }
    return text;
}

int NachbarMinen(const TSpiel& spiel, int spalte, int zeile) {
    int minen = 0;
    for (int zz = zeile - 1; zz <= zeile + 1; ++zz) {
        for (int sp = spalte - 1; sp <= spalte + 1; ++sp) {
            const bool nachbar = (sp != spalte || zz != zeile) && sp >= 0 &&
                                 sp <= spiel.MaxSpalte && zz >= 0 && zz <= spiel.MaxZeile;
            // The range test has to come before Zelle is called: for the corner (0, 0) it leaves 3
            // of the 9 places.
            if (nachbar && IstMine(spiel.Zelle(sp, zz).Wert)) {
                ++minen;
            }
        }
    }
    return minen;
}
