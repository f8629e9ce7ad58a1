#include "statistics/FiguresTable.h"

#include "core/data/RegionalFormats.h"

using SeasonFigures::Figure;

namespace {

QString changeText(const std::optional<double>& v)
{
    if (!v)
        return {};
    const QString n = Regional::number(std::abs(*v) < 0.005 ? 0.0 : *v, 2);
    return (*v >= 0.005 ? QStringLiteral("+") : QString()) + n;
}

} // namespace

FiguresTable::FiguresTable(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void FiguresTable::setRows(const QStringList& leadingHeadings, std::vector<Row> rows, bool withChanges)
{
    beginResetModel();
    m_leading = leadingHeadings;
    m_rows = std::move(rows);
    m_withChanges = withChanges;
    endResetModel();
}

std::optional<Figure> FiguresTable::figureOf(int column) const
{
    const int f = column - leadingColumns();
    const auto& all = SeasonFigures::allFigures();
    if (f < 0 || f >= int(all.size()))
        return std::nullopt;
    return all[size_t(f)];
}

QString FiguresTable::text(Figure figure, const std::optional<double>& value)
{
    if (!value)
        return {};
    if (SeasonFigures::isRate(figure))
        return Regional::number(*value, 2) + QStringLiteral(" %");
    if (SeasonFigures::isAverage(figure))
        return Regional::number(*value, 2);
    return QString::number(qint64(*value));
}

int FiguresTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FiguresTable::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return leadingColumns() + int(SeasonFigures::allFigures().size()) + (m_withChanges ? 3 : 0);
}

QVariant FiguresTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row& r = m_rows[size_t(index.row())];
    const int column = index.column();
    if (column < leadingColumns()) {
        if (role == Qt::DisplayRole || role == ValueRole)
            return r.leading.value(column);
        return {};
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    std::optional<double> v;
    if (const std::optional<Figure> f = figureOf(column)) {
        v = SeasonFigures::value(r.counts, *f);
        if (role == Qt::DisplayRole)
            return text(*f, v);
    } else {
        v = r.changes[size_t(column - leadingColumns() - int(SeasonFigures::allFigures().size()))];
        if (role == Qt::DisplayRole)
            return changeText(v);
    }
    if (role == ValueRole)
        return v ? QVariant(*v) : QVariant();
    return {};
}

QVariant FiguresTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < leadingColumns())
        return m_leading.value(section);
    if (const std::optional<Figure> f = figureOf(section))
        return SeasonFigures::heading(*f);
    static const char* const changes[] = {QT_TRANSLATE_NOOP("FiguresTable", "Var. fertilidade"),
                                          QT_TRANSLATE_NOOP("FiguresTable", "Var. eclosão"),
                                          QT_TRANSLATE_NOOP("FiguresTable", "Var. criação")};
    const int c = section - leadingColumns() - int(SeasonFigures::allFigures().size());
    return c >= 0 && c < 3 ? tr(changes[c]) : QVariant();
}
