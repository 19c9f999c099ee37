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

void TDrawGridAccessible::announceChanges(TDrawGrid& grid) {
    if (!QAccessible::isActive()) {
        return;
    }
    if (auto* table =
            dynamic_cast<TDrawGridAccessible*>(QAccessible::queryAccessibleInterface(&grid))) {
        table->sendChanges();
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

// The first cell assistive technology asks for at a size is where it starts to know the
// cells' names; the table was made, and may have been read, at any size before.
void TDrawGridAccessible::makeCells() const {
    dropCells();
    cellIds_.assign(static_cast<std::size_t>(childCount()), 0);
    toldNames_ = currentNames();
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

std::vector<QString> TDrawGridAccessible::currentNames() const {
    std::vector<QString> names;
    names.reserve(static_cast<std::size_t>(childCount()));
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            names.push_back(grid()->cellName(col, row));
        }
    }
    return names;
}

void TDrawGridAccessible::sendChanges() {
    if (layoutStale()) {
        // A reader that holds cells of another size learns the table anew; one that holds none
        // reads every name as it is when it first asks.
        const bool held = !cellIds_.empty();
        makeCells();
        if (held) {
            QAccessibleTableModelChangeEvent reset(grid(),
                                                   QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&reset);
        }
        return;
    }
    std::vector<QString> names = currentNames();
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == toldNames_[index]) {
            continue;
        }
        toldNames_[index] = std::move(names[index]);
        QAccessibleEvent changed(const_cast<TDrawGridAccessible*>(this), QAccessible::NameChanged);
        changed.setChild(static_cast<int>(index));
        QAccessible::updateAccessibility(&changed);
        renewCell(static_cast<int>(index));  // moves into cellsChanged on merge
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
