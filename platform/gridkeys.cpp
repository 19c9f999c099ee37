/*
 * Turns a key press into a target cell without keeping any state: the start cell is normalised
 * first, then the jump keys are tried, then the table of single steps. Jumps land inside the grid
 * by construction, while steps are checked against its last cell.
 */
#include "gridkeys.h"

#include <QKeyEvent>

namespace {

struct Step {
    int key;
    int dx, dy;
};

// The digits lie as on a keypad, so the corner ones step diagonally.
constexpr Step Steps[] = {
    {Qt::Key_Left, -1, 0}, {Qt::Key_4, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_6, 1, 0},
    {Qt::Key_Up, 0, -1},   {Qt::Key_8, 0, -1}, {Qt::Key_Down, 0, 1},  {Qt::Key_2, 0, 1},
    {Qt::Key_7, -1, -1},   {Qt::Key_9, 1, -1}, {Qt::Key_1, -1, 1},    {Qt::Key_3, 1, 1},
};

std::optional<QPoint> Jump(const QKeyEvent& event, QPoint from, QPoint last) {
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
        case Qt::Key_Home:
            return QPoint(0, ctrl ? 0 : from.y());
        case Qt::Key_End:
            return QPoint(last.x(), ctrl ? last.y() : from.y());
        case Qt::Key_PageUp:
            return QPoint(from.x(), 0);
        case Qt::Key_PageDown:
            return QPoint(from.x(), last.y());
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<KeyMove> keyMove(const QKeyEvent& event, QPoint from, QSize cells) {
    if (cells.isEmpty()) {
        return std::nullopt;
    }
    // Without this, Home would keep row -1. The key still acts from the first cell, so Right goes
    // to (1, 0), not (0, 0).
    if (from.x() < 0) {
        from = {0, 0};
    }
    const QPoint last(cells.width() - 1, cells.height() - 1);
    if (const std::optional<QPoint> to = Jump(event, from, last)) {
        return KeyMove{*to, true};
    }
    for (const Step& step : Steps) {
        if (step.key == event.key()) {
            // The reader is to hear the edge, not a step it did not ask for.
            const QPoint to = from + QPoint(step.dx, step.dy);
            // On a 9 by 9 grid, 9 pressed at (8, 4) aims at (9, 3), so the result is (8, 4) again.
            const bool inside =
                to.x() >= 0 && to.y() >= 0 && to.x() <= last.x() && to.y() <= last.y();
            return KeyMove{inside ? to : from, false};
        }
    }
    return std::nullopt;
}
