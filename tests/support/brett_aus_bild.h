#pragma once

#include <string>
#include <string_view>

#include "tspiel.h"

// Boards written as pictures: one text line per row, one character per column.
//
// BrettAusBild reads
//   .  covered cell without a mine      *  covered mine
//   f  flag on a cell without a mine    F  flag on a mine
//   o  open cell without a mine
// Blank lines around the picture and the indentation of every line are skipped, so a raw
// string literal may be indented with the code. Every non-mine gets its neighbour count;
// MinenZahl counts '*' and 'F', Treffer the 'F', MinenRest is MinenZahl minus all flags.
// Rows of unequal length, an unknown character or an empty picture throw
// std::invalid_argument.
TSpiel BrettAusBild(std::string_view bild);

// BildAusBrett writes every cell as
//   .  covered, no mine                 *  covered mine (9)
//   f  flag, no mine                    F  flag on a mine (9)
//   0..8  open count                    -  open, opened by the cascade (-1)
//   m  open mine (9)                    x  the mine the player opened (11)
//   !  wrong flag shown after a loss (12)
//   ?  anything the rules never produce (open and flagged, covered -1, Wert 10, ...)
// one line per row, each ended by '\n'. The covered and flag characters are those
// BrettAusBild reads, so an untouched board reads back as its own picture.
std::string BildAusBrett(const TSpiel& spiel);

// Every cell's Wert whether open or not: '-' for -1, the digit for 0..8, '*' for 9, 'x' for
// 11, '!' for 12, '?' for anything else; rows as in BildAusBrett. Shows the counts a deal
// wrote under covered cells.
std::string WerteAusBrett(const TSpiel& spiel);

// A picture in the form BildAusBrett writes it: indentation and surrounding blank lines
// dropped, each row ended by '\n'. For comparing a whole board with an indented literal.
std::string BildText(std::string_view bild);

// Mines among the eight neighbours; an opened mine (11) still counts, a wrong flag (12) not.
int NachbarMinen(const TSpiel& spiel, int spalte, int zeile);
