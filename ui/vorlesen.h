#pragma once

#include <QPoint>
#include <QString>
#include <vector>

#include "tspiel.h"

// The board in words, as a screen reader speaks it: a cell's name, its neighbours, and where
// the next cell worth a look lies. None of it changes the game. Every cell argument must lie on
// the board; TSpiel throws otherwise.

// A cell's place, counted from 1 as people count, then what it shows: "Zeile 3, Spalte 5: 2".
QString ZellName(const TSpiel& spiel, int spalte, int zeile);

// The eight neighbours in one line, row above left to right, then left, right, then the row
// below; a place off the board is "Rand".
QString NachbarnZeile(const TSpiel& spiel, int spalte, int zeile);

// The neighbours line of a cell on either side of the edge between the covered and the open
// area, where a player's reasoning happens: a covered cell without a flag beside an open one,
// an open number beside a covered cell without a flag. Empty for every other cell.
QString RandNachbarn(const TSpiel& spiel, int spalte, int zeile);

// The neighbours line of an open number beside a covered cell without a flag, the cell a
// click result reads on; empty for every other cell.
QString ZahlNachbarn(const TSpiel& spiel, int spalte, int zeile);

// What the reader has heard of each cell's neighbours in one game: the line last spoken with
// the cell, so that a cell whose line reads differently now can be told from the rest.
class TNachbarnGehoert {
public:
    // A new game: nothing heard yet.
    void Vergessen() { zeilen_.clear(); }
    // The cell's neighbours line, as it reads now, was spoken.
    void Gehoert(const TSpiel& spiel, int spalte, int zeile);
    // Whether the cell's neighbours line reads other than when it was last spoken, or was never
    // spoken in this game.
    bool Geaendert(const TSpiel& spiel, int spalte, int zeile) const;

private:
    // In reading order; empty for a cell never heard, since a line is never empty.
    std::vector<QString> zeilen_;
};

// The next covered cell without a flag that borders an uncovered one, in reading order after
// (spalte, zeile) and round the board, backwards if asked; (-1, -1) where there is none.
// Given what the reader heard, only such a cell whose neighbours changed since counts.
QPoint NaechsteRandzelle(const TSpiel& spiel, int spalte, int zeile, bool rueckwaerts = false,
                         const TNachbarnGehoert* nurGeaenderte = nullptr);
