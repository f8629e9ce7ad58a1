#include "exchange/data/RowSource.h"

#include "core/data/Money.h"

#include <QDateTime>

namespace exchange {

void RowSource::toCell(const QVariant& value, Cell& cell, QByteArray& scratch)
{
    cell = Cell{};
    if (value.isNull() || !value.isValid())
        return;
    if (value.metaType() == QMetaType::fromType<Money>()) {
        cell.type = Cell::Type::Money;
        cell.integer = value.value<Money>().cents();
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QDate:
        cell.type = Cell::Type::Date;
        cell.date = value.toDate();
        return;
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        cell.type = Cell::Type::DateTime;
        cell.date = dt.date();
        cell.time = dt.time();
        return;
    }
    case QMetaType::Bool:
        cell.type = Cell::Type::YesNo;
        cell.integer = value.toBool() ? 1 : 0;
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        cell.type = Cell::Type::Real;
        cell.real = value.toDouble();
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        cell.type = Cell::Type::Integer;
        cell.integer = value.toLongLong();
        return;
    default:
        cell.type = Cell::Type::Text;
        scratch = value.toString().toUtf8();
        cell.text = scratch;
    }
}

bool RowSource::nextCells(std::vector<Cell>& cells)
{
    if (!next(m_row))
        return false;
    const size_t n = size_t(m_row.size());
    cells.resize(n);
    if (m_texts.size() < n)
        m_texts.resize(n);
    for (size_t i = 0; i < n; ++i)
        toCell(m_row.at(qsizetype(i)), cells[i], m_texts[i]);
    return true;
}

} // namespace exchange
