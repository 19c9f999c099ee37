#include "tdrawgrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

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
    image.fill(color_);
    QPainter painter(&image);
    paintClient(painter);
    return image;
}

void TDrawGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect client = contentsRect();
    painter.translate(client.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), client.size()));
    painter.fillRect(QRect(QPoint(0, 0), client.size()), color_);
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
        Canvas canvas(painter, font(), text, brush);
        onDrawCell_(canvas, col, row, rect, state);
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
