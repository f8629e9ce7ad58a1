#pragma once

#include "core/MdiChild.h"
#include "breeding/data/BreedingLists.h"
#include "core/data/RecordSet.h"

#include <QString>

class DataGrid;
class QToolBar;
class QToolButton;
class SortMenu;

// What sets one breeding list apart from the other.
struct BreedingListKind {
    const char* className;
    QString caption;
    // Its bound values are taken once, when the window opens.
    BreedingListQuery query;
    QString report;
};

// A read-only list of the breeding register over a fixed query: re-sorted by
// the column whose heading is right-clicked ("Ordenar por este campo"), printed
// through its report template, column widths remembered under its caption.
class BreedingList : public MdiChild {
    Q_OBJECT

public:
    DataGrid* grid() const { return m_grid; }
    db::RecordSet& records() { return m_records; }

    // Reads the list again with the current order clause.
    void LoadList();
    // The sort menu's item: the list ordered by that column, ascending.
    void SortBy(const QString& column);

protected:
    BreedingList(BreedingListKind kind, QWidget* parent);
    void Unload() override;
    QSize sizeHint() const override { return {900, 480}; }

private:
    void openReport();
    void fitColumnWidths();

    BreedingListKind m_kind;
    db::RecordSet m_records;
    DataGrid* m_grid;
    QToolBar* m_cb;
    QToolButton* m_cmdNovo;
    SortMenu* m_sortMenu;
    QString m_sql; // the statement in the order chosen
    bool m_widthsFitted = false;
};
