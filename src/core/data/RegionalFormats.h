#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// The formats the whole application writes dates, times and numbers in.
namespace ControlPanel_Functions {

struct Formats {
    QString timeFormat = QStringLiteral("HH:mm:ss");
    QString timeSeparator = QStringLiteral(":");
    QString shortDate = QStringLiteral("yyyy/MM/dd");
    QString dateSeparator = QStringLiteral("/");
    QString decimalSeparator = QStringLiteral(".");
};

// Applies the five formats to the application and records them in the user's
// regional settings (the settings store). Returns "" when every setting was
// recorded, else the failure text of the last one that was not
// ("Erro LOCALE_SDECIMAL", ...). The application's own formats are applied
// either way.
QString SetRegionalFormats();

const Formats& current();
}

// Formatting in the application's regional formats.
namespace Regional {
QString date(const QDate& d);          // "yyyy/MM/dd"; empty for a null date
QString time(const QTime& t);          // "HH:mm:ss"
QString dateTime(const QDateTime& dt);
QString number(double value, int decimals); // point as decimal separator, space grouping
QDate parseDate(const QString& text);  // "yyyy/MM/dd", also "yyyy-MM-dd"; invalid when not a date
// The locale for month and day names: the interface's language (Portuguese
// unless English or Spanish was chosen); numbers are formatted with Regional::number.
QLocale namesLocale();
}
