#include "exchange/data/ModelSource.h"

#include <QAbstractItemModel>

namespace exchange {

ModelSource::ModelSource(const ShownList& table)
    : m_table(table)
{
    for (const ShownList::Column& c : table.columns)
        m_columns.push_back(Column{c.heading, c.kind});
}

bool ModelSource::next(QVariantList& row)
{
    const QAbstractItemModel* model = m_table.model;
    if (!model || m_row >= m_table.rows || m_row >= model->rowCount())
        return false;
    row.clear();
    row.reserve(qsizetype(m_table.columns.size()));
    for (const ShownList::Column& c : m_table.columns) {
        const QModelIndex index = model->index(m_row, c.section);
        QVariant value = model->data(index, m_table.valueRole);
        if (!value.isValid() && m_table.valueRole != Qt::DisplayRole)
            value = model->data(index, Qt::DisplayRole);
        row << value;
    }
    ++m_row;
    return true;
}

} // namespace exchange
