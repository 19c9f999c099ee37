#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

// A block of cells from (left, top) to (right, bottom); all -1 when nothing is selected.
struct GridRect {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
    bool contains(int col, int row) const {
        return col >= left && col <= right && row >= top && row <= bottom;
    }
    friend bool operator==(GridRect, GridRect) = default;
};

// Where a grid's cells lie in its client area: equal cells at a pitch of the cell size plus one
// grid line, the line right of and below each cell, none along the left and top edges. Every
// other place the grid works out, painting, pressing and reading, comes from here.
struct GridGeometry {
    static constexpr int LineWidth = 1;

    int cols = 0;
    int rows = 0;
    QSize cellSize;

    QSize pitch() const { return cellSize + QSize(LineWidth, LineWidth); }
    // Every cell with the lines between them; the line after the last column and row is left
    // out.
    QSize size() const;
    QRect cellRect(int col, int row) const {
        const QSize step = pitch();
        return {QPoint(col * step.width(), row * step.height()), cellSize};
    }
    // A cell and the grid lines right of and below it.
    QRect pitchRect(int col, int row) const { return {cellRect(col, row).topLeft(), pitch()}; }
    // The cell under a point, (-1, -1) off the cells; a grid-line pixel belongs to the cell
    // left of it or above it.
    QPoint cellAt(QPoint point) const;
    bool contains(QPoint cell) const {
        return cell.x() >= 0 && cell.y() >= 0 && cell.x() < cols && cell.y() < rows;
    }
    // A cell's place in reading order, row by row.
    int index(QPoint cell) const { return cell.y() * cols + cell.x(); }
    // The cells that meet a rectangle, as a block; an empty one where it meets none.
    GridRect cellsMeeting(QRect area) const;
    // The area of a block of cells, the lines between them included.
    QRegion regionOf(GridRect cells) const;
    // Each cell's rectangle, where two neighbours in the list take the grid line between them
    // along, so that a block of them is one rectangle; cells off the grid are left out.
    QRegion regionOfCells(const QList<QPoint>& cells) const;
};
