#include "agenda/data/AgendaCalendar.h"

#include "core/data/Clock.h"
#include "core/data/DbError.h"
#include "exchange/data/RowExport.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <libical/ical.h>

#include <array>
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

QByteArray ics(const std::vector<AgendaTask>& tasks, Events* kept)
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
    const auto text = [](icalcomponent* c) {
        char* t = icalcomponent_as_ical_string_r(c);
        QByteArray out(t);
        icalmemory_free_buffer(t);
        return out;
    };
    // The calendar is written around its events, each made, written and freed
    // on its own: the same text as one tree of them all, without the memory
    // of tens of thousands of events held and freed at once.
    QByteArray out = text(calendar.get());
    const QByteArray end = "END:VCALENDAR\r\n";
    if (!out.endsWith(end))
        throw db::Error(QStringLiteral("libical: calendar without its end"));
    out.chop(end.size());
    out.reserve(out.size() + qsizetype(tasks.size()) * 300 + end.size());
    std::array<QByteArray, AgendaKinds::count> titles;
    std::array<QByteArray, AgendaKinds::count> words;
    for (int k = 0; k < AgendaKinds::count; ++k) {
        titles[k] = (AgendaKinds::title(AgendaTask::Kind(k)) + QStringLiteral(": ")).toUtf8();
        words[k] = AgendaKinds::word(AgendaTask::Kind(k)).toUtf8();
    }
    // The stamp as libical writes it, put into the events taken again.
    const QByteArray stampLine = "\r\nDTSTAMP:" + now.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1() + "\r\n";
    const auto restamped = [&stampLine](QByteArray& text) {
        const qsizetype at = text.indexOf("\r\nDTSTAMP:");
        if (at < 0 || text.size() < at + stampLine.size() || text.mid(at + stampLine.size() - 2, 2) != "\r\n")
            return false;
        text.replace(at, stampLine.size(), stampLine);
        return true;
    };
    Events made;
    for (const AgendaTask& t : tasks) {
        if (kept) {
            const auto before = kept->byUid.find(t.uid);
            if (before != kept->byUid.end() && before->date == t.date && before->subject == t.subject
                && before->detail == t.detail && restamped(before->text)) {
                out += before->text;
                made.byUid.insert(t.uid, std::move(*before));
                continue;
            }
        }
        std::unique_ptr<icalcomponent, ComponentFree> event(icalcomponent_new_vevent());
        icalcomponent_add_property(event.get(), icalproperty_new_uid(t.uid.toUtf8().constData()));
        icalcomponent_add_property(event.get(), icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(event.get(), icalproperty_new_dtstart(dayOf(t.date)));
        icalcomponent_add_property(event.get(), icalproperty_new_dtend(dayOf(t.date.addDays(1))));
        const QByteArray summary = titles[std::size_t(t.kind)] + t.subject.toUtf8();
        icalcomponent_add_property(event.get(), icalproperty_new_summary(summary.constData()));
        if (!t.detail.isEmpty())
            icalcomponent_add_property(event.get(), icalproperty_new_description(t.detail.toUtf8().constData()));
        icalcomponent_add_property(event.get(), icalproperty_new_categories(words[std::size_t(t.kind)].constData()));
        icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        const QByteArray written = text(event.get());
        out += written;
        if (kept)
            made.byUid.insert(t.uid, {t.date, t.subject, t.detail, written});
    }
    if (kept)
        *kept = std::move(made);
    return out + end;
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
