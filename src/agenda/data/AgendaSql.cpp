#include "agenda/data/AgendaSql.h"

#include "agenda/data/AgendaSettings.h"
#include "agenda/data/AgendaTasks.h"
#include "core/data/Clock.h"
#include "core/data/DbError.h"

#include <sqlite3.h>

namespace AgendaSql {

namespace {

struct Period {
    db::Connection* connection = nullptr;
    bool computed = false;
    QDate from;
    QDate to;
    QDate today;
    std::vector<AgendaTask> tasks;
};

QDate dateArgument(sqlite3_value* v, const QDate& fallback)
{
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return fallback;
    const QDate d = QDate::fromString(
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v))).left(10), Qt::ISODate);
    return d.isValid() ? d : fallback;
}

// The period's tasks, computed when the period changes; false after a
// failure has been set as the function's result.
bool tasksOf(sqlite3_context* context, sqlite3_value** argv, Period*& period)
{
    period = static_cast<Period*>(sqlite3_user_data(context));
    const QDate today = Clock::today();
    const QDate from = dateArgument(argv[0], today);
    const QDate to = dateArgument(argv[1], from);
    if (period->computed && period->from == from && period->to == to && period->today == today)
        return true;
    period->tasks.clear();
    period->computed = false;
    if (to >= from) {
        AgendaTasks::Request r;
        r.today = today;
        r.from = from;
        r.to = to;
        r.weighDays = AgendaSettings::weighDays();
        try {
            period->tasks = AgendaTasks::compute(period->connection->shared_from_this(), r).tasks;
        } catch (const db::Error& e) {
            const QByteArray message = e.description().toUtf8();
            sqlite3_result_error(context, message.constData(), int(message.size()));
            return false;
        }
    }
    period->from = from;
    period->to = to;
    period->today = today;
    period->computed = true;
    return true;
}

void countFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    Period* period = nullptr;
    if (tasksOf(context, argv, period))
        sqlite3_result_int64(context, qint64(period->tasks.size()));
}

void fieldFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    Period* period = nullptr;
    if (!tasksOf(context, argv, period))
        return;
    const qint64 n = sqlite3_value_int64(argv[2]);
    if (n < 0 || n >= qint64(period->tasks.size())) {
        sqlite3_result_null(context);
        return;
    }
    const AgendaTask& t = period->tasks.at(std::size_t(n));
    const QString field = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[3])));
    QString value;
    if (field == QLatin1String("atraso")) {
        sqlite3_result_int(context, t.isOverdue(period->today) ? 1 : 0);
        return;
    }
    if (field == QLatin1String("data"))
        value = t.date.toString(Qt::ISODate);
    else if (field == QLatin1String("tipo"))
        value = AgendaKinds::word(t.kind);
    else if (field == QLatin1String("tarefa"))
        value = AgendaKinds::title(t.kind);
    else if (field == QLatin1String("assunto"))
        value = t.subject;
    else if (field == QLatin1String("detalhe"))
        value = t.detail;
    else if (field == QLatin1String("especie"))
        value = t.species;
    else if (field == QLatin1String("gaiola"))
        value = t.cage;
    else {
        const QByteArray message = QStringLiteral("AgendaCampo: não há o campo \"%1\"").arg(field).toUtf8();
        sqlite3_result_error(context, message.constData(), int(message.size()));
        return;
    }
    const QByteArray text = value.toUtf8();
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

} // namespace

void install(const db::ConnectionPtr& c)
{
    auto* period = new Period;
    period->connection = c.get();
    // The count owns the period; the field function shares it.
    sqlite3_create_function_v2(c->handle(), "AgendaContagem", 2, SQLITE_UTF8, period, countFunction, nullptr, nullptr,
                               [](void* p) { delete static_cast<Period*>(p); });
    sqlite3_create_function_v2(c->handle(), "AgendaCampo", 4, SQLITE_UTF8, period, fieldFunction, nullptr, nullptr,
                               nullptr);
}

} // namespace AgendaSql
