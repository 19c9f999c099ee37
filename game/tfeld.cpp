/*
 * Builds the exception for ZelleBei's failed bounds check.
 */
#include "tfeld.h"

#include <stdexcept>
#include <string>

void AusserhalbMelden(const TFeld& feld, int spalte, int zeile) {
    // An empty board has no front() to ask, so it reports 0 rows.
    const std::size_t zeilen = feld.empty() ? 0 : feld.front().size();
    throw std::out_of_range("Zelle (" + std::to_string(spalte) + ", " + std::to_string(zeile) +
                            ") liegt außerhalb des Feldes mit " + std::to_string(feld.size()) +
                            " Spalten und " + std::to_string(zeilen) + " Zeilen");
}
