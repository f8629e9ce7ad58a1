#include "core/data/RowWriter.h"

#include "core/data/DbError.h"
#include "core/data/QueryShape.h"

#include <QCoreApplication>
#include <QStringList>

using QueryShape::quoted;

RowWriter::RowWriter(db::ConnectionPtr connection, QString table, const std::vector<db::Field>& fields)
    : m_connection(std::move(connection)), m_table(std::move(table)), m_fields(fields)
{
}

void RowWriter::update(qint64 rowid, const QVariantList& values, const std::vector<char>& changed) const
{
    QStringList sets;
    QVariantList params;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!changed[i] || !m_fields[i].writable)
            continue;
        sets << quoted(m_fields[i].origin) + QStringLiteral(" = ?");
        params << values.at(int(i));
    }
    if (sets.isEmpty())
        return;
    params << rowid;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoted(m_table), sets.join(QStringLiteral(", ")));
    if (m_connection->execute(sql, params) != 1)
        throw db::Error(QCoreApplication::translate("RowWriter", "O registo já não existe na tabela \"%1\": foi apagado entretanto.").arg(m_table));
}

qint64 RowWriter::insert(const QVariantList& values, const std::vector<char>& given) const
{
    QStringList columns;
    QStringList marks;
    QVariantList params;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!given[i] || !m_fields[i].writable || columns.contains(quoted(m_fields[i].origin)))
            continue;
        columns << quoted(m_fields[i].origin);
        marks << QStringLiteral("?");
        params << values.at(int(i));
    }
    const QString sql = columns.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_table))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(quoted(m_table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    m_connection->execute(sql, params);
    return m_connection->lastInsertRowId();
}

void RowWriter::remove(qint64 rowid) const
{
    if (!m_remove)
        m_remove = std::make_unique<db::Statement>(
            m_connection->prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(m_table))));
    m_remove->reset();
    m_remove->bind(1, rowid);
    if (m_remove->exec() != 1)
        throw db::Error(QCoreApplication::translate("RowWriter", "O registo já não existe na tabela \"%1\": foi apagado entretanto.").arg(m_table));
}

QVariantList RowWriter::reread(qint64 rowid, const QVariantList& values) const
{
    QStringList columns;
    std::vector<int> fieldOf;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].writable) {
            columns << quoted(m_fields[i].origin);
            fieldOf.push_back(int(i));
        }
    }
    QVariantList out = values;
    if (columns.isEmpty())
        return out;
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(columns.join(QStringLiteral(", ")), quoted(m_table));
    db::Statement s = m_connection->prepare(sql);
    s.bind(1, rowid);
    if (!s.next())
        throw db::Error(QCoreApplication::translate("RowWriter", "O registo gravado não foi encontrado na tabela \"%1\".").arg(m_table));
    for (size_t c = 0; c < fieldOf.size(); ++c)
        out[fieldOf[c]] = s.value(int(c));
    return out;
}
