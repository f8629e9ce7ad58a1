#pragma once

#include "genetics/data/CrossCalculator.h"

#include <QAbstractTableModel>

// The young of a pair as a table: sex, probability as a fraction and as a
// percentage, genotype (a male split for two or more sex-linked genes with
// the genes of each Z: his father's first) and phenotype in words. The
// probability columns sort by value (SortRole).
class CrossResultModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { SexColumn, FractionColumn, PercentColumn, GenotypeColumn, PhenotypeColumn, ColumnCount };
    static constexpr int SortRole = Qt::UserRole + 1;
    // The percentage as a number, for the export (the other columns export their text).
    static constexpr int ValueRole = Qt::UserRole + 2;

    explicit CrossResultModel(QObject* parent = nullptr);

    void setResult(const SpeciesGenetics& species, std::vector<OffspringClass> young);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A cell as it is shown, for printing and export.
    QString text(int row, int column) const;

private:
    struct Row {
        OffspringClass young;
        QString genotype;
        QString phenotype;
    };
    std::vector<Row> m_rows;
};
