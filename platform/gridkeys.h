#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

class QKeyEvent;

// Where a key takes the reader's cell on a grid of `cells` columns and rows: the arrow keys and
// the digits as they lie on a keypad step (8, 2, 4 and 6 as the arrows, 7, 9, 1 and 3
// diagonally), Home and End go to the row's ends (with Ctrl to the grid's corners), Page Up and
// Page Down to the column's. A step that would leave the grid stays at `from`, a diagonal one
// too where only one of its directions is blocked. From no cell, (-1, -1), a key starts at the
// first. Nothing for any other key or on a grid without cells.
struct KeyMove {
    QPoint to;
    // Home, End, Page Up or Page Down: one that stays where it is has arrived, not hit the edge.
    bool jump = false;
};
std::optional<KeyMove> keyMove(const QKeyEvent& event, QPoint from, QSize cells);
