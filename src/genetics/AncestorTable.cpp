#include "genetics/AncestorTable.h"

#include "genetics/data/InbreedingBands.h"

void AncestorTable::setAncestors(const std::vector<Kinship::Ancestor>& ancestors, const QList<QColor>& colors)
{
    beginResetModel();
    m_ancestors = ancestors;
    m_colors = colors;
    endResetModel();
}

int AncestorTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ancestors.size());
}

int AncestorTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant AncestorTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_ancestors.size()))
        return {};
    const Kinship::Ancestor& a = m_ancestors[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return a.identification;
        case 1:
            return a.maleSide;
        case 2:
            return a.femaleSide;
        case 3:
            return InbreedingBands::percent(a.contribution);
        }
        break;
    case Qt::DecorationRole:
        if (index.column() == 0 && index.row() < m_colors.size())
            return m_colors[index.row()];
        break;
    case Qt::TextAlignmentRole:
        if (index.column() > 0)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Qt::ToolTipRole:
        if (index.column() == 0 && !a.kept)
            return tr("Só conhecida pelo registo de criações (não está no Plantel nem no Arquivo)");
        break;
    }
    return {};
}

QVariant AncestorTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0:
        return tr("Antepassado comum");
    case 1:
        return tr("Gerações (macho)");
    case 2:
        return tr("Gerações (fêmea)");
    case 3:
        return tr("Contribuição");
    }
    return {};
}
