#include "tdrawgridaccessible.h"

#include <QAccessibleEvent>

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
}

QAccessibleInterface* TDrawGridAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    if (layoutStale()) {
        dropCells();
        cellIds_.assign(static_cast<std::size_t>(childCount()), 0);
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

// In screen pixels, as rect() gives them.
QAccessibleInterface* TDrawGridAccessible::childAt(int x, int y) const {
    const QPoint client = grid()->contentsRect().topLeft();
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            if (screenExtents(*grid(), grid()->cellRect(col, row).translated(client))
                    .contains(x, y)) {
                return cellAt(row, col);
            }
        }
    }
    return nullptr;
}

TDrawGridCellAccessible::TDrawGridCellAccessible(TDrawGrid* grid, int col, int row)
    : grid_(grid), col_(col), row_(row) {}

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
    return state;
}

void* TDrawGridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
}
