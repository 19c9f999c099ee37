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
    dropAll();
}

void TDrawGridAccessible::install() {
    QAccessible::installFactory(CreateForGrid);
}

const TDrawGrid& TDrawGridAccessible::grid() const {
    return *static_cast<const TDrawGrid*>(widget());
}

void* TDrawGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int TDrawGridAccessible::childCount() const {
    return grid().colCount() * grid().rowCount();
}

QRect TDrawGridAccessible::rect() const {
    return screenExtents(grid(), grid().rect());
}

// Assistive technology addresses a cell by its id: the same cell keeps the same one until it
// reads differently.
QAccessibleInterface* TDrawGridAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    if (cellIds_.empty()) {
        cellIds_.assign(static_cast<std::size_t>(childCount()), 0);
    }
    QAccessible::Id& id = cellIds_.at(static_cast<std::size_t>(index));
    if (id == 0) {
        const int cols = grid().colCount();
        id = QAccessible::registerAccessibleInterface(new TDrawGridCellAccessible(
            static_cast<TDrawGrid*>(widget()), index % cols, index / cols));
    }
    return QAccessible::accessibleInterface(id);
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

// A grid line belongs to the cell left of it or above it, as for a press.
QAccessibleInterface* TDrawGridAccessible::childAt(int x, int y) const {
    const QPoint at = widgetPixelAt(grid(), {x, y});
    const QPoint place = grid().cellAt(at - grid().contentsRect().topLeft());
    return place.x() < 0 ? nullptr : child(grid().cellIndex(place.x(), place.y()));
}

void TDrawGridAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    const auto type = event->modelChangeType();
    if (type == QAccessibleTableModelChangeEvent::RowsInserted) {
        return;  // its cell's object is made when asked for
    }
    if (type != QAccessibleTableModelChangeEvent::DataChanged &&
        type != QAccessibleTableModelChangeEvent::RowsRemoved) {
        // The table is made, and may be read, at any size the grid passes through on its way to
        // the board's; its cells are made for the size asked for.
        dropAll();
        return;
    }
    for (int row = std::max(event->firstRow(), 0);
         row <= event->lastRow() && static_cast<std::size_t>(row) < cellIds_.size(); ++row) {
        if (type == QAccessibleTableModelChangeEvent::DataChanged) {
            retire(static_cast<std::size_t>(row));
        } else {
            replace(static_cast<std::size_t>(row));
        }
    }
}

// A cell's object reads as the cell read when the object was made, and a reader keeps what it
// has read of it: a cell that reads differently is given a new object, as is one whose news
// comes or goes. Orca speaks a focus only on an object other than the one it holds, and takes
// an object of the same role, name and extents for the one it has. The old object still stands
// at its cell, since a reader may click at it before it has taken in the new one; it goes once
// four boards' worth of newer ones have been retired.
void TDrawGridAccessible::retire(std::size_t index) {
    QAccessible::Id& id = cellIds_[index];
    if (id == 0) {
        return;
    }
    retiredIds_.push_back(std::exchange(id, 0));
    while (retiredIds_.size() > KeptBoards * cellIds_.size()) {
        QAccessible::deleteAccessibleInterface(retiredIds_.front());
        retiredIds_.pop_front();
    }
}

// Orca takes a focus on an object of the same role, name and extents as the one it holds for
// that object and says nothing (script_utilities.isSameObject() in locusOfFocusChanged()): a
// new game on a covered cell, a jump at its end or a press that changes nothing would go
// unheard. So a cell reported again gets a new object, and its old ones that read as it does
// now go, which a reader then takes for none. The new object takes its id first: Qt gives a
// freed id to the next object, whose path would then be the old one's.
void TDrawGridAccessible::replace(std::size_t index) {
    retire(index);
    const QString name = child(static_cast<int>(index))->text(QAccessible::Name);
    const auto same = [&](QAccessible::Id id) {
        const auto* cell =
            dynamic_cast<TDrawGridCellAccessible*>(QAccessible::accessibleInterface(id));
        return cell != nullptr && static_cast<std::size_t>(cell->rowIndex()) == index &&
               cell->text(QAccessible::Name) == name;
    };
    const auto gone = std::stable_partition(retiredIds_.begin(), retiredIds_.end(),
                                            [&](QAccessible::Id id) { return !same(id); });
    std::for_each(gone, retiredIds_.end(), QAccessible::deleteAccessibleInterface);
    retiredIds_.erase(gone, retiredIds_.end());
}

void TDrawGridAccessible::dropAll() {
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
