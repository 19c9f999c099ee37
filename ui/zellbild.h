#pragma once

#include <QPixmap>
#include <QRect>

#include "zellansicht.h"

class Canvas;

// The five cell pictures of the resources, read once.
struct TZellBilder {
    QPixmap Leer, Fahne, Mine, Bumms, Irrtum;

    static TZellBilder AusDenRessourcen();
};

// Draws a look into Rect, a cell of the grid, over the grid's aqua: a picture, silver for a cell
// the disclosure uncovered, a digit in its colour, or nothing for a cell opened in play.
void ZelleZeichnen(Canvas& canvas, QRect Rect, TAnsicht ansicht, const TZellBilder& bilder);
