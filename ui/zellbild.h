#pragma once

#include <QPixmap>
#include <QRect>

#include "zellansicht.h"

class Canvas;

// A picture from the resources, read in the format its name ends in; the window's design loads
// its pictures with it too. Qt would otherwise ask every image plugin whether it reads the
// format, loading all of them, and a decoder library with them, before the first frame.
QPixmap BildLaden(const char* pfad);

// The five cell pictures of the resources, read once.
struct TZellBilder {
    QPixmap Leer, Fahne, Mine, Bumms, Irrtum;

    static TZellBilder AusDenRessourcen();
};

// Draws a look into Rect, a cell of the grid, over the grid's aqua: a picture, silver for a cell
// the disclosure uncovered, a digit in its colour, or nothing for a cell opened in play.
void ZelleZeichnen(Canvas& canvas, QRect Rect, TAnsicht ansicht, const TZellBilder& bilder);
