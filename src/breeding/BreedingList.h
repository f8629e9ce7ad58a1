#pragma once

#include "core/MdiChild.h"
#include "core/grid/data/RecordSet.h"

#include <QString>
#include <QVariantList>

#include <utility>
#include <vector>

class DataGrid;
class QToolBar;
class QToolButton;
class SortMenu;

// What sets one breeding list apart from the other.
struct BreedingListKind {
    const char* className;
    QString caption;
    // The statement before its order clause; its bound values are taken once,
    // when the window opens.
    QString queryBody;
    QVariantList parameters;
    QString report;
    // Column name -> sort expression; a column not listed sorts by its own name.
    std::vector<std::pair<QString, QString>> sortExpressions;
};

// A read-only list of the breeding register over a fixed query: re-sorted by
// the column whose heading is right-clicked ("Ordenar por este campo"), printed
// through its report template, column widths remembered under its caption.
class BreedingList : public MdiChild {
    Q_OBJECT

public:
    static const QString InitialOrder;

    DataGrid* grid() const { return m_grid; }
    db::RecordSet& records() { return m_records; }
    const QString& orderClause() const { return m_order; }

    // Reads the list again with the current order clause.
    void LoadList();
    // The sort menu's item: the list ordered by that column, ascending.
    void SortBy(const QString& column);

protected:
    BreedingList(BreedingListKind kind, QWidget* parent);
    void Unload() override;
    QSize sizeHint() const override { return {900, 480}; }

private:
    void cmdNovo_Click();
    QString sortExpression(const QString& column) const;
    void fitColumnWidths();

    BreedingListKind m_kind;
    db::RecordSet m_records;
    DataGrid* m_grid;
    QToolBar* m_cb;
    QToolButton* m_cmdNovo;
    SortMenu* m_sortMenu;
    QString m_order;
    bool m_widthsFitted = false;
};
