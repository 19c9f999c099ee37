#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <deque>
#include <vector>

class TDrawGrid;

// What assistive technology sees of a draw grid: a table of its cells, each named by the
// grid's owner and placed at its rectangle on the screen, so a screen reader can read a cell
// and click at its centre. A table, not a frame: a frame is what a screen reader takes for a
// top-level window. Its table interface answers in the program only (see interface_cast()):
// each cell tells its row and column, and the owner's description gives the size.
//
// The cells stand in rows, containers without words that a reader passes over: Orca, finding
// what lies under the pointer at every click, asks each child of a table without a table
// interface in turn, and 16 rows and then 16 cells answer in an eighth of the time of 256
// cells.
class TDrawGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TDrawGridAccessible(TDrawGrid* grid);
    ~TDrawGridAccessible() override;
    TDrawGridAccessible(const TDrawGridAccessible&) = delete;
    TDrawGridAccessible& operator=(const TDrawGridAccessible&) = delete;

    // Makes every TDrawGrid answer with this interface; installing it again changes nothing.
    static void install();
    // Tells assistive technology that the cells given as (column, row) read differently now:
    // each gets a new object, so that what a reader keeps of the old one cannot mislead it.
    // Nothing is sent: a reader learns a cell's new state when it meets its new object.
    static void cellsChanged(TDrawGrid& grid, const QList<QPoint>& cells);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QRect rect() const override;
    // The rows.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The cell under a point on the screen, nullptr for none.
    QAccessibleInterface* cellAtPoint(int x, int y) const;
    // Reports a cell as the accessible focus.
    void reportFocus(int col, int row);

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override;
    int rowCount() const override;
    // The board has no selection a reader could change.
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TDrawGrid* grid() const;
    // The cell interfaces live as long as the grid keeps its size and a cell its name; a new
    // size makes new ones for all, a new name for the cell.
    bool layoutStale() const;
    int cellCount() const { return columnCount() * rowCount(); }
    void makeCells() const;
    void dropCells() const;
    void renewCell(int index);

    // Old objects kept per cell of the table, for a reader that is a few moves behind.
    static constexpr int KeptMoves = 4;

    mutable std::vector<QAccessible::Id> cellIds_;
    mutable std::vector<QAccessible::Id> rowIds_;
    // Objects of cells that read differently since, oldest first.
    mutable std::deque<QAccessible::Id> retiredIds_;
};

// One cell of a draw grid as it read when this object was made: its name and news stay, its
// place and state follow the grid. It has no object of its own: the grid and its place
// identify it.
class TDrawGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
    Q_DISABLE_COPY_MOVE(TDrawGridCellAccessible)

public:
    TDrawGridCellAccessible(TDrawGrid* grid, int col, int row);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    // The cell's row.
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    QPointer<TDrawGrid> grid_;
    int col_;
    int row_;
    QString name_;
    QString news_;
};

// A row of a draw grid's cells, as a container that says nothing of its own.
class TDrawGridRowAccessible : public QAccessibleInterface {
    Q_DISABLE_COPY_MOVE(TDrawGridRowAccessible)

public:
    TDrawGridRowAccessible(TDrawGrid* grid, int row);

    int row() const { return row_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override;

private:
    QAccessibleTableInterface* table() const;

    QPointer<TDrawGrid> grid_;
    int row_;
};
