#include "tdrawgrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <utility>
#include <vector>

#include "classicstyle.h"
#include "tdrawgridaccessible.h"

namespace {

constexpr QColor GridLineColor(qRed(ClassicSilver), qGreen(ClassicSilver), qBlue(ClassicSilver));

// The classic sunken client edge, which the panel frame draws from these roles: shadow and
// dark shadow outside-in at the top and left, highlight and light face at the bottom and right.
QPalette ClassicEdge(QPalette palette) {
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    palette.setColor(QPalette::Light, QColor(255, 255, 255));
    palette.setColor(QPalette::Midlight, QColor(212, 208, 200));
    return palette;
}

// The keys that go to a row's, a column's or the grid's end rather than a step along.
bool IsJump(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

TDrawGrid::TDrawGrid(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setPalette(ClassicEdge(palette()));
    // Tab reaches the board, so that a screen reader's user can walk it.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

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
    updateGeometry();
    update();
}

void TDrawGrid::setOnCellLook(CellLook callback) {
    onCellLook_ = std::move(callback);
    pictures_.clear();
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

void TDrawGrid::setSelection(GridRect selection) {
    if (selection == selection_) {
        return;
    }
    const QRegion before = regionOf(selection_);
    selection_ = selection;
    update(before + regionOf(selection_));
}

// The widget area of a block of cells, lines between them included.
QRegion TDrawGrid::regionOf(GridRect cells) const {
    if (cells.left < 0 || cells.top < 0) {
        return {};
    }
    const QRect block = cellRect(cells.left, cells.top) | cellRect(cells.right, cells.bottom);
    return QRegion(block.translated(contentsRect().topLeft())) & contentsRect();
}

void TDrawGrid::focusInEvent(QFocusEvent*) {
    update(regionOf({selection_.left, selection_.top, selection_.left, selection_.top}));
    // Qt reports the grid itself as focused once this returns; the reader's cell comes after,
    // or the reader would stay on the table. A press reports its cell itself, and once is
    // enough: a reader speaks a repeated report again.
    reportDue_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus() || !reportDue_) {
                return;
            }
            // Coming to the board by Tab, the reader starts at the first cell and hears it.
            if (currentCell_.x() < 0 && colCount_ > 0 && rowCount_ > 0) {
                moveReader({0, 0}, news_);
            }
            reportCurrentCell();
        },
        Qt::QueuedConnection);
}

void TDrawGrid::focusOutEvent(QFocusEvent*) {
    update(regionOf({selection_.left, selection_.top, selection_.left, selection_.top}));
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

void TDrawGrid::cellsChanged(const QList<QPoint>& cells) {
    repaintCells(cells);
    TDrawGridAccessible::cellsChanged(*this, cells);
}

void TDrawGrid::repaintCells(const QList<QPoint>& cells) {
    const QRegion region = regionOfCells(cells);
    if (!region.isEmpty()) {
        repaint(region.translated(contentsRect().topLeft()));
    }
}

// Each changed cell's rectangle, where two changed neighbours take the grid line between them
// along: a block of changed cells is one rectangle, and the rest stays out. A paint clipped to
// a region of many rectangles takes every fill the slow way: BM_AllesAnders with one rectangle
// per cell takes some 410 instead of 85 us. The work goes with the cells that changed, not with
// the board: a flag's repaint, BM_Zug at 100 %, is 1.09 instead of 1.22 times the floor's cell.
QRegion TDrawGrid::regionOfCells(const QList<QPoint>& cells) const {
    std::vector<QPoint> changed;
    changed.reserve(static_cast<std::size_t>(cells.size()));
    for (const QPoint& cell : cells) {
        if (cell.x() >= 0 && cell.y() >= 0 && cell.x() < colCount_ && cell.y() < rowCount_) {
            changed.push_back(cell);
        }
    }
    std::sort(changed.begin(), changed.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());

    // The runs of changed cells in a row, each grown down while the row below has the same.
    struct Run {
        int left, right, top, bottom;
    };
    std::vector<Run> open;
    std::vector<Run> next;
    QRegion region;
    const auto close = [&](Run run) {
        region += cellRect(run.left, run.top) | cellRect(run.right, run.bottom);
    };
    for (auto at = changed.begin(); at != changed.end();) {
        const int row = at->y();
        next.clear();
        for (; at != changed.end() && at->y() == row; ++at) {
            if (!next.empty() && next.back().right + 1 == at->x()) {
                next.back().right = at->x();
            } else {
                next.push_back({at->x(), at->x(), row, row});
            }
        }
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
    for (const Run& run : open) {
        close(run);
    }
    return region;
}

QImage TDrawGrid::paintToImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize size = contentsRect().size();
    QImage image(qCeil(size.width() * ratio), qCeil(size.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintCells(painter, QRect(QPoint(0, 0), size));
    return image;
}

void TDrawGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!contentsRect().contains(event->rect())) {
        paintEdge(painter);
        // The last column's and row's lines fall outside the cells, on the frame.
        painter.setClipRect(contentsRect(), Qt::IntersectClip);
    }
    const QPoint origin = contentsRect().topLeft();
    painter.translate(origin);
    paintCells(painter, event->region().translated(-origin));
}

// The panel frame's sunken edge, in the colours the frame takes from the palette: dark and
// shadow outside-in at the top and left, light and midlight at the bottom and right. Filled as
// rectangles, these are the pixels QFrame::drawFrame() draws at 100 %; above it, Qt 6.4 draws
// each of its lines one device pixel thin and leaves the rest of the edge unpainted.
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

// The selection as it stood when the paint began decides the highlight, even if a callback
// changes it on the way.
TDrawGrid::PaintStyle TDrawGrid::paintStyle(const QPainter& painter) const {
    const QPalette& colors = palette();
    return {.selection = selection_,
            .focus = hasFocus(),
            .background = color_.rgba(),
            .highlight = colors.color(QPalette::Highlight).rgba(),
            .text = colors.color(QPalette::WindowText).rgba(),
            .highlightedText = colors.color(QPalette::HighlightedText).rgba(),
            .toDevice = painter.deviceTransform(),
            .font = font()};
}

void TDrawGrid::paintCells(QPainter& painter, const QRegion& region) {
    const PaintStyle style = paintStyle(painter);
    if (onCellLook_) {
        pictures_.setStyle({.cell = QSize(colWidth_, rowHeight_),
                            .devicePixelRatio = style.toDevice.m11(),
                            .background = style.background,
                            .text = style.text,
                            .font = style.font});
    }
    const QRect client(QPoint(0, 0), contentsRect().size());
    const int pitchX = colWidth_ + GridLineWidth;
    const int pitchY = rowHeight_ + GridLineWidth;
    std::vector<QPoint> drawn;
    painter.save();
    // Pictures go to whole device pixels with the painter's scale undone, so that Qt copies
    // them as they are: scaled from logical pixels, even by exactly 1, BM_Neuzeichnen at 125 %
    // (QT_SCALE_FACTOR=1.25 bench_neuzeichnen) took some 400 instead of 90 us.
    painter.setWorldTransform(style.toDevice.inverted() * painter.worldTransform());
    for (const QRect& rect : region) {
        const QRect area = rect & client;
        if (area.isEmpty()) {
            continue;
        }
        const int lastCol = std::min(area.right() / pitchX, colCount_ - 1);
        const int lastRow = std::min(area.bottom() / pitchY, rowCount_ - 1);
        for (int row = area.top() / pitchY; row <= lastRow; ++row) {
            for (int col = area.left() / pitchX; col <= lastCol; ++col) {
                if (!copyPicture(painter, col, row, style)) {
                    drawn.emplace_back(col, row);
                }
            }
        }
    }
    painter.restore();
    const QRect cells(0, 0, colCount_ * pitchX, rowCount_ * pitchY);
    if (!cells.contains(region.boundingRect())) {
        for (const QRect& rest : (region & client) - cells) {
            painter.fillRect(rest, color_);
        }
    }
    for (const QPoint& cell : drawn) {
        painter.fillRect(pitchRect(cell.x(), cell.y()), GridLineColor);
        drawCell(painter, cell.x(), cell.y(), style);
    }
}

QRect TDrawGrid::pitchRect(int col, int row) const {
    return {cellRect(col, row).topLeft(),
            QSize(colWidth_ + GridLineWidth, rowHeight_ + GridLineWidth)};
}

// The picture goes to the whole device pixel the cell's fill would start at, and is made for
// the fraction between them.
bool TDrawGrid::copyPicture(QPainter& painter, int col, int row, const PaintStyle& style) {
    const int look =
        onCellLook_ && !style.selection.contains(col, row) ? onCellLook_(col, row) : -1;
    if (look < 0) {
        return false;
    }
    const QPointF corner = style.toDevice.map(QPointF(cellRect(col, row).topLeft()));
    const QPoint whole(qRound(corner.x()), qRound(corner.y()));
    const QPointF phase = corner - QPointF(whole);
    const QPixmap* picture = pictures_.find(look, phase);
    if (!picture) {
        picture = &pictures_.keep(look, phase, paintPicture(col, row, phase, style));
    }
    painter.drawPixmap(whole, *picture);
    return true;
}

// Painted one device pixel right of and below the picture's corner, so that every coordinate
// stays positive, where Qt rounds a fill's edges as it does in the widget; then cut out.
QPixmap TDrawGrid::paintPicture(int col, int row, QPointF phase, const PaintStyle& style) {
    const qreal ratio = style.toDevice.m11();
    const QRect pitch = pitchRect(col, row);
    const QPointF start = phase + QPointF(1, 1);
    const QSize size(qRound(start.x() + pitch.width() * ratio) - 1,
                     qRound(start.y() + pitch.height() * ratio) - 1);
    QPixmap made(size + QSize(1, 1));
    made.fill(GridLineColor);
    {
        QPainter painter(&made);
        painter.setTransform(QTransform(ratio, 0, 0, ratio, start.x() - ratio * pitch.x(),
                                        start.y() - ratio * pitch.y()));
        drawCell(painter, col, row, style);
    }
    return made.copy(QRect(QPoint(1, 1), size));
}

void TDrawGrid::drawCell(QPainter& painter, int col, int row, const PaintStyle& style) {
    const QRect rect = cellRect(col, row);
    CellState state;
    state.focused =
        style.focus && QPoint(col, row) == QPoint(style.selection.left, style.selection.top);
    state.selected = style.selection.contains(col, row);
    const bool highlighted = state.selected && !state.focused;
    Canvas canvas(painter, rect, QColor::fromRgba(highlighted ? style.highlight : style.background),
                  QColor::fromRgba(highlighted ? style.highlightedText : style.text), style.font);
    if (onDrawCell_) {
        onDrawCell_(canvas, col, row, rect, state);
    }
    if (state.focused) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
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
    const QPoint cell = cellAt(client);
    if (readOnly_) {
        // Nothing changes and nothing shows, but the reader hears why, on the cell pressed.
        if (cell.x() >= 0) {
            setCurrentCell(cell, refusedPressNews_);
        }
        return;
    }
    setFocus(Qt::MouseFocusReason);
    if (cell.x() >= 0) {
        moveReader(cell, {});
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
    // A step that would leave the grid goes nowhere and says so; a jump that is already where it
    // leads speaks the cell as any arrival does, so that the reader learns where it stands.
    if (cell == currentCell_ && !IsJump(*event)) {
        emit edgeReached();
        return;
    }
    setCurrentCell(cell, onArrivalNews_ ? onArrivalNews_(cell.x(), cell.y()) : QString());
}

void TDrawGrid::setCurrentCell(QPoint cell, const QString& news) {
    moveReader(cell, news);
    if (hasFocus()) {
        reportCurrentCell();
    }
}

void TDrawGrid::setCellNews(const QString& news) {
    moveReader(currentCell_, news);
}

void TDrawGrid::moveReader(QPoint cell, const QString& news) {
    if (cell == currentCell_ && news == news_) {
        return;
    }
    QList<QPoint> told;
    if (!news_.isEmpty() && currentCell_.x() >= 0) {
        told.append(currentCell_);
    }
    if (!news.isEmpty() && cell.x() >= 0 && !told.contains(cell)) {
        told.append(cell);
    }
    currentCell_ = cell;
    news_ = news;
    TDrawGridAccessible::cellsChanged(*this, told);
}

QPoint TDrawGrid::cellAfterKey(const QKeyEvent& event) const {
    if (colCount_ == 0 || rowCount_ == 0) {
        return {-1, -1};
    }
    // A grid that never had the focus has no current cell yet: a key starts from the first.
    const QPoint from = currentCell_.x() < 0 ? QPoint(0, 0) : currentCell_;
    const int lastCol = colCount_ - 1;
    const int lastRow = rowCount_ - 1;
    // A step that would leave the grid goes nowhere, a diagonal one too where only one of its
    // two directions is blocked: the reader is to hear the edge, not a step it did not ask for.
    const auto step = [&](int dx, int dy) {
        const QPoint to = from + QPoint(dx, dy);
        return to.x() < 0 || to.y() < 0 || to.x() > lastCol || to.y() > lastRow ? from : to;
    };
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_4:
            return step(-1, 0);
        case Qt::Key_Right:
        case Qt::Key_6:
            return step(1, 0);
        case Qt::Key_Up:
        case Qt::Key_8:
            return step(0, -1);
        case Qt::Key_Down:
        case Qt::Key_2:
            return step(0, 1);
        // The digits lie as on a keypad, so the corner ones step diagonally.
        case Qt::Key_7:
            return step(-1, -1);
        case Qt::Key_9:
            return step(1, -1);
        case Qt::Key_1:
            return step(-1, 1);
        case Qt::Key_3:
            return step(1, 1);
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

void TDrawGrid::reportCurrentCell() {
    reportDue_ = false;
    if (currentCell_.x() < 0 || !QAccessible::isActive()) {
        return;
    }
    // As item views report their current index: a focus event for the cell.
    if (auto* table =
            dynamic_cast<TDrawGridAccessible*>(QAccessible::queryAccessibleInterface(this))) {
        table->reportFocus(currentCell_.x(), currentCell_.y());
    }
}
