#pragma once

#include "core/data/Connection.h"

#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

namespace report {

// The rows a template's query returned, with the columns as the engine named them.
struct ResultSet {
    std::vector<db::ColumnInfo> columns;
    std::vector<QVariantList> rows;

    // The column of that name (case ignored, brackets allowed), or -1.
    int indexOf(const QString& field) const;
};

// The breeder's own data (InfPessoal), for page headers and certificates.
struct Breeder {
    QString name, address, postalCode, phone, mobile;
    bool isEmpty() const;
    // The lines under the name: address, postal code, telephones; empty ones left out.
    QStringList contactLines() const;
};

// Opens the database a template reads, always read-only: the given description,
// or else the "Nidoteca" data source entry. Errors name the template.
db::ConnectionPtr openSource(const std::optional<db::ConnectionInfo>& source, const QString& templateName);

// A template's query, checked before it runs: exactly one statement, one that
// only reads. The database's refusal is reported with its own description.
class ReportQuery {
public:
    ReportQuery(const db::ConnectionPtr& connection, const QString& sql, const QString& templateName);
    const std::vector<db::ColumnInfo>& columns() const { return m_statement->columns(); }
    ResultSet fetchAll();

private:
    QString m_templateName;
    std::optional<db::Statement> m_statement;
};

Breeder readBreeder(const db::ConnectionPtr& connection);

} // namespace report
