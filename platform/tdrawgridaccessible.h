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
// top-level window.
//
// Its table interface holds the cells in reading order, one to a row, in a single column; the
// owner's names and description give each cell's place and the grid's size. Orca shows a
// focused cell on the braille line as the row of its table (generator.py,
// _generateTableCellRow()), found through that interface, and speaks the whole row whenever
// the focus enters another: with a row of its own, each cell is shown and spoken alone. The
// same interface answers Orca's question for the cell under the pointer at a click in one
// call.
//
// As Qt's QAccessibleTable does, it keeps one cache of its cells' objects, learns of changes
// from the grid's table events in modelChange() (a reset drops every object, changed data
// retires the cells' objects, a row replaced loses what reads as it does now) and asks the grid
// only its public questions.
class TDrawGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TDrawGridAccessible(TDrawGrid* grid);
    ~TDrawGridAccessible() override;
    TDrawGridAccessible(const TDrawGridAccessible&) = delete;
    TDrawGridAccessible& operator=(const TDrawGridAccessible&) = delete;

    // Makes every TDrawGrid answer with this interface; installing it again changes nothing.
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QRect rect() const override;
    // The cells, in reading order.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // In screen pixels, as rect() gives them: the cell a press at that point would hit.
    QAccessibleInterface* childAt(int x, int y) const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return childCount() > 0 ? 1 : 0; }
    int rowCount() const override { return childCount(); }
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
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    const TDrawGrid& grid() const;
    void retire(std::size_t index);
    void replace(std::size_t index);
    void dropAll();

    // Old objects kept per cell of the table, for a reader that is a few moves behind: enough
    // for four moves that each change the whole board.
    static constexpr std::size_t KeptBoards = 4;

    // Each cell's object in reading order, 0 for none yet; sized when first asked, after a
    // reset again.
    mutable std::vector<QAccessible::Id> cellIds_;
    // Objects of cells that read differently since, oldest first.
    std::deque<QAccessible::Id> retiredIds_;
};

// One cell of a draw grid as it read when this object was made: its name and news stay, its
// place and state follow the grid. It has no object of its own: the grid and its place
// identify it. In the table it stands in the row of its place in reading order.
class TDrawGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
    Q_DISABLE_COPY_MOVE(TDrawGridCellAccessible)

public:
    TDrawGridCellAccessible(TDrawGrid* grid, int col, int row);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    // The table.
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
    int columnIndex() const override { return 0; }
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    // The cell on the grid, (column, row).
    QPoint place() const { return {col_, row_}; }

private:
    QPointer<TDrawGrid> grid_;
    int col_;
    int row_;
    QString name_;
    QString news_;
};
