#include "tdrawgrid.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <utility>
#include <vector>

#include "classicstyle.h"
#include "gridkeys.h"

namespace {

constexpr QColor GridLineColor(qRed(ClassicSilver), qGreen(ClassicSilver), qBlue(ClassicSilver));

// Tells a grid's accessible table of a change, as item views do. Qt hands it to the table only
// while a reader listens; objects made while none does (a test asks, a reader has gone) are
// told straight, or they would read a cell as it was.
void TellTable(QWidget* grid, QAccessibleTableModelChangeEvent::ModelChangeType type,
               int firstRow = -1, int lastRow = -1) {
    QAccessibleTableModelChangeEvent change(grid, type);
    if (firstRow >= 0) {
        change.setFirstRow(firstRow);
        change.setLastRow(lastRow);
        change.setFirstColumn(0);
        change.setLastColumn(0);
    }
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(&change);
    } else if (QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
               table != nullptr && table->tableInterface() != nullptr) {
        table->tableInterface()->modelChange(&change);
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
    setCount(geometry_.cols, count);
}

void TDrawGrid::setRowCount(int count) {
    setCount(geometry_.rows, count);
}

void TDrawGrid::setCount(int& field, int count) {
    count = std::max(count, 0);
    if (count != field) {
        field = count;
        countChanged();
    }
    layoutChanged();
}

// Other cells altogether: the reader learns the table anew.
void TDrawGrid::countChanged() {
    if (!geometry_.contains(currentCell_)) {
        currentCell_ = {-1, -1};
    }
    TellTable(this, QAccessibleTableModelChangeEvent::ModelReset);
}

void TDrawGrid::setDefaultColWidth(int width) {
    geometry_.cellSize.setWidth(std::max(width, 1));
    layoutChanged();
}

void TDrawGrid::setDefaultRowHeight(int height) {
    geometry_.cellSize.setHeight(std::max(height, 1));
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
    return geometry_.size() + QSize(2 * frameWidth(), 2 * frameWidth());
}

void TDrawGrid::setSelection(GridRect selection) {
    if (selection == selection_) {
        return;
    }
    updateCells(selection_, selection);
    selection_ = selection;
}

void TDrawGrid::updateCells(GridRect cells, GridRect more) {
    const QRegion client = geometry_.regionOf(cells) + geometry_.regionOf(more);
    update(client.translated(contentsRect().topLeft()) & contentsRect());
}

void TDrawGrid::focusInEvent(QFocusEvent*) {
    updateCells({selection_.left, selection_.top, selection_.left, selection_.top});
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
            if (currentCell_.x() < 0 && geometry_.contains({0, 0})) {
                moveReader({0, 0}, news_);
            }
            reportCurrentCell();
        },
        Qt::QueuedConnection);
}

void TDrawGrid::focusOutEvent(QFocusEvent*) {
    updateCells({selection_.left, selection_.top, selection_.left, selection_.top});
}

QPoint TDrawGrid::cellAt(QPoint client) const {
    const bool inside = QRect(QPoint(0, 0), contentsRect().size()).contains(client);
    return inside ? geometry_.cellAt(client) : QPoint(-1, -1);
}

// Out of line, as it has always been: bench_neuzeichnen's floor asks it for every cell it paints,
// and an inline one would make the floor, not the board, faster.
QRect TDrawGrid::cellRect(int col, int row) const {
    return geometry_.cellRect(col, row);
}

void TDrawGrid::cellsChanged(const QList<QPoint>& cells) {
    repaintCells(cells);
    tellCells(cells);
}

// Each run of cells in reading order as one change of the table's rows.
void TDrawGrid::tellCells(const QList<QPoint>& cells) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(cells.size()));
    for (const QPoint& cell : cells) {
        if (geometry_.contains(cell)) {
            rows.push_back(geometry_.index(cell));
        }
    }
    std::sort(rows.begin(), rows.end());
    for (auto first = rows.begin(); first != rows.end();) {
        auto last = first;
        while (last + 1 != rows.end() && *(last + 1) <= *last + 1) {
            ++last;
        }
        TellTable(this, QAccessibleTableModelChangeEvent::DataChanged, *first, *last);
        first = last + 1;
    }
}

void TDrawGrid::repaintCells(const QList<QPoint>& cells) {
    const QRegion region = geometry_.regionOfCells(cells);
    if (!region.isEmpty()) {
        repaint(region.translated(contentsRect().topLeft()));
    }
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
        PaintClassicEdge(painter, size(), palette());
        // The last column's and row's lines fall outside the cells, on the frame.
        painter.setClipRect(contentsRect(), Qt::IntersectClip);
    }
    const QPoint origin = contentsRect().topLeft();
    painter.translate(origin);
    paintCells(painter, event->region().translated(-origin));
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
        pictures_.setStyle({.cell = geometry_.cellSize,
                            .devicePixelRatio = style.toDevice.m11(),
                            .background = style.background,
                            .text = style.text,
                            .font = style.font});
    }
    const std::vector<QPoint> drawn = copyPictures(painter, region, style);
    const QSize pitch = geometry_.pitch();
    const QRect cells(0, 0, geometry_.cols * pitch.width(), geometry_.rows * pitch.height());
    if (!cells.contains(region.boundingRect())) {
        const QRect client(QPoint(0, 0), contentsRect().size());
        for (const QRect& rest : (region & client) - cells) {
            painter.fillRect(rest, color_);
        }
    }
    for (const QPoint& cell : drawn) {
        painter.fillRect(geometry_.pitchRect(cell.x(), cell.y()), GridLineColor);
        drawCell(painter, cell.x(), cell.y(), style);
    }
}

// Pictures go to whole device pixels with the painter's scale undone, so that Qt copies them as
// they are: scaled from logical pixels, even by exactly 1, BM_Neuzeichnen at 125 %
// (QT_SCALE_FACTOR=1.25 bench_neuzeichnen) took some 400 instead of 90 us.
std::vector<QPoint> TDrawGrid::copyPictures(QPainter& painter, const QRegion& region,
                                            const PaintStyle& style) {
    const QRect client(QPoint(0, 0), contentsRect().size());
    std::vector<QPoint> drawn;
    painter.save();
    painter.setWorldTransform(style.toDevice.inverted() * painter.worldTransform());
    for (const QRect& rect : region) {
        const GridRect meeting = geometry_.cellsMeeting(rect & client);
        for (int row = meeting.top; row >= 0 && row <= meeting.bottom; ++row) {
            for (int col = meeting.left; col <= meeting.right; ++col) {
                if (!copyPicture(painter, col, row, style)) {
                    drawn.emplace_back(col, row);
                }
            }
        }
    }
    painter.restore();
    return drawn;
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
    const QRect pitch = geometry_.pitchRect(col, row);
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
    const QPoint cell = geometry_.cellAt(client);
    if (readOnly_) {
        // Nothing changes and nothing shows, but the reader hears why, on the cell pressed.
        if (cell.x() >= 0) {
            setCurrentCell(cell, refusedPressNews_);
        }
        return;
    }
    setFocus(Qt::MouseFocusReason);
    moveReader(cell, {});
    if (button == Qt::LeftButton && cell.x() >= 0) {
        setSelection({cell.x(), cell.y(), cell.x(), cell.y()});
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
    const std::optional<KeyMove> move =
        keyMove(*event, currentCell_, QSize(geometry_.cols, geometry_.rows));
    if (!move) {
        QFrame::keyPressEvent(event);
        return;
    }
    // A step that would leave the grid goes nowhere and says so; a jump that is already where it
    // leads speaks the cell as any arrival does, so that the reader learns where it stands.
    if (move->to == currentCell_ && !move->jump) {
        emit edgeReached();
        return;
    }
    const QPoint to = move->to;
    setCurrentCell(to, onArrivalNews_ ? onArrivalNews_(to.x(), to.y()) : QString());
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
    if (!told.isEmpty()) {
        tellCells(told);
    }
}

// As item views report their current index: a focus event on its row. A reader takes a report
// that reads as the one it holds for that object and says nothing, so the cell reported last
// comes again as a row replaced: whatever of it reads as the cell does now goes.
void TDrawGrid::reportCurrentCell() {
    reportDue_ = false;
    if (currentCell_.x() < 0 || !QAccessible::isActive()) {
        return;
    }
    const int row = geometry_.index(currentCell_);
    if (currentCell_ == reportedCell_) {
        TellTable(this, QAccessibleTableModelChangeEvent::RowsRemoved, row, row);
        TellTable(this, QAccessibleTableModelChangeEvent::RowsInserted, row, row);
    }
    reportedCell_ = currentCell_;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(row);
    QAccessible::updateAccessibility(&focus);
}
