#include "reports/data/FieldFormat.h"

#include "core/data/Money.h"
#include "core/data/RegionalFormats.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

#include <cmath>
#include <limits>

namespace report {

namespace {

bool isMoney(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<Money>();
}

bool isWholeNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isNumber(const QVariant& v)
{
    return isWholeNumber(v) || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

// Dates computed by a query (Coalesce, Max...) come back as stored text.
QDate storedDate(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.typeId() != QMetaType::QString)
        return {};
    const QString t = v.toString();
    if (t.size() != 10 && !(t.size() == 19 && t.at(10) == QLatin1Char(' ')))
        return {};
    return Regional::parseDate(t.left(10));
}

std::optional<Money> moneyOf(const QVariant& v)
{
    if (isMoney(v))
        return v.value<Money>();
    if (isWholeNumber(v))
        return Money::fromCents(v.toLongLong());
    if (isNumber(v)) {
        const double d = v.toDouble();
        // Beyond what whole cents can hold it is no amount: shown as it is.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            return std::nullopt;
        return Money::fromCents(qint64(std::llround(d)));
    }
    return Money::parse(v.toString());
}

QString yesNoText(const QVariant& v)
{
    bool yes = false;
    if (v.typeId() == QMetaType::Bool || isNumber(v))
        yes = v.toDouble() != 0;
    else
        yes = v.toString().trimmed() != QLatin1String("0") && !v.toString().trimmed().isEmpty();
    return yes ? QCoreApplication::translate("FieldFormat", "Sim") : QCoreApplication::translate("FieldFormat", "Não");
}

QString automatic(const QVariant& v)
{
    if (isMoney(v))
        return v.value<Money>().toDisplayString();
    switch (v.typeId()) {
    case QMetaType::Bool:
        return yesNoText(v);
    case QMetaType::QDate:
        return Regional::date(v.toDate());
    case QMetaType::QDateTime:
        return Regional::dateTime(v.toDateTime());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        return Regional::number(d, d == std::floor(d) ? 0 : 2);
    }
    case QMetaType::QString: {
        const QDate d = storedDate(v);
        return d.isValid() && v.toString().size() == 10 ? Regional::date(d) : v.toString();
    }
    default:
        return v.toString();
    }
}

// An amount of cents too large for Money, written as Money writes amounts.
QString centsText(__int128 cents)
{
    const bool negative = cents < 0;
    unsigned __int128 a = negative ? -static_cast<unsigned __int128>(cents) : static_cast<unsigned __int128>(cents);
    const int fraction = int(a % 100);
    a /= 100;
    QString whole;
    do {
        whole.prepend(QChar(u'0' + int(a % 10)));
        a /= 10;
    } while (a);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(' '));
    return QStringLiteral("%1%2.%3 %4")
        .arg(negative ? QStringLiteral("-") : QString(), whole)
        .arg(fraction, 2, 10, QLatin1Char('0'))
        .arg(QChar(0x20AC));
}

} // namespace

QString formatValue(const QVariant& v, Format format, int decimals)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (format) {
    case Format::Auto:
        return automatic(v);
    case Format::Text:
        return v.typeId() == QMetaType::QString ? v.toString() : automatic(v);
    case Format::Date: {
        const QDate d = storedDate(v);
        return d.isValid() ? Regional::date(d) : v.toString();
    }
    case Format::Money: {
        const auto m = moneyOf(v);
        return m ? m->toDisplayString() : v.toString();
    }
    case Format::YesNo:
        return yesNoText(v);
    case Format::Number:
    case Format::Integer: {
        bool ok = true;
        const double d = isMoney(v) ? v.value<Money>().toDouble() : v.toDouble(&ok);
        if (!ok)
            return v.toString();
        return Regional::number(format == Format::Integer ? std::round(d) : d, format == Format::Integer ? 0 : decimals);
    }
    }
    return v.toString();
}

void Sum::add(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return;
    if (m_format == Format::Money || isMoney(v)) {
        if (const auto m = moneyOf(v)) {
            m_money = true;
            m_cents += m->cents();
        }
        return;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok)
        m_number += d;
}

void Sum::clear()
{
    m_money = false;
    m_cents = 0;
    m_number = 0;
}

QVariant Sum::value() const
{
    if (m_money || m_format == Format::Money) {
        __int128 total = m_cents;
        if (std::isfinite(m_number) && std::fabs(m_number) < 9.2e18)
            total += std::llround(m_number);
        if (total >= std::numeric_limits<qint64>::min() && total <= std::numeric_limits<qint64>::max())
            return QVariant::fromValue(Money::fromCents(qint64(total)));
        // Larger than an amount can be: the exact figure, as text.
        return centsText(total);
    }
    return m_number;
}

} // namespace report
