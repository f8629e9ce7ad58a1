#include "agenda/data/AgendaCalendar.h"

#include "core/data/Clock.h"
#include "core/data/DbError.h"
#include "exchange/data/TableExport.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <libical/ical.h>

#include <memory>

namespace AgendaCalendar {

namespace {

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

icaltimetype dayOf(const QDate& d)
{
    icaltimetype t = icaltime_null_date();
    t.year = d.year();
    t.month = d.month();
    t.day = d.day();
    t.is_date = 1;
    return t;
}

} // namespace

QByteArray ics(const std::vector<AgendaTask>& tasks)
{
    std::unique_ptr<icalcomponent, ComponentFree> calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Nidoteca//Agenda//PT"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    const QDateTime now = Clock::now().toUTC();
    icaltimetype stamp = icaltime_null_time();
    stamp.year = now.date().year();
    stamp.month = now.date().month();
    stamp.day = now.date().day();
    stamp.hour = now.time().hour();
    stamp.minute = now.time().minute();
    stamp.second = now.time().second();
    stamp.zone = icaltimezone_get_utc_timezone();
    for (const AgendaTask& t : tasks) {
        icalcomponent* event = icalcomponent_new_vevent();
        icalcomponent_add_property(event, icalproperty_new_uid(t.uid.toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(event, icalproperty_new_dtstart(dayOf(t.date)));
        icalcomponent_add_property(event, icalproperty_new_dtend(dayOf(t.date.addDays(1))));
        const QString summary = AgendaKinds::title(t.kind) + QStringLiteral(": ") + t.subject;
        icalcomponent_add_property(event, icalproperty_new_summary(summary.toUtf8().constData()));
        if (!t.detail.isEmpty())
            icalcomponent_add_property(event, icalproperty_new_description(t.detail.toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_categories(AgendaKinds::word(t.kind).toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(calendar.get(), event);
    }
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray out(text);
    icalmemory_free_buffer(text);
    return out;
}

void write(const QString& path, const std::vector<AgendaTask>& tasks, const QString& databasePath)
{
    exchange::checkOutputPath(path, databasePath);
    const QByteArray content = ics(tasks);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw db::Error(QCoreApplication::translate("AgendaCalendar", "Não foi possível escrever o ficheiro \"%1\": %2")
                            .arg(path, file.errorString()));
}

} // namespace AgendaCalendar
