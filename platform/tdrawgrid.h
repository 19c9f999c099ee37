#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <vector>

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
// cell size plus one grid line, inside a sunken two-pixel panel frame; the frame is not part
// of the grid's client area.
//
// Painting: for every cell the grid fills the cell with its colour (or the highlight if
// selected), hands the draw-cell callback a canvas for it, then draws a focus frame round the
// focused current cell; grid lines are what the cells leave of a block filled in the line
// colour. The canvas takes each cell's steps down as a drawing. Where the window's backing
// store already shows that very drawing, repaintNow() leaves the cell's pixels as they are:
// a move asks every cell for its drawing and writes only the few that changed. Qt paints every
// widget into that backing store and copies it to the screen in one go, so nothing flickers.
//
// Presses: a press inside the client area first takes the keyboard focus, makes the cell
// under a left press current, then calls the mouse-down callback with the position in client
// coordinates. A press on the frame is no press on the grid. A disabled grid paints the same
// and takes no presses.
class TDrawGrid : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int colCount READ colCount WRITE setColCount)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int defaultColWidth READ defaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(int defaultRowHeight READ defaultRowHeight WRITE setDefaultRowHeight)
    Q_PROPERTY(QColor color READ color WRITE setColor)

public:
    using DrawCell =
        std::function<void(Canvas& canvas, int col, int row, const QRect& rect, CellState state)>;
    using MouseDown =
        std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;
    using CellName = std::function<QString(int col, int row)>;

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

    // Every cell with the lines between them and the frame round them; the line after the
    // last column and row would fall outside and is left out.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Setting the selection it already has repaints nothing.
    void setSelection(const GridRect& selection);
    GridRect selection() const { return selection_; }

    // The cell under a point in client coordinates, (-1, -1) off the cells. A grid-line
    // pixel belongs to the cell left of it or above it.
    QPoint cellAt(QPoint client) const;
    // A cell's rectangle in client coordinates.
    QRect cellRect(int col, int row) const;
    // Paints every cell now, before returning; the frame, which no cell changes, is left alone.
    // Each cell's drawing is made anew; where the screen already shows that very drawing, the
    // pixels it would paint are there and are not written again.
    void repaintNow();
    // The client area as the next paint would show it, for checking and measuring.
    QImage paintToImage();

    void setOnDrawCell(DrawCell callback) { onDrawCell_ = std::move(callback); }
    void setOnMouseDown(MouseDown callback) { onMouseDown_ = std::move(callback); }

    // Accessibility: what a screen reader calls a cell, as the owner puts it in words. After
    // repaintNow() the grid tells assistive technology, while one is active, which cells now
    // read differently.
    void setOnCellName(CellName callback) { onCellName_ = std::move(callback); }
    QString cellName(int col, int row) const {
        return onCellName_ ? onCellName_(col, row) : QString();
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // What the backing store shows of a cell, as far as the grid knows it.
    struct ShownCell {
        CellDrawing drawing;
        bool known = false;
        bool spills = false;  // its paint reached outside the cell
    };
    // How a paint treats what the backing store already shows.
    enum class Shown {
        Ignore,  // paints somewhere else: an image, a grab
        Record,  // paints the screen because Qt asks: everything it is asked for
        Reuse,   // paints the screen on repaintNow(): only drawings the screen does not show
    };

    void paintEdge(QPainter& painter);
    void paintClient(QPainter& painter, const QRegion& region, Shown shown);
    void paintLines(QPainter& painter);
    void forgetShown();
    void press(QMouseEvent* event);
    void layoutChanged();

    int colCount_ = 5;
    int rowCount_ = 5;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    QColor color_ = Qt::white;
    GridRect selection_;
    TextCache textCache_;
    CellDrawing drawing_;
    std::vector<ShownCell> shown_;
    bool linesShown_ = false;
    const QPaintDevice* shownOn_ = nullptr;
    QSize shownSize_;
    bool reuseShown_ = false;
    bool spilled_ = false;
    DrawCell onDrawCell_;
    MouseDown onMouseDown_;
    CellName onCellName_;
};
