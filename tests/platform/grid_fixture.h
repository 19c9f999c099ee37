#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <functional>

#include "tdrawgrid.h"

// A cell's drawing, as a callback makes it on the canvas.
using Zeichnung = std::function<void(Canvas& canvas, const QRect& rect)>;

// Cells of 30 x 30 pixels on the aqua of the board, in a face every test machine has, with
// the classic navy highlight and never the focus.
void WieDasBrett(TDrawGrid& gitter, int spalten, int zeilen);

// Every cell of a grid, as repaintCells() takes them.
QList<QPoint> AlleZellen(const TDrawGrid& gitter);

// What the screen shows of a shown top-level widget, in device pixels, as RGB32.
QImage Bildschirm(QWidget& fenster);
// The same after Qt has painted the whole window and each widget in it anew: a window's own
// repaint leaves its children's pixels as they are.
QImage GanzNeuGemalt(QWidget& fenster);

// Runs what is queued, paints included.
void Abarbeiten();
