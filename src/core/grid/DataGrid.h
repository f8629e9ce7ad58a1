#pragma once

#include "core/grid/GridColumn.h"
#include "core/grid/GridHooks.h"
#include "core/data/RecordSet.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class GridColumns;
struct GridParts;
class GridDelegate;
class GridModel;
class GridRowEditor;
class GridView;
class QLabel;
class QModelIndex;
class QMouseEvent;
class QTableView;

// The look of a named cell style (GridColumn::setCellStyleSet). An invalid
// colour leaves the cell's usual colour.
struct CellStyle {
    QColor background;
    QColor foreground;
    bool bold = false;
};

// What lies under a point of the grid (DataGrid::hitTest).
enum class GridHit { None, Caption, Heading, RecordSelector, Row };

// A data grid bound to a record set: one column per field, named and headed
// after it, in field order; a caption line above the rows; a new-row line at
// the end when adding is allowed. A row is written when the user leaves it
// (another row, or the window closes), never cell by cell; a refused write keeps
// the row in edit and shows the database's description. Escape cancels the
// pending edits of the row (GridFunctions::GridKeyPress).
//
// The events are signals. The questions the grid asks before it changes a row
// (may this value, row or deletion go ahead?) are hooks whose answers are their
// return values, so that no connection type can lose an answer.
class DataGrid : public QWidget {
    Q_OBJECT

public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    // Binding. The record set stays the caller's; the grid follows its requery
    // and reopen. Binding again with pending edits writes them first.
    void setRecordSet(db::RecordSet* records);
    db::RecordSet* recordSet() const;

    void setCaption(const QString& caption);
    // The caption of the window that holds the grid (message titles, stored widths).
    QString windowCaption() const;

    bool allowAddNew() const { return m_allowAddNew; }
    void setAllowAddNew(bool allow);
    bool allowUpdate() const { return m_allowUpdate; }
    void setAllowUpdate(bool allow);
    bool allowDelete() const { return m_allowDelete; }
    void setAllowDelete(bool allow);

    // Columns: by position (hidden ones included) or by name (case-insensitive).
    // An unknown name gives a stand-in column that ignores every setting.
    int columnCount() const;
    GridColumn& column(int index);
    GridColumn& column(const QString& name);
    const GridColumn& column(int index) const;
    const GridColumn& column(const QString& name) const;

    // The current cell: column -1 and row -1 when there is none.
    int currentColumn() const;
    void setCurrentColumn(int column);
    int currentRow() const;
    // Moves to a cell; leaving a changed row writes it. False when refused.
    bool setCurrentCell(int row, int column);
    // Whether the current row is the new-row line (written or not yet).
    bool isAddRow() const;
    db::Bookmark bookmark() const;
    // Whether the current row has edits not yet written.
    bool isDirty() const;

    // Drops the current row's pending edits, the open cell editor included.
    void cancelUpdate();
    // Writes the current row now (beforeUpdate, the write, afterInsert/afterUpdate).
    // False when a handler or the database refused it.
    bool update();
    // Deletes the selected rows (the current row when none is selected), with
    // beforeDelete and the grid's own question. False when nothing was deleted.
    bool deleteSelected();

    // Hit test at a point in the grid widget's coordinates.
    GridHit hitTest(int x, int y) const;
    QList<db::Bookmark> selectedBookmarks() const;

    void addStyleSet(const QString& name, const CellStyle& style);
    CellStyle styleSet(const QString& name) const;
    void setRowHeight(int pixels);
    // A cell's rectangle in the grid widget's coordinates (empty when not shown).
    QRect cellRect(int row, int column) const;

    QTableView* view() const;
    // The open cell editor, or null.
    QWidget* editor() const;

    // Hooks asked before the grid changes a row (GridHooks.h); one per question,
    // setting it again replaces it, an empty one lets everything through.
    void setBeforeColumnUpdate(GridColumnUpdateHook hook);
    void setBeforeInsert(GridRowHook hook);
    void setBeforeUpdate(GridRowHook hook);
    void setBeforeDelete(GridDeleteHook hook);
    // Asked first about every key typed into the grid or its cell editor.
    void setKeyPress(GridKeyHook hook);

    // What a right-click on any grid offers when its screen pops up no menu of
    // its own (the application gives it the export's menu; nothing by default).
    using MenuOffer = std::function<void(DataGrid* grid, const QPoint& globalPos)>;
    static void setMenuOffer(MenuOffer offer);

Q_SIGNALS:
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in the grid widget.
    void mouseDown(int button, int shift, int x, int y);
    // A left click on a cell; not for a click that pressed a cell's button,
    // which gives buttonClicked alone.
    void clicked();
    void buttonClicked();
    // The user changed a cell of the current row (typing, ticking, choosing
    // from a list), by keyboard or mouse; `column` is the cell's, which a
    // mouse click on a check box need not have made current.
    void cellChanged(int column);
    void comboDropDown();
    void rowLoaded(db::Bookmark bookmark);
    // A row has been written: a new one, or a change of a stored one.
    void afterInsert();
    void afterUpdate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static MenuOffer& menuOffer();
    void watchWindow();
    void emitRowsLoaded(int first, int last);
    QWidget* holder() const;
    void currentMoved(const QModelIndex& current, const QModelIndex& previous);
    void followRecordSet(int position);
    void recordSetGone();
    void emitMouseDown(QMouseEvent* event, QWidget* source);

    std::unique_ptr<GridParts> m_parts;
    std::unique_ptr<GridColumns> m_columns;
    QLabel* m_caption;
    GridView* m_view;
    GridModel* m_model;
    GridDelegate* m_delegate;
    std::unique_ptr<GridRowEditor> m_editor;
    QPointer<db::RecordSet> m_records;
    QHash<QString, CellStyle> m_styles;
    QPointer<QWidget> m_watchedWindow;
    QPointer<QWidget> m_watchedTop;
    bool m_allowAddNew = false;
    bool m_allowUpdate = true;
    bool m_allowDelete = false;
};
