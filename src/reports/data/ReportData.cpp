#include "reports/data/ReportData.h"

#include "agenda/data/AgendaSql.h"
#include "core/data/DataSources.h"
#include "core/data/DbError.h"
#include "reports/data/ReportError.h"
#include "reports/data/TemplateValues.h"

#include <sqlite3.h>

#include <algorithm>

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
        db::ConnectionPtr c = db::Connection::open(info);
        // No single value or pattern of a template may take the machine with it.
        sqlite3_limit(c->handle(), SQLITE_LIMIT_LENGTH, int(std::min<qint64>(QueryLimits::kMaxMemory / 8, 1 << 30)));
        sqlite3_limit(c->handle(), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 1000);
        // The bird-room sheet (Agenda.rpt) reads the agenda as the window shows it.
        AgendaSql::install(c);
        return c;
    } catch (const db::Error& e) {
        const QString which = source ? QStringLiteral("\"%1\"").arg(source->path)
                                     : QStringLiteral("da origem de dados \"%1\"").arg(DataSources::kName);
        throw templateError(templateName,
                            QStringLiteral("não foi possível ligar à base de dados %1: %2").arg(which, e.description()),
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

ReportQuery::ReportQuery(const db::ConnectionPtr& connection, const QString& sql, const QString& templateName,
                         const QueryLimits& limits, const QVariantList& params)
    : m_templateName(templateName), m_limits(limits), m_connection(connection)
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
    m_statement.emplace(connection->prepare(QString::fromUtf8(text.constData(), qsizetype(tail - text.constData()))));
    m_statement->bindAll(params);
}

ReportQuery::~ReportQuery()
{
    sqlite3_progress_handler(m_connection->handle(), 0, nullptr, nullptr);
}

namespace {

// What a row costs in memory, near enough to keep a budget.
qint64 rowBytes(const QVariantList& row)
{
    qint64 bytes = 64;
    for (const QVariant& v : row) {
        bytes += qint64(sizeof(QVariant));
        if (v.typeId() == QMetaType::QString)
            bytes += 32 + 2 * qint64(v.toString().size());
        else if (v.typeId() == QMetaType::QByteArray)
            bytes += 32 + qint64(v.toByteArray().size());
    }
    return bytes;
}

QString megabytes(qint64 bytes)
{
    return QString::number(bytes >> 20);
}

QString duration(qint64 milliseconds)
{
    if (milliseconds % 1000 != 0)
        return QStringLiteral("%1 milissegundos").arg(milliseconds);
    const qint64 seconds = milliseconds / 1000;
    return seconds == 1 ? QStringLiteral("1 segundo") : QStringLiteral("%1 segundos").arg(seconds);
}

} // namespace

int ReportQuery::progress(void* self)
{
    auto* q = static_cast<ReportQuery*>(self);
    if (q->m_limits.cancel && q->m_limits.cancel->load()) {
        q->m_stop = Stop::Cancelled;
        return 1;
    }
    if (sqlite3_memory_used() - q->m_engineMemoryBase + q->m_rowMemory > q->m_limits.maxMemory) {
        q->m_stop = Stop::Memory;
        return 1;
    }
    if (q->m_clock.hasExpired(q->m_limits.maxMilliseconds)) {
        q->m_stop = Stop::Time;
        return 1;
    }
    return 0;
}

void ReportQuery::stopped(const db::Error& e) const
{
    switch (m_stop) {
    case Stop::Cancelled:
        throw templateError(m_templateName, QStringLiteral("a listagem foi cancelada"), Cancelled);
    case Stop::Memory:
        throw templateError(m_templateName,
                            QStringLiteral("a consulta precisa de mais de %1 MB de memória, o limite de uma listagem; "
                                           "restrinja a consulta")
                                .arg(megabytes(m_limits.maxMemory)),
                            TooLarge);
    case Stop::Time:
        throw templateError(m_templateName,
                            QStringLiteral("a consulta não acabou em %1, o limite de tempo de uma listagem; "
                                           "restrinja a consulta ou aumente o limite")
                                .arg(duration(m_limits.maxMilliseconds)),
                            TooLong);
    case Stop::None:
        break;
    }
    throw templateError(m_templateName, QStringLiteral("a base de dados recusou a consulta: %1").arg(e.description()),
                        e.code());
}

ResultSet ReportQuery::fetchAll()
{
    ResultSet out;
    out.columns = m_statement->columns();
    m_engineMemoryBase = sqlite3_memory_used();
    m_rowMemory = 0;
    m_stop = Stop::None;
    m_clock.start();
    // Called every few thousand steps of the engine, also while no row comes out.
    sqlite3_progress_handler(m_connection->handle(), 4000, &ReportQuery::progress, this);
    try {
        while (m_statement->next()) {
            if (qint64(out.rows.size()) >= m_limits.maxRows)
                throw templateError(m_templateName,
                                    QStringLiteral("a consulta devolve mais de %1 registos, o limite de uma listagem; "
                                                   "restrinja a consulta")
                                        .arg(m_limits.maxRows),
                                    TooLarge);
            out.rows.push_back(m_statement->row());
            m_rowMemory += rowBytes(out.rows.back());
        }
    } catch (const db::Error& e) {
        sqlite3_progress_handler(m_connection->handle(), 0, nullptr, nullptr);
        if (e.code() == TooLarge)
            throw;
        stopped(e);
    }
    sqlite3_progress_handler(m_connection->handle(), 0, nullptr, nullptr);
    if (m_limits.cancel && m_limits.cancel->load())
        throw templateError(m_templateName, QStringLiteral("a listagem foi cancelada"), Cancelled);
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
