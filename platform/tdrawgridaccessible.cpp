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
    if (!QAccessible::isActive() || cells.isEmpty()) {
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
        QAccessibleEvent changed(table, QAccessible::NameChanged);
        changed.setChild(cell.y() * table->columnCount() + cell.x());
        QAccessible::updateAccessibility(&changed);
        table->renewCell(changed.child());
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
    return columnCount() * rowCount();
}

bool TDrawGridAccessible::layoutStale() const {
    return cellIds_.size() != static_cast<std::size_t>(childCount());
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
}

QAccessibleInterface* TDrawGridAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    if (layoutStale()) {
        makeCells();
    }
    // Assistive technology addresses a cell by its id: the same cell keeps the same one.
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(index)];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(
            new TDrawGridCellAccessible(grid(), index % columnCount(), index / columnCount()));
    }
    return QAccessible::accessibleInterface(id);
}

int TDrawGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QAccessibleTableCellInterface* cell =
        child == nullptr ? nullptr : const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (cell == nullptr || cell->table() != this) {
        return -1;
    }
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* TDrawGridAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
        return nullptr;
    }
    return child(row * columnCount() + column);
}

QRect TDrawGridAccessible::rect() const {
    return screenExtents(*grid(), grid()->rect());
}

// In screen pixels, as rect() gives them: the cell a press at that point would hit, so a grid
// line belongs to the cell left of it or above it.
QAccessibleInterface* TDrawGridAccessible::childAt(int x, int y) const {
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
    cellIds_.assign(static_cast<std::size_t>(childCount()), 0);
}

// A reader that has a cell's object keeps its name with it and speaks no focus on an object it
// already has; a cell that reads differently is given a new one. The old one still answers for
// a while, since a reader asks it for its name only when it gets round to the event that names
// it, but it is off the board: a reader takes an object of the same role, name and extents for
// the one it has. One move changes no more cells than there are, so the objects of the last one
// stay.
void TDrawGridAccessible::renewCell(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= cellIds_.size()) {
        return;
    }
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(index)];
    if (id == 0) {
        return;
    }
    static_cast<TDrawGridCellAccessible*>(QAccessible::accessibleInterface(id))->retire();
    retiredIds_.push_back(std::exchange(id, 0));
    while (retiredIds_.size() > static_cast<std::size_t>(childCount())) {
        QAccessible::deleteAccessibleInterface(retiredIds_.front());
        retiredIds_.pop_front();
    }
}

TDrawGridCellAccessible::TDrawGridCellAccessible(TDrawGrid* grid, int col, int row)
    : grid_(grid), col_(col), row_(row) {}

bool TDrawGridCellAccessible::onBoard() const {
    return isValid() && !retired_;
}

bool TDrawGridCellAccessible::isValid() const {
    return !grid_.isNull() && col_ < grid_->colCount() && row_ < grid_->rowCount();
}

QWindow* TDrawGridCellAccessible::window() const {
    return grid_.isNull() ? nullptr : grid_->window()->windowHandle();
}

QAccessibleInterface* TDrawGridCellAccessible::parent() const {
    return grid_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(grid_.data());
}

QString TDrawGridCellAccessible::text(QAccessible::Text type) const {
    if (type != QAccessible::Name || !isValid()) {
        return {};
    }
    return grid_->cellName(col_, row_);
}

// Where the cell lies on the screen: a reader clicks at its centre.
QRect TDrawGridCellAccessible::rect() const {
    if (!onBoard()) {
        return {};
    }
    return screenExtents(*grid_,
                         grid_->cellRect(col_, row_).translated(grid_->contentsRect().topLeft()));
}

QAccessible::State TDrawGridCellAccessible::state() const {
    QAccessible::State state;
    if (!onBoard() || !grid_->isVisible()) {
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
