#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

#include "canvas.h"

// A block of cells from (left, top) to (right, bottom); all -1 when nothing is selected.
struct GridRect {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
    bool contains(int col, int row) const {
        return col >= left && col <= right && row >= top && row <= bottom;
    }
    bool operator==(const GridRect&) const = default;
};

struct CellState {
    bool selected = false;
    bool focused = false;  // the current cell of a grid that has the keyboard focus
};

// A grid of equal cells that the owner paints one by one. Cells are laid out at a pitch of
// cell size plus one grid line, inside a sunken two-pixel frame. For every cell the grid fills
// the cell with its colour (or the highlight if selected), calls the draw-cell callback, then
// draws a focus frame round the focused current cell. A press first takes the keyboard focus,
// makes the cell under a left press current, then calls the mouse-down callback with the
// position in client coordinates (inside the frame). A disabled grid paints the same and
// takes no presses. Painting is double buffered: Qt paints every widget into its window's
// off-screen backing store, pre-filled here with the grid's colour, and copies it to the screen
// in one go, so the full repaint after every move does not flicker.
class TDrawGrid : public QWidget {
    Q_OBJECT

public:
    using DrawCell = std::function<void(int col, int row, const QRect& rect, CellState state)>;
    using MouseDown =
        std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;

    static constexpr int FrameWidth = 2;
    static constexpr int GridLineWidth = 1;

    explicit TDrawGrid(QWidget* parent = nullptr);

    void setColCount(int count);
    int colCount() const { return colCount_; }
    void setRowCount(int count);
    int rowCount() const { return rowCount_; }
    void setDefaultColWidth(int width);
    int defaultColWidth() const { return colWidth_; }
    void setDefaultRowHeight(int height);
    int defaultRowHeight() const { return rowHeight_; }
    void setColor(QColor color);
    QColor color() const { return color_; }

    // Setting the selection it already has repaints nothing.
    void setSelection(const GridRect& selection);
    GridRect selection() const { return selection_; }

    // The cell under a point in client coordinates, (-1, -1) off the cells. A grid-line
    // pixel belongs to the cell left of it or above it.
    QPoint cellAt(QPoint client) const;
    QRect cellRect(int col, int row) const;
    // Paints every cell now, before returning.
    void repaintNow() { repaint(); }
    // The client area as the next paint would show it, for checking and measuring.
    QImage paintToImage();

    Canvas& canvas() { return canvas_; }
    void setOnDrawCell(DrawCell callback) { onDrawCell_ = std::move(callback); }
    void setOnMouseDown(MouseDown callback) { onMouseDown_ = std::move(callback); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QSize clientSize() const;
    void paintClient(QPainter& painter);
    void paintCell(QPainter& painter, int col, int row, const GridRect& selection);
    void paintGridLines(QPainter& painter);
    void paintFrame(QPainter& painter);
    void press(QMouseEvent* event);

    int colCount_ = 5;
    int rowCount_ = 5;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    QColor color_ = Qt::white;
    GridRect selection_;
    Canvas canvas_;
    DrawCell onDrawCell_;
    MouseDown onMouseDown_;
};
