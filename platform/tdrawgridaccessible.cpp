#include "tdrawgridaccessible.h"

#include <QAccessibleEvent>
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

// The table's rows and columns stay with this class and its cells, not on the bus: a reader
// that finds a table there reads the whole row when the focus enters another one, where the
// player wants to hear the one cell reached. The cells keep their row and column.
void* TDrawGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return nullptr;
    }
    return QAccessibleWidget::interface_cast(type);
}

int TDrawGridAccessible::columnCount() const {
    return grid()->colCount();
}

int TDrawGridAccessible::rowCount() const {
    return grid()->rowCount();
}

int TDrawGridAccessible::childCount() const {
    return rowCount();
}

bool TDrawGridAccessible::layoutStale() const {
    return cellIds_.size() != static_cast<std::size_t>(cellCount()) ||
           rowIds_.size() != static_cast<std::size_t>(rowCount());
}

void TDrawGridAccessible::dropCells() const {
    for (const QAccessible::Id id : cellIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    cellIds_.clear();
    for (const QAccessible::Id id : rowIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    rowIds_.clear();
    for (const QAccessible::Id id : retiredIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
    retiredIds_.clear();
}

QAccessibleInterface* TDrawGridAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    if (layoutStale()) {
        makeCells();
    }
    QAccessible::Id& id = rowIds_[static_cast<std::size_t>(index)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new TDrawGridRowAccessible(grid(), index));
    }
    return QAccessible::accessibleInterface(id);
}

int TDrawGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* row = dynamic_cast<const TDrawGridRowAccessible*>(child);
    if (row == nullptr || row->parent() != this) {
        return -1;
    }
    return row->row();
}

QAccessibleInterface* TDrawGridAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
        return nullptr;
    }
    if (layoutStale()) {
        makeCells();
    }
    // Assistive technology addresses a cell by its id: the same cell keeps the same one.
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(grid()->cellIndex(column, row))];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(
            new TDrawGridCellAccessible(grid(), column, row));
    }
    return QAccessible::accessibleInterface(id);
}

void TDrawGridAccessible::reportFocus(int col, int row) {
    if (QAccessibleInterface* cell = cellAt(row, col)) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

QRect TDrawGridAccessible::rect() const {
    return screenExtents(*grid(), grid()->rect());
}

QAccessibleInterface* TDrawGridAccessible::childAt(int x, int y) const {
    QAccessibleInterface* cell = cellAtPoint(x, y);
    return cell == nullptr ? nullptr : cell->parent();
}

// In screen pixels, as rect() gives them: the cell a press at that point would hit, so a grid
// line belongs to the cell left of it or above it.
QAccessibleInterface* TDrawGridAccessible::cellAtPoint(int x, int y) const {
    const QPoint at = widgetPixelAt(*grid(), {x, y});
    if (!grid()->contentsRect().contains(at)) {
        return nullptr;
    }
    const QPoint cell = grid()->cellAt(at - grid()->contentsRect().topLeft());
    return cell.x() < 0 ? nullptr : cellAt(cell.y(), cell.x());
}

// The table is made, and may be read, at any size the grid passes through on its way to the
// board's; its cells are made for the size asked for.
void TDrawGridAccessible::makeCells() const {
    dropCells();
    cellIds_.assign(static_cast<std::size_t>(cellCount()), 0);
    rowIds_.assign(static_cast<std::size_t>(rowCount()), 0);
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
        QAccessible::deleteAccessibleInterface(retiredIds_.front());
        retiredIds_.pop_front();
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
    QAccessibleInterface* grid = table();
    return grid == nullptr ? nullptr : grid->child(row_);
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

TDrawGridRowAccessible::TDrawGridRowAccessible(TDrawGrid* grid, int row) : grid_(grid), row_(row) {}

bool TDrawGridRowAccessible::isValid() const {
    return !grid_.isNull() && row_ < grid_->rowCount();
}

QWindow* TDrawGridRowAccessible::window() const {
    return grid_.isNull() ? nullptr : grid_->window()->windowHandle();
}

QAccessibleInterface* TDrawGridRowAccessible::parent() const {
    return grid_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(grid_.data());
}

QAccessibleTableInterface* TDrawGridRowAccessible::table() const {
    return grid_.isNull() ? nullptr : dynamic_cast<QAccessibleTableInterface*>(parent());
}

int TDrawGridRowAccessible::childCount() const {
    return isValid() ? grid_->colCount() : 0;
}

QAccessibleInterface* TDrawGridRowAccessible::child(int index) const {
    QAccessibleTableInterface* cells = table();
    return cells == nullptr || !isValid() ? nullptr : cells->cellAt(row_, index);
}

int TDrawGridRowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QAccessibleTableCellInterface* cell =
        child == nullptr ? nullptr : const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (cell == nullptr || cell->table() != parent() || cell->rowIndex() != row_) {
        return -1;
    }
    return cell->columnIndex();
}

QAccessibleInterface* TDrawGridRowAccessible::childAt(int x, int y) const {
    auto* grid = dynamic_cast<TDrawGridAccessible*>(parent());
    QAccessibleInterface* cell = grid == nullptr ? nullptr : grid->cellAtPoint(x, y);
    return cell != nullptr && cell->tableCellInterface()->rowIndex() == row_ ? cell : nullptr;
}

QRect TDrawGridRowAccessible::rect() const {
    if (!isValid() || grid_->colCount() == 0) {
        return {};
    }
    // As its cells' extents lie on the screen, each rounded to the screen's pixels.
    const QPoint client = grid_->contentsRect().topLeft();
    return screenExtents(*grid_, grid_->cellRect(0, row_).translated(client)) |
           screenExtents(*grid_, grid_->cellRect(grid_->colCount() - 1, row_).translated(client));
}

QAccessible::State TDrawGridRowAccessible::state() const {
    QAccessible::State state;
    state.invisible = !isValid() || !grid_->isVisible();
    return state;
}
