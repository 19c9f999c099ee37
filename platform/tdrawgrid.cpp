#include "tdrawgrid.h"

#include "tdrawgridaccessible.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QtMath>
#include <utility>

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

TDrawGrid::TDrawGrid(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setPalette(ClassicEdge(palette()));
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    TDrawGridAccessible::install();
}

void TDrawGrid::setColCount(int count) {
    colCount_ = std::max(count, 0);
    layoutChanged();
}

void TDrawGrid::setRowCount(int count) {
    rowCount_ = std::max(count, 0);
    layoutChanged();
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
    updateGeometry();
    update();
}

void TDrawGrid::setColor(QColor color) {
    color_ = color;
    update();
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
    selection_ = selection;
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
    QImage image(contentsRect().size(), QImage::Format_RGB32);
    QPainter painter(&image);
    paintClient(painter, QRegion(image.rect()), Shown::Ignore);
    return image;
}

void TDrawGrid::repaintNow() {
    reuseShown_ = true;
    spilled_ = false;
    repaint(contentsRect());
    reuseShown_ = false;
    // A drawing that reaches outside its cell, now or before, leaves pixels on lines and
    // neighbours that only a paint of everything in order puts right.
    if (spilled_) {
        forgetShown();
        repaint(contentsRect());
    }
    TDrawGridAccessible::announceChanges(*this);
}

void TDrawGrid::forgetShown() {
    shown_.assign(static_cast<std::size_t>(colCount_) * static_cast<std::size_t>(rowCount_), {});
    linesShown_ = false;
}

void TDrawGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Only paints into the window's backing store stay on the screen; a grab paints elsewhere.
    // A new or resized backing store holds none of the earlier paints.
    QBackingStore* store = backingStore();
    const QPaintDevice* target = painter.paintEngine()->paintDevice();
    Shown shown = Shown::Ignore;
    if (store != nullptr && target == store->paintDevice()) {
        if (target != shownOn_ || store->size() != shownSize_ ||
            shown_.size() != static_cast<std::size_t>(colCount_) * rowCount_) {
            forgetShown();
            shownOn_ = target;
            shownSize_ = store->size();
        }
        shown = reuseShown_ ? Shown::Reuse : Shown::Record;
    }
    const QRect client = contentsRect();
    painter.translate(client.topLeft());
    paintClient(painter, event->region().translated(-client.topLeft()), shown);
    // The edge comes last, so that nothing drawn in a cell can reach into it; a repaint of the
    // cells alone leaves it out.
    if (!client.contains(event->rect())) {
        painter.resetTransform();
        paintEdge(painter);
    }
}

// The panel frame's sunken edge, in the colours the frame takes from the palette: dark and
// shadow outside-in at the top and left, light and midlight at the bottom and right. Filled as
// rectangles, these are the pixels the frame's own polylines draw, at a fraction of the cost.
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
void TDrawGrid::paintLines(QPainter& painter) {
    const QRect client(QPoint(0, 0), contentsRect().size());
    const QRect block = client & QRect(0, 0, colCount_ * (colWidth_ + GridLineWidth),
                                       rowCount_ * (rowHeight_ + GridLineWidth));
    if (block != client) {
        for (const QRect& rest : QRegion(client).subtracted(block)) {
            painter.fillRect(rest, color_);
        }
    }
    painter.fillRect(block, GridLineColor);
}

void TDrawGrid::paintClient(QPainter& painter, const QRegion& region, Shown shown) {
    const QRect client(QPoint(0, 0), contentsRect().size());
    const bool whole = region.contains(client);
    // The lines never change on their own: a repaint of ours leaves them where the screen shows
    // them. Qt's own paints may follow something else having covered them, so those paint
    // them. Painting them covers every cell, so then every cell is painted again.
    if (shown != Shown::Reuse || !linesShown_) {
        paintLines(painter);
        if (shown != Shown::Ignore) {
            linesShown_ = whole;
            shown = Shown::Record;
        }
    }
    // The selection as it stood when the paint began decides the highlight, even if a
    // callback changes it on the way.
    const GridRect selection = selection_;
    const QRgb background = color_.rgba();
    const QRgb highlight = palette().color(QPalette::Highlight).rgba();
    const QRgb text = palette().color(QPalette::WindowText).rgba();
    const QRgb highlightedText = palette().color(QPalette::HighlightedText).rgba();
    const bool focus = hasFocus();
    Canvas canvas(font(), painter.device()->devicePixelRatio(), drawing_);
    bool spilled = false;
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            const QRect rect = cellRect(col, row);
            CellState state;
            state.focused = focus && QPoint(col, row) == QPoint(selection.left, selection.top);
            state.selected = selection.contains(col, row);
            const bool highlighted = state.selected && !state.focused;
            canvas.beginCell(rect, highlighted ? highlight : background,
                             highlighted ? highlightedText : text, state.focused);
            if (onDrawCell_) {
                onDrawCell_(canvas, col, row, rect, state);
            }

            ShownCell* onScreen = shown == Shown::Ignore
                                      ? nullptr
                                      : &shown_[static_cast<std::size_t>(row * colCount_ + col)];
            if (shown == Shown::Reuse && onScreen->known && onScreen->drawing == drawing_) {
                continue;
            }
            if (!whole && !region.intersects(rect)) {
                continue;
            }
            const bool spills = drawing_.paint(painter, textCache_, font());
            if (onScreen != nullptr) {
                spilled = spilled || spills || onScreen->spills;
                onScreen->known = whole || region.contains(rect);
                std::swap(onScreen->drawing, drawing_);
                onScreen->spills = spills;
            }
        }
    }
    // What spilled lies on the lines now, and only their paint takes it away again.
    linesShown_ = linesShown_ && !spilled;
    spilled_ = spilled_ || spilled;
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
    if (button == Qt::LeftButton) {
        const QPoint cell = cellAt(client);
        if (cell.x() >= 0) {
            setSelection({cell.x(), cell.y(), cell.x(), cell.y()});
        }
    }
    if (onMouseDown_) {
        onMouseDown_(button, event->modifiers(), client.x(), client.y());
    }
}
