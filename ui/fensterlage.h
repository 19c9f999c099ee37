#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the window's outer corner goes on a screen whose free area is `frei`: at `wunsch`
// wherever the whole frame of size `rahmen` fits there. Otherwise, axis by axis, it moves
// just far enough to fit, or to the start of the free area on an axis too short for it, so
// that the caption and the close box stay on the screen.
QPoint FensterLage(QRect frei, QSize rahmen, QPoint wunsch);

// The same on the screen that shows `wunsch`, or the primary one, in its area free of panels.
QPoint FensterLageAmBildschirm(QSize rahmen, QPoint wunsch);
