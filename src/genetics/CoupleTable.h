#pragma once

#include "genetics/data/InbreedingBands.h"
#include "genetics/data/KinshipRanking.h"
#include "statistics/data/SeasonFigures.h"

#include <QHash>

#include <QAbstractTableModel>

// "Melhores casais": the couples of the chosen species, lowest chicks' F
// first, with each bird's past results as a parent (eggs, hatching and
// raising rates across all its pairings in the breeding register).
class CoupleTable : public QAbstractTableModel {
    Q_OBJECT

public:
    // The chicks' F as a fraction, for the export (the other columns export their text).
    static constexpr int ValueRole = Qt::UserRole + 1;
    // What the columns sort by: numbers as numbers, a rate without a base below every rate.
    static constexpr int SortRole = Qt::UserRole + 2;
    static constexpr int Columns = 11;

    explicit CoupleTable(QObject* parent = nullptr);

    void setCouples(std::vector<KinshipRanking::Couple> couples, const InbreedingBands& bands);
    // Each bird's results by SeasonFigures::birds, before setCouples.
    void setPastResults(const std::vector<SeasonFigures::Bird>& birds);
    const std::vector<KinshipRanking::Couple>& couples() const { return m_couples; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<KinshipRanking::Couple> m_couples;
    InbreedingBands m_bands;
    QHash<QString, SeasonFigures::Counts> m_past; // by case-folded identification
};
