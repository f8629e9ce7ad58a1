#pragma once

#include "core/data/Connection.h"
#include "core/data/Statement.h"
#include "exchange/data/RowSource.h"

namespace exchange {

// The rows of a query, read as they come: a column is headed with its name
// and takes the kind of the table column it comes from (a computed one is text).
class QuerySource : public RowSource {
public:
    QuerySource(const db::ConnectionPtr& connection, const QString& sql, const QVariantList& params = {});

    const std::vector<Column>& columns() const override { return m_columns; }
    bool next(QVariantList& row) override;
    // The values straight from the engine, text as its own UTF-8 bytes, each
    // read as the data layer reads it (db::columnValue).
    bool nextCells(std::vector<Cell>& cells) override;

private:
    db::Statement m_statement;
    std::vector<Column> m_columns;
    std::vector<db::ValueKind> m_stored; // the declared kind the data layer converts after
    std::vector<QByteArray> m_texts;     // texts that are not the engine's bytes as they are
};

} // namespace exchange
