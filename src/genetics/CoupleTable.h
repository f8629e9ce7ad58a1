#pragma once

#include "genetics/data/InbreedingBands.h"
#include "genetics/data/KinshipRanking.h"

#include <QAbstractTableModel>

// "Melhores casais": the couples of the chosen species, lowest chicks' F first.
class CoupleTable : public QAbstractTableModel {
    Q_OBJECT

public:
    // The chicks' F as a fraction, for the export (the other columns export their text).
    static constexpr int ValueRole = Qt::UserRole + 1;

    explicit CoupleTable(QObject* parent = nullptr);

    void setCouples(std::vector<KinshipRanking::Couple> couples, const InbreedingBands& bands);
    const std::vector<KinshipRanking::Couple>& couples() const { return m_couples; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<KinshipRanking::Couple> m_couples;
    InbreedingBands m_bands;
};
