#include "gridgeometry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A run of cells in a row, grown down while the rows below have the same.
struct Run {
    int left, right, top, bottom;
};

// The cells on the grid in reading order, each once.
std::vector<QPoint> InReadingOrder(GridGeometry grid, const QList<QPoint>& cells) {
    std::vector<QPoint> sorted;
    sorted.reserve(static_cast<std::size_t>(cells.size()));
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(sorted),
                 [&](QPoint cell) { return grid.contains(cell); });
    std::sort(sorted.begin(), sorted.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

// The runs of one row, from `at` on; `at` ends past the row.
void RunsOfRow(std::vector<QPoint>::const_iterator& at, std::vector<QPoint>::const_iterator end,
               std::vector<Run>& runs) {
    runs.clear();
    const int row = at->y();
    for (; at != end && at->y() == row; ++at) {
        if (!runs.empty() && runs.back().right + 1 == at->x()) {
            runs.back().right = at->x();
        } else {
            runs.push_back({at->x(), at->x(), row, row});
        }
    }
}

}  // namespace

QSize GridGeometry::size() const {
    return {std::max(cols * pitch().width() - LineWidth, 0),
            std::max(rows * pitch().height() - LineWidth, 0)};
}

QPoint GridGeometry::cellAt(QPoint point) const {
    if (point.x() < 0 || point.y() < 0) {
        return {-1, -1};
    }
    const QSize step = pitch();
    const QPoint cell(point.x() / step.width(), point.y() / step.height());
    return contains(cell) ? cell : QPoint(-1, -1);
}

GridRect GridGeometry::cellsMeeting(QRect area) const {
    if (area.isEmpty() || area.right() < 0 || area.bottom() < 0 || cols == 0 || rows == 0) {
        return {};
    }
    const QSize step = pitch();
    const QPoint first(std::max(area.left(), 0) / step.width(),
                       std::max(area.top(), 0) / step.height());
    if (first.x() >= cols || first.y() >= rows) {
        return {};
    }
    return {first.x(), first.y(), std::min(area.right() / step.width(), cols - 1),
            std::min(area.bottom() / step.height(), rows - 1)};
}

QRegion GridGeometry::regionOf(GridRect cells) const {
    if (cells.left < 0 || cells.top < 0) {
        return {};
    }
    return cellRect(cells.left, cells.top) | cellRect(cells.right, cells.bottom);
}

// A paint clipped to a region of many rectangles takes every fill the slow way: BM_AllesAnders
// with one rectangle per cell takes some 410 instead of 85 us. The work goes with the cells that
// changed, not with the board: a flag's repaint, BM_Zug at 100 %, is 1.09 instead of 1.22 times
// the floor's cell.
QRegion GridGeometry::regionOfCells(const QList<QPoint>& cells) const {
    const std::vector<QPoint> changed = InReadingOrder(*this, cells);
    std::vector<Run> open;
    std::vector<Run> next;
    QRegion region;
    const auto close = [&](Run run) {
        region += regionOf({run.left, run.top, run.right, run.bottom});
    };
    for (auto at = changed.cbegin(); at != changed.cend();) {
        const int row = at->y();
        RunsOfRow(at, changed.cend(), next);
        for (const Run& run : open) {
            const auto same = std::find_if(next.begin(), next.end(), [&](Run below) {
                return run.bottom + 1 == row && below.left == run.left && below.right == run.right;
            });
            if (same != next.end()) {
                same->top = run.top;
            } else {
                close(run);
            }
        }
        std::swap(open, next);
    }
    std::for_each(open.begin(), open.end(), close);
    return region;
}
