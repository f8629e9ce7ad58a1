#pragma once

#include "core/data/Connection.h"
#include "core/data/Statement.h"
#include "core/data/Field.h"

#include <QVariantList>
#include <memory>
#include <vector>

// The statements a record set writes one row with. Every value is bound; table
// and column names come from the engine's description of the query.
class RowWriter {
public:
    RowWriter(db::ConnectionPtr connection, QString table, const std::vector<db::Field>& fields);

    // UPDATE of the changed fields of the row with that rowid. Throws db::Error,
    // also when the row is no longer in the table.
    void update(qint64 rowid, const QVariantList& values, const std::vector<char>& changed) const;
    // INSERT of the given fields (defaults for the others); returns the new rowid.
    qint64 insert(const QVariantList& values, const std::vector<char>& given) const;
    void remove(qint64 rowid) const;
    // The row as the table holds it now: the base-table fields read back (so the
    // table's defaults and conversions show), the others taken from values.
    QVariantList reread(qint64 rowid, const QVariantList& values) const;

private:
    db::ConnectionPtr m_connection;
    QString m_table;
    const std::vector<db::Field>& m_fields;
    // Prepared once for a writer that deletes many rows.
    mutable std::unique_ptr<db::Statement> m_remove;
};
