#include "core/data/RegionalFormats.h"

#include "core/data/SettingsStore.h"

#include <QSettings>

#include <iterator>

namespace ControlPanel_Functions {

namespace {
Formats g_formats;
}

QString SetRegionalFormats()
{
    g_formats = Formats{};
    // C for numbers (a point, no surprises); names come from Regional::namesLocale().
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(c);

    const struct {
        const char* key;
        QString value;
        const char* failure;
    } settings[] = {
        {"sTimeFormat", g_formats.timeFormat, "Erro LOCALE_STIMEFORMAT"},
        {"sTime", g_formats.timeSeparator, "Erro LOCALE_STIME"},
        {"sShortDate", g_formats.shortDate, "Erro LOCALE_SSHORTDATE"},
        {"sDate", g_formats.dateSeparator, "Erro LOCALE_SDATE"},
        {"sDecimal", g_formats.decimalSeparator, "Erro LOCALE_SDECIMAL"},
    };
    SettingsStore::ensureFolder();
    QSettings store(SettingsStore::registryFile(), QSettings::IniFormat);
    // Written once, and only when a value differs: every start calls this, and
    // each write of the file waits for the disk.
    bool changed = false;
    for (const auto& s : settings) {
        const QString key = QStringLiteral("HKEY_CURRENT_USER/Control Panel/International/") + QLatin1String(s.key);
        const QString value = QStringLiteral("sz:") + s.value;
        if (store.value(key).toString() != value) {
            store.setValue(key, value);
            changed = true;
        }
    }
    if (!changed)
        return {};
    store.sync();
    // One file holds them all: when it cannot be written, none of them was,
    // and the last one is named, as when they were written one by one.
    return store.status() != QSettings::NoError ? QString::fromLatin1(std::end(settings)[-1].failure) : QString();
}

const Formats& current()
{
    return g_formats;
}

} // namespace ControlPanel_Functions

namespace Regional {

QString date(const QDate& d)
{
    return d.isValid() ? d.toString(ControlPanel_Functions::current().shortDate) : QString();
}

QString time(const QTime& t)
{
    return t.isValid() ? t.toString(ControlPanel_Functions::current().timeFormat) : QString();
}

QString dateTime(const QDateTime& dt)
{
    return dt.isValid() ? date(dt.date()) + QLatin1Char(' ') + time(dt.time()) : QString();
}

QString number(double value, int decimals)
{
    QString s = QString::number(value, 'f', decimals);
    const bool negative = s.startsWith(QLatin1Char('-'));
    if (negative)
        s.remove(0, 1);
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? s : s.left(dot);
    const QString frac = dot < 0 ? QString() : s.mid(dot + 1);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(' '));
    QString out = negative ? QStringLiteral("-") + whole : whole;
    if (!frac.isEmpty())
        out += ControlPanel_Functions::current().decimalSeparator + frac;
    return out;
}

QDate parseDate(const QString& text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("yyyy/MM/dd"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    return d;
}

QLocale namesLocale()
{
    // An English or Spanish interface makes its language the default locale;
    // otherwise (Portuguese, or the neutral default of the formats) Portugal's.
    const QLocale chosen;
    if (chosen.language() == QLocale::English || chosen.language() == QLocale::Spanish)
        return chosen;
    return QLocale(QLocale::Portuguese, QLocale::Portugal);
}

} // namespace Regional
