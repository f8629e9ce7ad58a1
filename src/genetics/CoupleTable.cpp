#include "genetics/CoupleTable.h"

#include <QBrush>

CoupleTable::CoupleTable(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void CoupleTable::setCouples(std::vector<KinshipRanking::Couple> couples, const InbreedingBands& bands)
{
    beginResetModel();
    m_couples = std::move(couples);
    m_bands = bands;
    endResetModel();
}

int CoupleTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_couples.size());
}

int CoupleTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant CoupleTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_couples.size()))
        return {};
    const KinshipRanking::Couple& c = m_couples[size_t(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return c.male.identification;
        case 1:
            return c.male.breed;
        case 2:
            return c.female.identification;
        case 3:
            return c.female.breed;
        case 4:
            return InbreedingBands::percent(c.f);
        }
    } else if (role == ValueRole && index.column() == 4) {
        return c.f;
    } else if (role == Qt::ForegroundRole && index.column() == 4) {
        return QBrush(m_bands.colorOf(c.f));
    } else if (role == Qt::TextAlignmentRole && index.column() == 4) {
        return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant CoupleTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section + 1;
    static const char* const headings[] = {QT_TR_NOOP("Macho"), QT_TR_NOOP("Raça do macho"), QT_TR_NOOP("Fêmea"),
                                           QT_TR_NOOP("Raça da fêmea"), QT_TR_NOOP("F das crias")};
    return section >= 0 && section < 5 ? tr(headings[section]) : QVariant();
}
