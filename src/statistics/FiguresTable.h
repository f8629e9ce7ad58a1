#pragma once

#include "statistics/data/SeasonFigures.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <array>
#include <optional>

// The figures of seasons, couples or birds as a table: a few leading columns
// naming the row, then every figure of SeasonFigures, then (for seasons) the
// change of each rate against the season before. A rate without a base is an
// empty cell.
class FiguresTable : public QAbstractTableModel {
    Q_OBJECT

public:
    // The cell's number (null for an empty one), for the export.
    static constexpr int ValueRole = Qt::UserRole + 1;

    struct Row {
        QStringList leading;
        SeasonFigures::Counts counts;
        std::array<std::optional<double>, 3> changes{};
    };

    explicit FiguresTable(QObject* parent = nullptr);

    void setRows(const QStringList& leadingHeadings, std::vector<Row> rows, bool withChanges);
    const std::vector<Row>& rows() const { return m_rows; }
    int leadingColumns() const { return int(m_leading.size()); }

    // The figure a column shows; none for the leading and the change columns.
    std::optional<SeasonFigures::Figure> figureOf(int column) const;
    // The number a cell shows, with the unit of its column ("85.00 %", "+2.50").
    static QString text(SeasonFigures::Figure figure, const std::optional<double>& value);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_leading;
    std::vector<Row> m_rows;
    bool m_withChanges = false;
};
