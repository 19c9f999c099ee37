#include "tdrawgrid.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor GridLineColor(192, 192, 192);
// The classic sunken client edge: shadow and dark shadow outside-in at the top and left,
// highlight and light face at the bottom and right.
const QColor EdgeShadow(128, 128, 128);
const QColor EdgeDarkShadow(64, 64, 64);
const QColor EdgeHighlight(255, 255, 255);
const QColor EdgeLight(212, 208, 200);
}  // namespace

TDrawGrid::TDrawGrid(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TDrawGrid::setColCount(int count) {
    colCount_ = std::max(count, 0);
    update();
}

void TDrawGrid::setRowCount(int count) {
    rowCount_ = std::max(count, 0);
    update();
}

void TDrawGrid::setDefaultColWidth(int width) {
    colWidth_ = std::max(width, 1);
    update();
}

void TDrawGrid::setDefaultRowHeight(int height) {
    rowHeight_ = std::max(height, 1);
    update();
}

void TDrawGrid::setColor(QColor color) {
    color_ = color;
    update();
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
    const QSize size = clientSize();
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

QSize TDrawGrid::clientSize() const {
    return {std::max(width() - 2 * FrameWidth, 0), std::max(height() - 2 * FrameWidth, 0)};
}

QImage TDrawGrid::paintToImage() {
    QImage image(clientSize(), QImage::Format_RGB32);
    image.fill(color_);
    QPainter painter(&image);
    paintClient(painter);
    return image;
}

void TDrawGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFrame(painter);
    const QRect client(QPoint(0, 0), clientSize());
    painter.translate(FrameWidth, FrameWidth);
    painter.setClipRect(client);
    painter.fillRect(client, color_);
    paintClient(painter);
}

void TDrawGrid::paintClient(QPainter& painter) {
    // The selection as it stood when the paint began decides the highlight, even if a
    // callback changes it on the way.
    const GridRect selection = selection_;
    paintGridLines(painter);
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            paintCell(painter, col, row, selection);
        }
    }
}

void TDrawGrid::paintCell(QPainter& painter, int col, int row, const GridRect& selection) {
    const QRect rect = cellRect(col, row);
    CellState state;
    state.focused = hasFocus() && QPoint(col, row) == QPoint(selection.left, selection.top);
    state.selected = selection.contains(col, row);
    const bool highlighted = state.selected && !state.focused;
    const QColor brush = highlighted ? palette().color(QPalette::Highlight) : color_;
    const QColor text = highlighted ? palette().color(QPalette::HighlightedText)
                                    : palette().color(QPalette::WindowText);

    painter.fillRect(rect, brush);
    if (onDrawCell_) {
        canvas_.begin(&painter, font(), text, brush);
        onDrawCell_(col, row, rect, state);
        canvas_.end();
    }
    if (state.focused) {
        painter.save();
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.restore();
    }
}

void TDrawGrid::paintGridLines(QPainter& painter) {
    const int pitchX = colWidth_ + GridLineWidth;
    const int pitchY = rowHeight_ + GridLineWidth;
    const int right = colCount_ * pitchX;
    const int bottom = rowCount_ * pitchY;
    for (int col = 0; col < colCount_; ++col) {
        painter.fillRect(col * pitchX + colWidth_, 0, GridLineWidth, bottom, GridLineColor);
    }
    for (int row = 0; row < rowCount_; ++row) {
        painter.fillRect(0, row * pitchY + rowHeight_, right, GridLineWidth, GridLineColor);
    }
}

void TDrawGrid::paintFrame(QPainter& painter) {
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, 1, EdgeShadow);
    painter.fillRect(0, 0, 1, h, EdgeShadow);
    painter.fillRect(1, 1, w - 2, 1, EdgeDarkShadow);
    painter.fillRect(1, 1, 1, h - 2, EdgeDarkShadow);
    painter.fillRect(0, h - 1, w, 1, EdgeHighlight);
    painter.fillRect(w - 1, 0, 1, h, EdgeHighlight);
    painter.fillRect(1, h - 2, w - 2, 1, EdgeLight);
    painter.fillRect(w - 2, 1, 1, h - 2, EdgeLight);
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
    const QPoint client = event->position().toPoint() - QPoint(FrameWidth, FrameWidth);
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
