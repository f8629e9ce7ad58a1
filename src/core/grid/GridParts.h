#pragma once

#include "core/grid/GridHooks.h"
#include "core/data/RecordSet.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QItemSelectionModel>
#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVariant>

#include <memory>
#include <vector>

class DataGrid;
class GridColumn;
class GridColumns;
class GridDelegate;
class GridModel;
class GridRowEditor;
class GridView;
class QKeyEvent;

// The pieces one DataGrid is made of, declared together: each is implemented
// in a file of its own and works with the others through this header alone, so
// that the pieces depend on no one file of another and the widget sits on top.
// The grid makes them and hands each this table, so that they work together
// through each other's public members and none reaches into the widget.
struct GridParts {
    DataGrid* grid = nullptr;
    QWidget* widget = nullptr; // the grid as a widget (fonts, coordinates)
    GridColumns* columns = nullptr;
    GridModel* model = nullptr;
    GridView* view = nullptr;
    GridDelegate* delegate = nullptr;
    GridRowEditor* editor = nullptr;
    // The screen's answers before a change (DataGrid::setBeforeInsert and the like).
    GridColumnUpdateHook beforeColumnUpdate;
    GridRowHook beforeInsert;
    GridRowHook beforeUpdate;
    GridKeyHook keyPress;
    GridDeleteHook beforeDelete;
};

// The columns of a grid, one per field of its record set, and the named styles
// given to single cells. The grid owns it; its model reads the columns here.
class GridColumns {
public:
    explicit GridColumns(const GridParts* parts);
    ~GridColumns();

    int count() const { return int(m_columns.size()); }
    // By position; a stand-in column that ignores every setting when out of range.
    GridColumn& at(int index);
    const GridColumn& at(int index) const;
    // By name (case-insensitive), or null.
    GridColumn* find(const QString& name);
    GridColumn& standIn() { return *m_standIn; }

    // One column per field of the record set, in field order. A column whose
    // field is still there (by name) keeps its settings. Cell styles are dropped.
    void rebuild(const db::RecordSet* records);

    QString cellStyle(int column, db::Bookmark bookmark) const;
    // An empty name takes the cell's style away.
    void setCellStyle(int column, db::Bookmark bookmark, const QString& name);
    // A row read again shows no styles until the screen gives them again.
    void clearRowStyles(db::Bookmark bookmark);

private:
    const GridParts* m_parts;
    std::vector<std::unique_ptr<GridColumn>> m_columns;
    std::unique_ptr<GridColumn> m_standIn;
    QHash<QString, QString> m_cellStyles; // "column|bookmark" -> style name
};

// The item model between a record set and the grid's view: the record set's
// loaded rows, then the new-row line when adding is allowed and every row has
// been read. Cells show values as CellFormat writes them, drop-down columns the
// description of their code, check-box columns a check state. The columns are
// the grid's column set.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // A cell's value as a value (a date, an amount, yes/no), or the name a
    // drop-down column shows for its code: what an export writes.
    static constexpr int ValueRole = Qt::UserRole + 1;

    GridModel(const GridParts* parts, QObject* parent);

    void setRecordSet(db::RecordSet* records);
    db::RecordSet* recordSet() const { return m_records; }
    // Call when a setting that changes the rows shown (adding allowed) or the
    // cells' look changed.
    void refreshAddLine();
    void refreshAll();
    void refreshCell(int row, int column);

    bool isAddLine(int row) const;
    // The value a cell holds now (pending edits included; null on a blank new-row line).
    QVariant cellValue(int row, int column) const;
    QString cellText(int row, int column) const;
    bool isEditable(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

Q_SIGNALS:
    // Rows came into the model (first read, fetched, written, restored).
    void rowsLoaded(int first, int last);

private:
    bool wantsAddLine() const;
    void onAboutToReset();
    void onReset();
    void onAboutToInsert(int first, int last);
    void onInserted(int first, int last);
    void onAboutToRemove(int first, int last);
    void onRemoved(int first, int last);
    void onRowChanged(int row);
    void repaintRow(int row);
    QVariant styleRole(int row, int column, int role) const;

    const GridParts* m_parts;
    QPointer<db::RecordSet> m_records;
    bool m_addLine = false;
    bool m_resetting = false;
    bool m_committingAdd = false;
};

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
    // Offers a key to the grid's key hook first (receiver gets the key it
    // replaces it with). True when it swallowed or replaced it.
    bool processKey(QKeyEvent* event, QObject* receiver);
    // How often the model has been reset: a handler that reloads the grid changes it.
    int resets() const { return m_resets; }
    // The row of the current cell, else the record set's position; -1 when there is none.
    int currentRow() const;
    // Moves the current cell without asking to leave the row (the row has
    // been dealt with, or the record set itself moved).
    void placeCurrent(const QModelIndex& index);
    bool isPlacing() const { return m_placing; }
    // Every row of the record set, not only those read so far: what is done
    // with "all" (cage cards, deleting) is done with all of them.
    void selectAll() override;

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

// Draws and edits the grid's cells after their column's style: line editors
// limited to the column's length, lists for drop-down columns, buttons inside
// cells, and no editor for check boxes and button cells. It sees every key
// pressed in an editor first, so the grid's keyPress comes before the editor's
// own handling, and it decides when a cell's value is committed.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    GridDelegate(const GridParts* parts, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QWidget* openEditor() const { return m_editor; }
    QModelIndex openIndex() const { return m_index; }
    // Commits the open editor's value and closes it; false when the value was
    // refused (the cell keeps its old value).
    bool commitOpenEditor();
    // Closes the open editor without committing.
    void closeOpenEditor();
    QString editorText() const;
    // Puts a value into the open editor as if the user had typed or chosen it.
    void setEditorValue(const QVariant& value, bool asText);
    // Opens the drop-down of the open editor (comboDropDown first).
    void dropDown();
    // Makes the cell current, opens its editor and drops its list down.
    void openDropDown(const QModelIndex& index);
    // Whether the open editor holds something not yet committed.
    bool editorChanged() const;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool commitEditor();
    QVariant editorInput() const;
    void finish(QAbstractItemDelegate::EndEditHint hint);
    bool handleKey(QKeyEvent* event, QObject* receiver);
    QRect buttonRect(const QRect& cell) const;
    bool showsButton(const QModelIndex& index) const;

    const GridParts* m_parts;
    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_index;
    mutable QString m_initial;
};

// The grid's editing rules: a changed cell goes through beforeColumnUpdate and
// the field's type before it joins the row's pending edits; a row is written
// as a whole when the user leaves it, with beforeUpdate and afterInsert or
// afterUpdate around the write; a refused write keeps the row in edit and
// shows the database's description with the window caption as title.
class GridRowEditor {
public:
    explicit GridRowEditor(const GridParts* parts);

    // A new cell value from the user: text typed, a code chosen from a list, or
    // a check box ticked (bool). False when it was refused; the cell then keeps
    // its old value. notifyChange sends cellChanged once the value is in.
    bool commitCell(int row, int column, const QVariant& input, bool notifyChange);
    // The first change on the new-row line: beforeInsert, then a new row.
    bool beginAdd();
    // Leaving the current row: the open editor's value, then the row written
    // when it has pending edits. False when the user has to stay on the row.
    bool leaveRow();
    bool writeRow();
    void cancelRow();
    bool deleteRows(const QList<db::Bookmark>& rows);
    // The user typed into a cell's editor: on the new-row line that starts the
    // new row (beforeInsert may refuse it); then cellChanged.
    void userEdited(const QModelIndex& index);
    // A button cell or the button inside a cell: the cell becomes current, then buttonClicked.
    void pressButton(const QModelIndex& index);
    // How many times a button has been pressed: the view tells by it whether a
    // click went to a button.
    int buttonPresses() const { return m_buttonPresses; }

    // What a cell shows now: during beforeColumnUpdate the proposed text.
    QString shownText(int row, int column) const;
    bool isProposing(int row, int column) const;
    const QString& proposedText() const { return m_proposal.text; }
    const QVariant& proposedValue() const { return m_proposal.value; }

private:
    struct Proposal {
        int row = -1;
        int column = -1;
        QString text;
        QVariant value;
    };

    bool toValue(int column, const QVariant& input, QVariant& value, QString& text, QString& refusal) const;
    void report(const QString& text) const;
    void refuse(const QString& text) const;

    const GridParts* m_parts;
    Proposal m_proposal;
    bool m_writing = false;
    int m_buttonPresses = 0;
};
