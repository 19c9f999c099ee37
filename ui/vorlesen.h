#pragma once

#include <QPoint>
#include <QString>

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

// The next covered cell without a flag that borders an uncovered one, in reading order after
// (spalte, zeile) and round the board, backwards if asked; (-1, -1) where there is none.
QPoint NaechsteRandzelle(const TSpiel& spiel, int spalte, int zeile, bool rueckwaerts = false);
