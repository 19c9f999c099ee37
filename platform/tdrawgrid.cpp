#include "tdrawgrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <utility>

#include "celldrawing.h"
#include "tdrawgridaccessible.h"
#include "textcache.h"

namespace {

const QColor GridLineColor(192, 192, 192);

// The classic sunken client edge, which the panel frame draws from these roles: shadow and
// dark shadow outside-in at the top and left, highlight and light face at the bottom and right.
QPalette ClassicEdge(QPalette palette) {
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    palette.setColor(QPalette::Light, QColor(255, 255, 255));
    palette.setColor(QPalette::Midlight, QColor(212, 208, 200));
    return palette;
}

}  // namespace

// What the grid last painted: every cell's drawing with what it reaches, in reading order.
struct TDrawGrid::Painted {
    struct Cell {
        CellDrawing drawing;
        QRect reach;
    };
    std::vector<Cell> cells;
    CellDrawing next;  // the drawing a callback makes, before it is compared
    Canvas canvas;
    TextCache texts;
    // Set while repaintNow() paints what it has just recorded.
    bool justRecorded = false;
};

TDrawGrid::TDrawGrid(QWidget* parent) : QFrame(parent), painted_(std::make_unique<Painted>()) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setPalette(ClassicEdge(palette()));
    // Tab reaches the board, so that a screen reader's user can walk it.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    TDrawGridAccessible::install();
}

TDrawGrid::~TDrawGrid() = default;

void TDrawGrid::setColCount(int count) {
    colCount_ = std::max(count, 0);
    forgetCurrentCellOutside();
    layoutChanged();
}

void TDrawGrid::setRowCount(int count) {
    rowCount_ = std::max(count, 0);
    forgetCurrentCellOutside();
    layoutChanged();
}

void TDrawGrid::forgetCurrentCellOutside() {
    if (currentCell_.x() >= colCount_ || currentCell_.y() >= rowCount_) {
        currentCell_ = {-1, -1};
    }
}

void TDrawGrid::setDefaultColWidth(int width) {
    colWidth_ = std::max(width, 1);
    layoutChanged();
}

void TDrawGrid::setDefaultRowHeight(int height) {
    rowHeight_ = std::max(height, 1);
    layoutChanged();
}

void TDrawGrid::layoutChanged() {
    forgetPainted();
    updateGeometry();
    update();
}

void TDrawGrid::setColor(QColor color) {
    color_ = color;
    update();
}

void TDrawGrid::forgetPainted() {
    painted_->cells.assign(
        static_cast<std::size_t>(colCount_) * static_cast<std::size_t>(rowCount_), {});
}

QSize TDrawGrid::sizeHint() const {
    const int width = std::max(colCount_ * (colWidth_ + GridLineWidth) - GridLineWidth, 0);
    const int height = std::max(rowCount_ * (rowHeight_ + GridLineWidth) - GridLineWidth, 0);
    return QSize(width, height) + QSize(2 * frameWidth(), 2 * frameWidth());
}

void TDrawGrid::setSelection(const GridRect& selection) {
    if (selection == selection_) {
        return;
    }
    const QRegion before = regionOf(selection_);
    selection_ = selection;
    update(before + regionOf(selection_));
}

// The widget area of a block of cells, lines between them included.
QRegion TDrawGrid::regionOf(const GridRect& cells) const {
    if (cells.left < 0 || cells.top < 0) {
        return {};
    }
    const QRect block = cellRect(cells.left, cells.top) | cellRect(cells.right, cells.bottom);
    return QRegion(block.translated(contentsRect().topLeft())) & contentsRect();
}

void TDrawGrid::focusInEvent(QFocusEvent*) {
    update(regionOf({selection_.left, selection_.top, selection_.left, selection_.top}));
    // Qt reports the grid itself as focused once this returns; the reader's cell comes after,
    // or the reader would stay on the table.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus()) {
                reportCurrentCell();
            }
        },
        Qt::QueuedConnection);
}

void TDrawGrid::focusOutEvent(QFocusEvent*) {
    update(regionOf({selection_.left, selection_.top, selection_.left, selection_.top}));
}

// A font or a screen of another pixel ratio changes the pixels of every text.
void TDrawGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        forgetTexts();
    }
    QFrame::changeEvent(event);
}

bool TDrawGrid::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal) {
        forgetTexts();
    }
    return QFrame::event(event);
}

void TDrawGrid::forgetTexts() {
    painted_->texts.clear();
    forgetPainted();
    update();
}

QPoint TDrawGrid::cellAt(QPoint client) const {
    const int col = client.x() < 0 ? -1 : client.x() / (colWidth_ + GridLineWidth);
    const int row = client.y() < 0 ? -1 : client.y() / (rowHeight_ + GridLineWidth);
    const QSize size = contentsRect().size();
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_ || client.x() >= size.width() ||
        client.y() >= size.height()) {
        return {-1, -1};
    }
    return {col, row};
}

QRect TDrawGrid::cellRect(int col, int row) const {
    return {col * (colWidth_ + GridLineWidth), row * (rowHeight_ + GridLineWidth), colWidth_,
            rowHeight_};
}

QImage TDrawGrid::paintToImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize size = contentsRect().size();
    QImage image(qCeil(size.width() * ratio), qCeil(size.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintLines(painter, QRect(QPoint(0, 0), size));
    Painted& painted = *painted_;
    Canvas& canvas = painted.canvas;
    canvas.beginPaint(font());
    const CellLooks looks = cellLooks();
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            recordCell(canvas, col, row, looks);
            painted.next.paint(painter, painted.texts, ratio);
        }
    }
    return image;
}

void TDrawGrid::repaintNow() {
    const QRegion changed = recordCells();
    if (!changed.isEmpty()) {
        painted_->justRecorded = true;
        repaint(changed.translated(contentsRect().topLeft()) & contentsRect());
        painted_->justRecorded = false;
    }
    // A paint Qt asked for in between may have recorded the change already; what a reader is
    // told follows the cells' names, not the pixels.
    TDrawGridAccessible::announceChanges(*this);
}

QRegion TDrawGrid::recordCells() {
    Painted& painted = *painted_;
    if (painted.cells.size() !=
        static_cast<std::size_t>(colCount_) * static_cast<std::size_t>(rowCount_)) {
        forgetPainted();
    }
    Canvas& canvas = painted.canvas;
    canvas.beginPaint(font());
    const qreal ratio = devicePixelRatioF();
    const CellLooks looks = cellLooks();
    QRegion changed;
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            recordCell(canvas, col, row, looks);
            Painted::Cell& cell = painted.cells[static_cast<std::size_t>(row * colCount_ + col)];
            if (painted.next == cell.drawing) {
                continue;
            }
            const QRect reach = painted.next.reach(painted.texts, ratio);
            changed += cell.reach | reach;
            std::swap(cell.drawing, painted.next);
            cell.reach = reach;
        }
    }
    return changed;
}

// The selection as it stood when the paint began decides the highlight, even if a callback
// changes it on the way.
TDrawGrid::CellLooks TDrawGrid::cellLooks() const {
    const QPalette& colors = palette();
    return {.selection = selection_,
            .focus = hasFocus(),
            .background = color_.rgba(),
            .highlight = colors.color(QPalette::Highlight).rgba(),
            .text = colors.color(QPalette::WindowText).rgba(),
            .highlightedText = colors.color(QPalette::HighlightedText).rgba()};
}

void TDrawGrid::recordCell(Canvas& canvas, int col, int row, const CellLooks& looks) {
    const QRect rect = cellRect(col, row);
    CellState state;
    state.focused =
        looks.focus && QPoint(col, row) == QPoint(looks.selection.left, looks.selection.top);
    state.selected = looks.selection.contains(col, row);
    const bool highlighted = state.selected && !state.focused;
    canvas.beginCell(painted_->next, rect, highlighted ? looks.highlight : looks.background,
                     highlighted ? looks.highlightedText : looks.text, state.focused);
    if (onDrawCell_) {
        onDrawCell_(canvas, col, row, rect, state);
    }
}

void TDrawGrid::paintEvent(QPaintEvent* event) {
    const QPoint origin = contentsRect().topLeft();
    if (!painted_->justRecorded) {
        // Qt's own paint shows the cells as they are now; a change it finds beyond the region
        // it was asked for is painted next.
        const QRegion rest = recordCells().translated(origin) - event->region();
        if (!rest.isEmpty()) {
            update(rest & contentsRect());
        }
    }
    QPainter painter(this);
    painter.translate(origin);
    paintCells(painter, event->region().translated(-origin));
    // The edge comes last, so that nothing drawn in a cell can reach into it; a repaint of the
    // cells alone leaves it out.
    if (!contentsRect().contains(event->rect())) {
        painter.resetTransform();
        paintEdge(painter);
    }
}

void TDrawGrid::paintCells(QPainter& painter, const QRegion& region) {
    const QRect client(QPoint(0, 0), contentsRect().size());
    paintLines(painter, region.boundingRect() & client);
    const bool whole = (QRegion(client) - region).isEmpty();
    const qreal ratio = devicePixelRatioF();
    for (const Painted::Cell& cell : painted_->cells) {
        if (whole || region.intersects(cell.reach)) {
            cell.drawing.paint(painter, painted_->texts, ratio);
        }
    }
}

// The panel frame's sunken edge, in the colours the frame takes from the palette: dark and
// shadow outside-in at the top and left, light and midlight at the bottom and right. Filled as
// rectangles, these are the pixels QFrame::drawFrame() draws with its polylines; with that,
// BM_MitRahmen takes some 100 instead of 70 us.
void TDrawGrid::paintEdge(QPainter& painter) {
    const QPalette& colors = palette();
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w - 1, 1, colors.color(QPalette::Dark));
    painter.fillRect(0, 0, 1, h - 1, colors.color(QPalette::Dark));
    painter.fillRect(0, h - 1, w, 1, colors.color(QPalette::Light));
    painter.fillRect(w - 1, 0, 1, h, colors.color(QPalette::Light));
    painter.fillRect(1, 1, w - 3, 1, colors.color(QPalette::Shadow));
    painter.fillRect(1, 1, 1, h - 3, colors.color(QPalette::Shadow));
    painter.fillRect(1, h - 2, w - 2, 1, colors.color(QPalette::Midlight));
    painter.fillRect(w - 2, 1, 1, h - 2, colors.color(QPalette::Midlight));
}

// Every cell gets its own fill or an opaque picture, so what this block shows in the end is
// exactly the grid lines between the cells (and after the last column and row). A client
// larger than the cells shows the grid's colour beyond them.
void TDrawGrid::paintLines(QPainter& painter, const QRect& area) {
    const QRect block = area & QRect(0, 0, colCount_ * (colWidth_ + GridLineWidth),
                                     rowCount_ * (rowHeight_ + GridLineWidth));
    if (block != area) {
        for (const QRect& rest : QRegion(area).subtracted(block)) {
            painter.fillRect(rest, color_);
        }
    }
    painter.fillRect(block, GridLineColor);
}

void TDrawGrid::mousePressEvent(QMouseEvent* event) {
    press(event);
}

// Both presses of a double click are presses.
void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    press(event);
}

void TDrawGrid::press(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::MiddleButton && button != Qt::RightButton) {
        return;
    }
    // Under fractional scaling a position falls between pixels: the pixel it lies in is the one
    // it floors to, so a grid line keeps belonging to the cell left of or above it.
    const QPoint at(qFloor(event->position().x()), qFloor(event->position().y()));
    if (!contentsRect().contains(at)) {
        return;
    }
    const QPoint client = at - contentsRect().topLeft();
    setFocus(Qt::MouseFocusReason);
    const QPoint cell = cellAt(client);
    if (cell.x() >= 0) {
        currentCell_ = cell;
        if (button == Qt::LeftButton) {
            setSelection({cell.x(), cell.y(), cell.x(), cell.y()});
        }
    }
    if (onMouseDown_) {
        onMouseDown_(button, event->modifiers(), client.x(), client.y());
    }
    // After the callback: the reader is to hear what the press made of the cell.
    if (cell.x() >= 0 && hasFocus()) {
        reportCurrentCell();
    }
}

void TDrawGrid::keyPressEvent(QKeyEvent* event) {
    const QPoint cell = cellAfterKey(*event);
    if (cell == QPoint(-1, -1)) {
        QFrame::keyPressEvent(event);
        return;
    }
    if (cell != currentCell_) {
        currentCell_ = cell;
        reportCurrentCell();
    }
}

QPoint TDrawGrid::cellAfterKey(const QKeyEvent& event) const {
    if (colCount_ == 0 || rowCount_ == 0) {
        return {-1, -1};
    }
    // The first key of all starts at the first cell.
    const QPoint from = currentCell_.x() < 0 ? QPoint(0, 0) : currentCell_;
    const int lastCol = colCount_ - 1;
    const int lastRow = rowCount_ - 1;
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
        case Qt::Key_Left:
            return {std::max(from.x() - 1, 0), from.y()};
        case Qt::Key_Right:
            return {std::min(from.x() + 1, lastCol), from.y()};
        case Qt::Key_Up:
            return {from.x(), std::max(from.y() - 1, 0)};
        case Qt::Key_Down:
            return {from.x(), std::min(from.y() + 1, lastRow)};
        case Qt::Key_Home:
            return {0, ctrl ? 0 : from.y()};
        case Qt::Key_End:
            return {lastCol, ctrl ? lastRow : from.y()};
        case Qt::Key_PageUp:
            return {from.x(), 0};
        case Qt::Key_PageDown:
            return {from.x(), lastRow};
        default:
            return {-1, -1};
    }
}

// As item views report their current index: a focus event for the table, naming the child.
void TDrawGrid::reportCurrentCell() {
    if (currentCell_.x() < 0 || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentCell_.y() * colCount_ + currentCell_.x());
    QAccessible::updateAccessibility(&focus);
}
