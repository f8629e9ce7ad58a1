#pragma once

#include <QObject>
#include <QString>

class DataGrid;
class QAction;
class QMenu;
class QWidget;

// The pop-up menu "Ordenar por este campo" shared by the list screens: a
// right-button click on a column heading remembers the column under the pointer
// (GridFunctions::ColumnAtX) and pops the menu up there; choosing the item asks
// the screen to sort by that column. A right-click elsewhere shows nothing.
class SortMenu : public QObject {
    Q_OBJECT

public:
    // menuName and itemName are the object names of the menu and its item
    // ("mnuOrder" / "mnuOrd", or the screen's own).
    SortMenu(DataGrid* grid, QWidget* owner, const QString& menuName, const QString& itemName);

    // The remembered column name (empty until a heading has been right-clicked).
    const QString& column() const { return m_column; }
    QMenu* menu() const { return m_menu; }
    QAction* item() const { return m_item; }

Q_SIGNALS:
    // The user chose the item; never sent while no column has been remembered.
    void sortRequested(const QString& column);

private:
    void onMouseDown(int button, int shift, int x, int y);

    DataGrid* m_grid;
    QMenu* m_menu;
    QAction* m_item;
    QString m_column;
};
