#include "genetics/CrossResultModel.h"

#include "genetics/data/CrossPhenotype.h"
#include "genetics/data/GenotypeText.h"

#include <algorithm>
#include <cmath>

CrossResultModel::CrossResultModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void CrossResultModel::setResult(const SpeciesGenetics& species, std::vector<OffspringClass> young)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(young.size());
    const GenotypeText::Writer genotypes(species);
    const CrossPhenotype::Describer words(species);
    for (OffspringClass& y : young) {
        Row row{std::move(y), {}, {}};
        row.genotype = genotypes.format(row.young.sex, row.young.states, &row.young.chromosome);
        row.phenotype = words.describe(row.young.sex, row.young.states);
        m_rows.push_back(std::move(row));
    }
    // Equally likely classes in the order of their genotypes, as the command line lists them.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) {
        if (a.young.sex != b.young.sex)
            return a.young.sex == BirdSex::Male;
        if (!(a.young.probability == b.young.probability))
            return b.young.probability < a.young.probability;
        return a.genotype < b.genotype;
    });
    endResetModel();
}

void CrossResultModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int CrossResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CrossResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString CrossResultModel::text(int row, int column) const
{
    const Row& r = m_rows.at(size_t(row));
    switch (column) {
    case SexColumn:
        return sexName(r.young.sex);
    case FractionColumn:
        return r.young.probability.toString();
    case PercentColumn:
        return QString::number(r.young.probability.toDouble() * 100.0, 'f', 2) + QStringLiteral(" %");
    case GenotypeColumn:
        return r.genotype;
    case PhenotypeColumn:
        return r.phenotype;
    }
    return {};
}

QVariant CrossResultModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_rows.size())
        return {};
    const Row& r = m_rows[size_t(index.row())];
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (role == SortRole) {
        if (index.column() == FractionColumn || index.column() == PercentColumn)
            return r.young.probability.toDouble();
        if (index.column() == SexColumn)
            return r.young.sex == BirdSex::Male ? 0 : 1;
        return text(index.row(), index.column());
    }
    // Rounded far below what is shown, so that 97/800 exports as 12.125 and not as 12.124999999999998.
    if (role == ValueRole && index.column() == PercentColumn)
        return std::round(r.young.probability.toDouble() * 1e12) / 1e10;
    if (role == Qt::TextAlignmentRole && (index.column() == FractionColumn || index.column() == PercentColumn))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CrossResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case SexColumn:
        return tr("Sexo");
    case FractionColumn:
        return tr("Probabilidade");
    case PercentColumn:
        return tr("Percentagem");
    case GenotypeColumn:
        return tr("Genótipo");
    case PhenotypeColumn:
        return tr("Fenótipo");
    }
    return {};
}
