#pragma once

#include <QItemSelectionModel>
#include <QTableView>

class GridColumn;
class GridColumns;
class QKeyEvent;
struct GridParts;

// The table view of a DataGrid. It lets the current cell leave a row only when
// that row has been written (or had nothing to write), edits only the current
// row, and adds the grid's own keys: Delete removes rows, Escape drops the
// row's edits, Tab at the end of a row goes on to the next one.
class GridView : public QTableView {
    Q_OBJECT

public:
    GridView(const GridParts* parts, QWidget* parent);

    void setModel(QAbstractItemModel* model) override;
    // A column's width and visibility shown; applyColumns for all of them.
    void applyColumn(const GridColumn& column);
    void applyColumns(const GridColumns& columns);
    // Offers a key to the grid's keyPress handlers first (receiver gets the key
    // they replace it with). True when they swallowed or replaced it.
    bool processKey(QKeyEvent* event, QObject* receiver);
    // How often the model has been reset: a handler that reloads the grid changes it.
    int resets() const { return m_resets; }
    // Moves the current cell without asking to leave the row (the row has
    // been dealt with, or the record set itself moved).
    void placeCurrent(const QModelIndex& index);
    bool isPlacing() const { return m_placing; }

Q_SIGNALS:
    void currentCellMoved(const QModelIndex& current, const QModelIndex& previous);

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

    const GridParts* m_parts;
    bool m_placing = false;
    int m_resets = 0;
    QEvent* m_forwardedKey = nullptr; // a key the view hands on to the editor it opens
    bool m_replaying = false;
};

// Refuses to move the current cell to another row while the row being left
// cannot be written.
class GridSelectionModel : public QItemSelectionModel {
    Q_OBJECT

public:
    GridSelectionModel(QAbstractItemModel* model, const GridParts* parts, GridView* view);
    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;

private:
    const GridParts* m_parts;
    GridView* m_view;
};
