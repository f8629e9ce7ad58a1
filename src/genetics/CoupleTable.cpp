#include "genetics/CoupleTable.h"

#include "core/data/RegionalFormats.h"

#include <QBrush>

namespace {

// Columns 5 to 10: the male's eggs, hatching and raising, then the female's.
enum class Past { Eggs, Hatching, Raising };

Past pastOf(int column)
{
    return Past((column - 5) % 3);
}

std::optional<double> pastValue(const SeasonFigures::Counts& c, Past what)
{
    switch (what) {
    case Past::Eggs:
        return double(c.laid);
    case Past::Hatching:
        return c.hatching();
    case Past::Raising:
        return c.raising();
    }
    return std::nullopt;
}

} // namespace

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

void CoupleTable::setPastResults(const std::vector<SeasonFigures::Bird>& birds)
{
    beginResetModel();
    m_past.clear();
    for (const SeasonFigures::Bird& b : birds)
        m_past[b.identification.toCaseFolded()].add(b.counts);
    endResetModel();
}

int CoupleTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_couples.size());
}

int CoupleTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant CoupleTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_couples.size()))
        return {};
    const KinshipRanking::Couple& c = m_couples[size_t(index.row())];
    if (index.column() >= 5) {
        const QString& bird = index.column() < 8 ? c.male.identification : c.female.identification;
        // A bird the register never paired has laid nothing and has no rates.
        const SeasonFigures::Counts past = m_past.value(bird.toCaseFolded());
        const Past what = pastOf(index.column());
        const std::optional<double> v = pastValue(past, what);
        if (role == Qt::DisplayRole)
            return !v ? QString()
                : what == Past::Eggs ? QString::number(past.laid)
                                     : Regional::number(*v, 2) + QStringLiteral(" %");
        if (role == ValueRole)
            return v ? QVariant(*v) : QVariant();
        if (role == SortRole)
            return v ? *v : -1.0;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (role == SortRole)
        return index.column() == 4 ? QVariant(c.f) : data(index, Qt::DisplayRole);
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
    // Past results sort best first on the first click.
    if (role == Qt::InitialSortOrderRole && orientation == Qt::Horizontal && section >= 5)
        return int(Qt::DescendingOrder);
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section + 1;
    static const char* const headings[] = {QT_TR_NOOP("Macho"), QT_TR_NOOP("Raça do macho"), QT_TR_NOOP("Fêmea"),
                                           QT_TR_NOOP("Raça da fêmea"), QT_TR_NOOP("F das crias")};
    if (section >= 0 && section < 5)
        return tr(headings[section]);
    static const char* const past[] = {
        QT_TR_NOOP("Ovos do macho"), QT_TR_NOOP("Eclosão do macho"), QT_TR_NOOP("Criação do macho"),
        QT_TR_NOOP("Ovos da fêmea"), QT_TR_NOOP("Eclosão da fêmea"), QT_TR_NOOP("Criação da fêmea")};
    return section >= 5 && section < Columns ? tr(past[section - 5]) : QVariant();
}
