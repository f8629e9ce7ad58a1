#include "admin/AgendaCommands.h"

#include "admin/AdminIo.h"
#include "admin/WritableDatabase.h"
#include "agenda/data/AgendaCalendar.h"
#include "agenda/data/AgendaTasks.h"
#include "agenda/data/Treatments.h"
#include "core/data/Clock.h"
#include "core/data/Connection.h"
#include "core/data/DbError.h"
#include "core/data/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>

using AdminIo::err;
using AdminIo::out;

namespace AgendaCommands {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("AgendaCommands", text);
}

// YYYY-MM-DD, between 1900 and 2100.
bool parseDate(const QString& text, QDate& date)
{
    date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() && date.year() >= 1900 && date.year() <= 2100;
}

int badDate(const QString& what, const QString& text)
{
    err() << tr("Erro: %1 \"%2\" não é uma data AAAA-MM-DD entre 1900 e 2100.").arg(what, text) << "\n";
    return 2;
}

db::ConnectionPtr openReadOnly(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw db::Error(tr("A base de dados \"%1\" não existe.").arg(path));
    return db::Connection::open({path, SettingsStore::DatabasePassword(), true});
}

bool isOption(const QString& arg)
{
    return arg.startsWith(QLatin1String("--"));
}

} // namespace

int agenda(const QStringList& arguments)
{
    QStringList args = arguments;
    QString from, to, ics;
    if (!AdminIo::takeValue(args, QStringLiteral("--from"), from) || !AdminIo::takeValue(args, QStringLiteral("--to"), to)
        || !AdminIo::takeValue(args, QStringLiteral("--ics"), ics) || !AdminIo::isFileArgument(args))
        return AdminIo::BadUsage;
    AgendaTasks::Request request;
    request.today = Clock::today();
    request.from = request.today;
    if (!from.isNull() && !parseDate(from, request.from))
        return badDate(QStringLiteral("--from"), from);
    request.to = request.from;
    if (!to.isNull() && !parseDate(to, request.to))
        return badDate(QStringLiteral("--to"), to);
    if (request.to < request.from) {
        err() << tr("Erro: o período acaba (%1) antes de começar (%2).").arg(to, request.from.toString(Qt::ISODate))
              << "\n";
        return 2;
    }
    if (!ics.isNull() && ics.isEmpty())
        return AdminIo::BadUsage;
    const QString path = args.first();
    const AgendaTasks::Result result = AgendaTasks::compute(openReadOnly(path), request);
    for (const QString& note : result.notes)
        err() << note << "\n";
    if (!ics.isNull()) {
        AgendaCalendar::write(ics, result.tasks, path);
        out() << (result.tasks.size() == 1 ? tr("Calendário escrito: %1 (1 tarefa)").arg(ics)
                                           : tr("Calendário escrito: %1 (%2 tarefas)").arg(ics).arg(result.tasks.size()))
              << "\n";
        return 0;
    }
    for (const AgendaTask& t : result.tasks) {
        QString detail = t.detail;
        if (t.isOverdue(request.today))
            detail += tr("; em atraso");
        out() << t.date.toString(Qt::ISODate) << '\t' << AgendaKinds::word(t.kind) << '\t' << t.subject << '\t'
              << detail << '\n';
    }
    return 0;
}

int dose(const QStringList& arguments)
{
    QStringList args = arguments;
    const bool undo = args.removeAll(QStringLiteral("--undo")) > 0;
    if (args.size() != 3 || isOption(args.at(0)))
        return AdminIo::BadUsage;
    QDate date;
    if (!parseDate(args.at(2), date))
        return badDate(tr("a data"), args.at(2));
    const db::ConnectionPtr c = WritableDatabase::open(args.at(0));
    const auto plan = Treatments::find(c, args.at(1));
    if (!plan) {
        err() << tr("Erro: não há nenhum tratamento \"%1\".").arg(args.at(1)) << "\n";
        return 2;
    }
    if (undo) {
        Treatments::undoDose(c, *plan, date);
        out() << tr("Dose anulada: %1, %2").arg(plan->name, date.toString(Qt::ISODate)) << "\n";
        return 0;
    }
    const int number = Treatments::giveDose(c, *plan, date);
    out() << tr("Dose registada: %1, dose %2 de %3, %4, aves: %5")
                 .arg(plan->name)
                 .arg(number)
                 .arg(plan->doses)
                 .arg(date.toString(Qt::ISODate))
                 .arg(Treatments::coveredBirds(c, *plan).size())
          << "\n";
    return 0;
}

int plan(const QStringList& arguments)
{
    QStringList args = arguments;
    Treatments::Plan p;
    QString covers, first;
    int every = 0, doses = 0;
    if (!AdminIo::takeValue(args, QStringLiteral("--product"), p.product)
        || !AdminIo::takeValue(args, QStringLiteral("--dose"), p.dose)
        || !AdminIo::takeValue(args, QStringLiteral("--covers"), covers)
        || !AdminIo::takeValue(args, QStringLiteral("--first"), first)
        || !AdminIo::takeNumber(args, QStringLiteral("--every"), every, -100000, 100000)
        || !AdminIo::takeNumber(args, QStringLiteral("--doses"), doses, -100000, 100000) || args.size() != 2
        || isOption(args.at(0)) || first.isNull())
        return AdminIo::BadUsage;
    p.name = args.at(1);
    p.interval = every;
    p.doses = doses;
    if (!parseDate(first, p.first))
        return badDate(QStringLiteral("--first"), first);
    const qsizetype eq = covers.indexOf(QLatin1Char('='));
    const QString how = eq < 0 ? covers : covers.left(eq);
    const QString value = eq < 0 ? QString() : covers.mid(eq + 1);
    if (how.isEmpty() || how == QLatin1String("all"))
        p.cover = Treatments::Cover::All;
    else if (how == QLatin1String("species"))
        p.cover = Treatments::Cover::Species;
    else if (how == QLatin1String("cage"))
        p.cover = Treatments::Cover::Cage;
    else if (how == QLatin1String("birds")) {
        p.cover = Treatments::Cover::Chosen;
        p.birds = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
    } else
        return AdminIo::BadUsage;
    p.value = value;
    const qint64 id = Treatments::save(WritableDatabase::open(args.at(0)), p);
    out() << tr("Tratamento criado: %1 (%2)").arg(p.name).arg(id) << "\n";
    return 0;
}

} // namespace AgendaCommands
