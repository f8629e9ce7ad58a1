#pragma once

#include "core/grid/GridColumn.h"
#include "core/grid/data/RecordSet.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

struct GridParts;

// The columns of a grid, one per field of its record set, and the named styles
// given to single cells. The grid owns it; its model reads the columns here.
class GridColumns {
public:
    explicit GridColumns(const GridParts* parts);

    int count() const { return int(m_columns.size()); }
    // By position; a stand-in column that ignores every setting when out of range.
    GridColumn& at(int index);
    const GridColumn& at(int index) const;
    // By name (case-insensitive), or null.
    GridColumn* find(const QString& name);
    GridColumn& standIn() { return m_standIn; }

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
    GridColumn m_standIn;
    QHash<QString, QString> m_cellStyles; // "column|bookmark" -> style name
};
