#include "tdrawgridaccessible.h"

#include <QAccessibleEvent>
#include <algorithm>
#include <utility>

#include "screenextents.h"
#include "tdrawgrid.h"

namespace {

QAccessibleInterface* CreateForGrid(const QString& key, QObject* object) {
    if (key == QLatin1String("TDrawGrid")) {
        return new TDrawGridAccessible(static_cast<TDrawGrid*>(object));
    }
    return nullptr;
}

}  // namespace

TDrawGridAccessible::TDrawGridAccessible(TDrawGrid* grid) : QAccessibleWidget(grid) {}

TDrawGridAccessible::~TDrawGridAccessible() {
    dropCells();
}

void TDrawGridAccessible::install() {
    QAccessible::installFactory(CreateForGrid);
}

void TDrawGridAccessible::cellsChanged(TDrawGrid& grid, const QList<QPoint>& cells) {
    if (cells.isEmpty()) {
        return;
    }
    auto* table = dynamic_cast<TDrawGridAccessible*>(QAccessible::queryAccessibleInterface(&grid));
    if (table == nullptr) {
        return;
    }
    if (!table->cellIds_.empty() && table->layoutStale()) {
        // Other cells altogether: the reader learns the table anew.
        QAccessibleTableModelChangeEvent reset(&grid, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
        return;
    }
    for (const QPoint& cell : cells) {
        table->renewCell(grid.cellIndex(cell.x(), cell.y()));
    }
}

TDrawGrid* TDrawGridAccessible::grid() const {
    return static_cast<TDrawGrid*>(widget());
}

void* TDrawGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int TDrawGridAccessible::cellCount() const {
    return grid()->colCount() * grid()->rowCount();
}

int TDrawGridAccessible::columnCount() const {
    return cellCount() > 0 ? 1 : 0;
}

int TDrawGridAccessible::rowCount() const {
    return cellCount();
}

int TDrawGridAccessible::childCount() const {
    return cellCount();
}

bool TDrawGridAccessible::layoutStale() const {
    return cellIds_.size() != static_cast<std::size_t>(cellCount());
}

void TDrawGridAccessible::dropCells() const {
    for (const QAccessible::Id id : cellIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    cellIds_.clear();
    for (const QAccessible::Id id : retiredIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
    retiredIds_.clear();
    reportedId_ = 0;
}

QAccessibleInterface* TDrawGridAccessible::child(int index) const {
    if (index < 0 || index >= cellCount()) {
        return nullptr;
    }
    return cell(index % grid()->colCount(), index / grid()->colCount());
}

int TDrawGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const TDrawGridCellAccessible*>(child);
    if (cell == nullptr || cell->table() != this) {
        return -1;
    }
    return cell->rowIndex();
}

QAccessibleInterface* TDrawGridAccessible::cellAt(int row, int column) const {
    return column == 0 ? child(row) : nullptr;
}

QAccessibleInterface* TDrawGridAccessible::cell(int col, int row) const {
    if (row < 0 || col < 0 || row >= grid()->rowCount() || col >= grid()->colCount()) {
        return nullptr;
    }
    if (layoutStale()) {
        makeCells();
    }
    // Assistive technology addresses a cell by its id: the same cell keeps the same one.
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(grid()->cellIndex(col, row))];
    if (id == 0) {
        id =
            QAccessible::registerAccessibleInterface(new TDrawGridCellAccessible(grid(), col, row));
    }
    return QAccessible::accessibleInterface(id);
}

// Orca takes a focus on an object of the same role, name and extents as the one it holds for
// that object and says nothing (script_utilities.isSameObject() in locusOfFocusChanged()): a
// new game on a covered cell, a jump at its end or a press that changes nothing would go
// unheard. So a report that would read the same to it goes to a new object, and the one
// reported before goes, which a reader then takes for none. The new object takes its id first:
// Qt gives a freed id to the next object, whose path would then be the old one's.
void TDrawGridAccessible::reportFocus(int col, int row) {
    QAccessibleInterface* reported = cell(col, row);
    if (reported == nullptr) {
        return;
    }
    auto* before =
        dynamic_cast<TDrawGridCellAccessible*>(QAccessible::accessibleInterface(reportedId_));
    if (before != nullptr && before->place() == QPoint(col, row) &&
        before->text(QAccessible::Name) == reported->text(QAccessible::Name)) {
        if (before == reported) {
            cellIds_[static_cast<std::size_t>(grid()->cellIndex(col, row))] = 0;
            reported = cell(col, row);
        }
        forgetObject(reportedId_);
    }
    reportedId_ = QAccessible::uniqueId(reported);
    QAccessibleEvent focus(reported, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void TDrawGridAccessible::forgetObject(QAccessible::Id id) {
    const auto retired = std::find(retiredIds_.begin(), retiredIds_.end(), id);
    if (retired != retiredIds_.end()) {
        retiredIds_.erase(retired);
    }
    if (id == reportedId_) {
        reportedId_ = 0;
    }
    QAccessible::deleteAccessibleInterface(id);
}

QRect TDrawGridAccessible::rect() const {
    return screenExtents(*grid(), grid()->rect());
}

QAccessibleInterface* TDrawGridAccessible::childAt(int x, int y) const {
    return cellAtPoint(x, y);
}

// In screen pixels, as rect() gives them: the cell a press at that point would hit, so a grid
// line belongs to the cell left of it or above it.
QAccessibleInterface* TDrawGridAccessible::cellAtPoint(int x, int y) const {
    const QPoint at = widgetPixelAt(*grid(), {x, y});
    if (!grid()->contentsRect().contains(at)) {
        return nullptr;
    }
    const QPoint place = grid()->cellAt(at - grid()->contentsRect().topLeft());
    return place.x() < 0 ? nullptr : cell(place.x(), place.y());
}

// The table is made, and may be read, at any size the grid passes through on its way to the
// board's; its cells are made for the size asked for.
void TDrawGridAccessible::makeCells() const {
    dropCells();
    cellIds_.assign(static_cast<std::size_t>(cellCount()), 0);
}

// A cell's object reads as the cell read when the object was made, and a reader keeps what it
// has read of it: a cell that reads differently is given a new object, as is one whose news
// comes or goes. Orca speaks a focus only on an object other than the one it holds, and takes
// an object of the same role, name and extents for the one it has. The old object still stands
// at its cell, since a reader may click at it before it has taken in the new one; it goes after
// a few moves' worth of newer ones.
void TDrawGridAccessible::renewCell(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= cellIds_.size()) {
        return;
    }
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(index)];
    if (id == 0) {
        return;
    }
    retiredIds_.push_back(std::exchange(id, 0));
    while (retiredIds_.size() > KeptMoves * static_cast<std::size_t>(cellCount())) {
        forgetObject(retiredIds_.front());
    }
}

TDrawGridCellAccessible::TDrawGridCellAccessible(TDrawGrid* grid, int col, int row)
    : grid_(grid),
      col_(col),
      row_(row),
      name_(grid->cellName(col, row)),
      news_(grid->cellNews(col, row)) {}

bool TDrawGridCellAccessible::isValid() const {
    return !grid_.isNull() && col_ < grid_->colCount() && row_ < grid_->rowCount();
}

QWindow* TDrawGridCellAccessible::window() const {
    return grid_.isNull() ? nullptr : grid_->window()->windowHandle();
}

QAccessibleInterface* TDrawGridCellAccessible::parent() const {
    return table();
}

int TDrawGridCellAccessible::rowIndex() const {
    return grid_.isNull() ? -1 : grid_->cellIndex(col_, row_);
}

QAccessibleInterface* TDrawGridCellAccessible::table() const {
    return grid_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(grid_.data());
}

QString TDrawGridCellAccessible::text(QAccessible::Text type) const {
    switch (type) {
        case QAccessible::Name:
            return name_;
        case QAccessible::Description:
            return news_;
        default:
            return {};
    }
}

// Where the cell lies on the screen: a reader clicks at its centre.
QRect TDrawGridCellAccessible::rect() const {
    if (!isValid()) {
        return {};
    }
    return screenExtents(*grid_,
                         grid_->cellRect(col_, row_).translated(grid_->contentsRect().topLeft()));
}

QAccessible::State TDrawGridCellAccessible::state() const {
    QAccessible::State state;
    if (!isValid() || !grid_->isVisible()) {
        state.invisible = true;
    }
    // Never focused: a reader handling a mouse press adopts a focused cell under the pointer
    // and then ignores the focus report that names the press's outcome. The report alone
    // makes a cell the reader's.
    state.focusable = true;
    return state;
}

void* TDrawGridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
}
