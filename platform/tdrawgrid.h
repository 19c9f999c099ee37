#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QTransform>
#include <functional>
#include <vector>

#include "canvas.h"
#include "cellpictures.h"
#include "gridgeometry.h"

struct CellState {
    bool selected = false;
    bool focused = false;  // the current cell of a grid that has the keyboard focus
};

// A grid of equal cells that the owner paints one by one. Cells lie as GridGeometry places them,
// inside a sunken two-pixel panel frame; the frame is not part of the grid's client area.
//
// Painting: a paint covers the region Qt asks for, as Qt's own widgets do. For every cell that
// meets it the grid fills the cell with its colour (or the highlight if selected), hands the
// draw-cell callback a canvas that paints straight onto the widget inside that cell, then
// draws a focus frame round the focused current cell; the grid lines and whatever lies beyond
// the cells are painted with them. The owner knows which cells changed and asks for those with
// repaintCells(). Qt paints every widget into the window's backing store and copies it to the
// screen in one go, so nothing flickers.
//
// Looks: an owner that can say what a cell looks like, as a number, promises that cells of one
// look draw the same. The grid then draws each look once for every fraction of a device pixel
// its cells start at (one at 100 % and 200 %, sixteen at 125 %), as a picture with its grid
// lines, and copies it at whole device pixels into every cell of that look that is not
// selected; for a selected cell and a negative look the callback draws the cell.
//
// Presses: a press inside the client area first takes the keyboard focus, makes the cell
// under a left press current, then calls the mouse-down callback with the position in client
// coordinates; the callback finds the pressed cell as the reader's cell, (-1, -1) for a press
// beside the cells. A press on the frame is no press on the grid. A disabled grid paints the
// same and takes no presses.
//
// The reader's cell: apart from the selection, which is what the grid shows, it keeps a cell
// that only assistive technology sees, as item views report their current index. A press on a
// cell, with any button, makes it that cell before the mouse-down callback runs and reports it
// after, so the reader hears the press's outcome; the arrow keys, the digits as they lie on a
// keypad (8, 2, 4 and 6 as the arrows, 7, 9, 1 and 3 diagonally), Home, End, Page Up and Page Down
// (Ctrl+Home and Ctrl+End for the corners) move it and report each cell reached, with the news the
// owner gives a cell a key reaches; a jump already at its end reports its cell as well, a step
// that would leave the grid emits edgeReached(), and Tab reports the cell again (gridkeys.h).
// Reports go out as the accessible focus, and only while the grid has the keyboard focus. Other
// keys go on to the parent. No key does anything else, and nothing of it is painted. The owner may
// give the reader's cell news (what the last press did, a help, what lies around it): the reader
// hears it after the cell's name, until the reader's cell moves on.
//
// Assistive technology: the grid tells what changed as Qt's item views do, through Qt's
// accessibility events for a table of its cells in reading order, one to a row: the cells the
// owner names and those whose news come or go as changed data, a new column or row count as a
// reset, the reader's cell as the focus on that row, and a cell reported again as its row
// replaced. Whatever answers for the grid there (tdrawgridaccessible.h) asks it only its public
// questions.
//
// A read-only grid takes keys but no presses, so a finished board can still be walked: a press
// only makes its cell the reader's, with the refused-press news, and reports it.
class TDrawGrid : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int colCount READ colCount WRITE setColCount)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int defaultColWidth READ defaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(int defaultRowHeight READ defaultRowHeight WRITE setDefaultRowHeight)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(QString refusedPressNews READ refusedPressNews WRITE setRefusedPressNews)

public:
    using DrawCell =
        std::function<void(Canvas& canvas, int col, int row, QRect rect, CellState state)>;
    using MouseDown =
        std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;
    using CellName = std::function<QString(int col, int row)>;
    using CellLook = std::function<int(int col, int row)>;

    static constexpr int GridLineWidth = GridGeometry::LineWidth;

    explicit TDrawGrid(QWidget* parent = nullptr);

    void setColCount(int count);
    int colCount() const { return geometry_.cols; }
    void setRowCount(int count);
    int rowCount() const { return geometry_.rows; }
    void setDefaultColWidth(int width);
    int defaultColWidth() const { return geometry_.cellSize.width(); }
    void setDefaultRowHeight(int height);
    int defaultRowHeight() const { return geometry_.cellSize.height(); }
    void setColor(QColor color);
    QColor color() const { return color_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }
    // What the reader hears after a cell's name when a read-only grid refuses a press on it.
    void setRefusedPressNews(const QString& news) { refusedPressNews_ = news; }
    QString refusedPressNews() const { return refusedPressNews_; }

    // Every cell with the lines between them and the frame round them; the line after the
    // last column and row would fall outside and is left out.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Setting the selection it already has repaints nothing.
    void setSelection(GridRect selection);
    GridRect selection() const { return selection_; }

    // The cell under a point in client coordinates, (-1, -1) off the cells or the client area.
    // A grid-line pixel belongs to the cell left of it or above it.
    QPoint cellAt(QPoint client) const;
    // A cell's rectangle in client coordinates.
    QRect cellRect(int col, int row) const;
    // A cell's place in reading order, row by row; the accessible table numbers its cells so.
    int cellIndex(int col, int row) const { return geometry_.index({col, row}); }
    // Repaints the cells given as (column, row), and nothing else, before returning.
    void repaintCells(const QList<QPoint>& cells);
    // The owner's word that these cells look and read differently now: they are repainted
    // before this returns, and assistive technology is told.
    void cellsChanged(const QList<QPoint>& cells);
    // The client area as a paint of every cell would show it now, at the grid's device pixel
    // ratio, for checking and measuring.
    QImage paintToImage();

    void setOnDrawCell(DrawCell callback) { onDrawCell_ = std::move(callback); }
    void setOnMouseDown(MouseDown callback) { onMouseDown_ = std::move(callback); }
    void setOnCellLook(CellLook callback);

    // Accessibility: what a screen reader calls a cell, as the owner puts it in words.
    void setOnCellName(CellName callback) { onCellName_ = std::move(callback); }
    QString cellName(int col, int row) const {
        return onCellName_ ? onCellName_(col, row) : QString();
    }
    // What the reader hears after a cell's name when a move key takes the reader there; empty
    // for nothing.
    void setOnArrivalNews(CellName callback) { onArrivalNews_ = std::move(callback); }
    // The reader's cell as (column, row), (-1, -1) before the first press or key.
    QPoint currentCell() const { return currentCell_; }
    // Moves the reader's cell, with news for it, and reports it while the grid has the keyboard
    // focus.
    void setCurrentCell(QPoint cell, const QString& news = {});
    // What the reader hears after the reader's cell's name until that cell moves on; empty
    // for nothing.
    void setCellNews(const QString& news);
    QString cellNews(int col, int row) const {
        return QPoint(col, row) == currentCell_ ? news_ : QString();
    }
    // Reports the reader's cell as the accessible focus, if there is one. A reader hears each
    // report, the same cell's again included.
    void reportCurrentCell();

signals:
    // A move key pressed at the edge that it would cross.
    void edgeReached();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What a paint takes once: the colours of a cell's background and text by its state, the
    // painter's device transform and the grid's font.
    struct PaintStyle {
        GridRect selection;
        bool focus = false;
        QRgb background, highlight, text, highlightedText;
        QTransform toDevice;
        QFont font;
    };

    PaintStyle paintStyle(const QPainter& painter) const;
    // The cells and whatever lies beyond them that meet `region`, in client coordinates. The
    // grid's colour fills the client where it is larger than its cells.
    void paintCells(QPainter& painter, const QRegion& region);
    // Copies the pictures of the cells in `region`; the cells that have none come back.
    std::vector<QPoint> copyPictures(QPainter& painter, const QRegion& region,
                                     const PaintStyle& style);
    // Copies a cell's picture, made first if need be, onto a painter that paints in device
    // pixels; false for a cell the callback draws.
    bool copyPicture(QPainter& painter, int col, int row, const PaintStyle& style);
    QPixmap paintPicture(int col, int row, QPointF phase, const PaintStyle& style);
    // The cell's background and focus frame with the draw-cell callback's drawing between.
    void drawCell(QPainter& painter, int col, int row, const PaintStyle& style);
    // Asks for a paint of the blocks of cells, lines between them included.
    void updateCells(GridRect cells, GridRect more = {});
    void press(QMouseEvent* event);
    // Sets the column or row count.
    void setCount(int& field, int count);
    void countChanged();
    void layoutChanged();
    // The reader's cell and its news as one change: a cell's object carries its news, so the
    // cells whose news comes or goes are told as changed.
    void moveReader(QPoint cell, const QString& news);
    // Tells assistive technology that the cells read differently now.
    void tellCells(const QList<QPoint>& cells);

    GridGeometry geometry_{5, 5, QSize(64, 24)};
    QColor color_ = Qt::white;
    GridRect selection_;
    QPoint currentCell_{-1, -1};
    QString news_;
    // The cell last reported to a reader, which it then holds.
    QPoint reportedCell_{-1, -1};
    bool readOnly_ = false;
    QString refusedPressNews_;
    // Focus came, and the reader's cell has not been reported since.
    bool reportDue_ = false;
    DrawCell onDrawCell_;
    MouseDown onMouseDown_;
    CellName onCellName_;
    CellName onArrivalNews_;
    CellLook onCellLook_;
    CellPictures pictures_;
};
