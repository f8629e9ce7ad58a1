#pragma once

#include <QItemSelectionModel>
#include <QTableView>

class DataGrid;

// The table view of a DataGrid. It lets the current cell leave a row only when
// that row has been written (or had nothing to write), edits only the current
// row, and adds the grid's own keys: Delete removes rows, Escape drops the
// row's edits, Tab at the end of a row goes on to the next one.
class GridView : public QTableView {
    Q_OBJECT

public:
    explicit GridView(DataGrid* grid);

    void setModel(QAbstractItemModel* model) override;
    // Moves the current cell without asking to leave the row (the row has
    // been dealt with, or the record set itself moved).
    void placeCurrent(const QModelIndex& index);
    bool isPlacing() const { return m_placing; }

protected:
    bool event(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    int lastVisibleColumn() const;
    int firstVisibleColumn() const;

    DataGrid* m_grid;
    bool m_placing = false;
};

// Refuses to move the current cell to another row while the row being left
// cannot be written.
class GridSelectionModel : public QItemSelectionModel {
    Q_OBJECT

public:
    GridSelectionModel(QAbstractItemModel* model, DataGrid* grid, GridView* view);
    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;

private:
    DataGrid* m_grid;
    GridView* m_view;
};
