#include "reports/data/ReportData.h"

#include "core/data/DataSources.h"
#include "core/data/DbError.h"
#include "reports/data/ReportError.h"
#include "reports/data/TemplateValues.h"

#include <sqlite3.h>

namespace report {

int ResultSet::indexOf(const QString& field) const
{
    const QString name = values::fieldName(field);
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

bool Breeder::isEmpty() const
{
    return name.isEmpty() && contactLines().isEmpty();
}

QStringList Breeder::contactLines() const
{
    QStringList lines;
    if (!address.isEmpty())
        lines << address;
    if (!postalCode.isEmpty())
        lines << postalCode;
    QStringList phones;
    if (!phone.isEmpty())
        phones << QStringLiteral("Tel. ") + phone;
    if (!mobile.isEmpty())
        phones << QStringLiteral("Telem. ") + mobile;
    if (!phones.isEmpty())
        lines << phones.join(QStringLiteral("  ·  "));
    return lines;
}

db::ConnectionPtr openSource(const std::optional<db::ConnectionInfo>& source, const QString& templateName)
{
    try {
        db::ConnectionInfo info = source ? *source : DataSources::connectionInfo(DataSources::kName);
        // A report only reads, whatever its query says.
        info.readOnly = true;
        return db::Connection::open(info);
    } catch (const db::Error& e) {
        throw templateError(templateName,
                            QStringLiteral("não foi possível ligar à base de dados da origem de dados \"%1\": %2")
                                .arg(DataSources::kName, e.description()),
                            e.code() ? e.code() : NoDataSource);
    }
}

namespace {

// True when nothing but blanks and comments follows the first statement.
bool onlyOneStatement(sqlite3* handle, const char* tail)
{
    sqlite3_stmt* next = nullptr;
    const int rc = sqlite3_prepare_v2(handle, tail, -1, &next, nullptr);
    const bool more = rc != SQLITE_OK || next != nullptr;
    sqlite3_finalize(next);
    return !more;
}

} // namespace

ReportQuery::ReportQuery(const db::ConnectionPtr& connection, const QString& sql, const QString& templateName)
    : m_templateName(templateName)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* first = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(connection->handle(), text.constData(), int(text.size()), &first, &tail);
    const bool readOnly = first && sqlite3_stmt_readonly(first);
    sqlite3_finalize(first);
    if (rc == SQLITE_AUTH || (rc == SQLITE_OK && first && !readOnly))
        throw templateError(templateName,
                            QStringLiteral("a consulta tenta alterar a base de dados, e uma listagem só pode ler (%1)")
                                .arg(rc == SQLITE_OK ? QStringLiteral("not authorized") : connection->lastError()),
                            SQLITE_AUTH);
    if (rc != SQLITE_OK)
        throw templateError(templateName, QStringLiteral("a base de dados recusou a consulta: %1").arg(connection->lastError()), rc);
    if (!first)
        throw templateError(templateName, QStringLiteral("a consulta está vazia"), TemplateInvalid);
    if (!onlyOneStatement(connection->handle(), tail))
        throw templateError(templateName, QStringLiteral("a consulta só pode ter uma instrução SELECT"), TemplateInvalid);
    m_statement.emplace(connection, QString::fromUtf8(text.constData(), qsizetype(tail - text.constData())));
}

ResultSet ReportQuery::fetchAll()
{
    ResultSet out;
    out.columns = m_statement->columns();
    try {
        while (m_statement->next())
            out.rows.push_back(m_statement->row());
    } catch (const db::Error& e) {
        throw templateError(m_templateName, QStringLiteral("a base de dados recusou a consulta: %1").arg(e.description()),
                            e.code());
    }
    return out;
}

Breeder readBreeder(const db::ConnectionPtr& connection)
{
    const auto rows = connection->rows(QStringLiteral(
        "SELECT Nome, Morada, [Código Postal], Telefone, Telémovel FROM InfPessoal LIMIT 1"));
    Breeder b;
    if (rows.empty())
        return b;
    const QVariantList& r = rows.front();
    b.name = r.value(0).toString().trimmed();
    b.address = r.value(1).toString().trimmed();
    b.postalCode = r.value(2).toString().trimmed();
    b.phone = r.value(3).toString().trimmed();
    b.mobile = r.value(4).toString().trimmed();
    return b;
}

} // namespace report
