#include "core/data/Money.h"

#include "core/data/NumberText.h"

#include <cmath>

// What reads two ways ("1,234": a thousand and more, or one and a bit) is
// refused, and digits of other scripts read as theirs (see NumberText).
std::optional<Money> Money::parse(const QString& text)
{
    QString t = text;
    t.remove(QChar(0x20AC));
    const std::optional<QString> number = NumberText::plain(t);
    if (!number)
        return std::nullopt;
    t = *number;
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        t.remove(0, 1);
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? t : t.left(dot);
    QString frac = dot < 0 ? QString() : t.mid(dot + 1);
    if (whole.size() > 15)
        return std::nullopt;
    qint64 cents = whole.toLongLong() * 100;
    // Round half away from zero on the third decimal.
    const int third = frac.size() > 2 ? frac.at(2).digitValue() : 0;
    frac = frac.left(2).leftJustified(2, QLatin1Char('0'));
    cents += frac.toLongLong();
    if (third >= 5)
        cents += 1;
    return fromCents(negative ? -cents : cents);
}

Money Money::fromDouble(double value)
{
    return fromCents(qint64(std::llround(value * 100.0)));
}

std::optional<Money> Money::fromVariant(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return fromCents(value.toLongLong() * 100);
    case QMetaType::Double:
    case QMetaType::Float:
        // Infinity, NaN and amounts past fifteen whole digits hold no count of cents.
        if (!std::isfinite(value.toDouble()) || std::abs(value.toDouble()) >= 1e15)
            return std::nullopt;
        return fromDouble(value.toDouble());
    case QMetaType::QString:
        return parse(value.toString());
    default:
        return std::nullopt;
    }
}

QString Money::toPlainString() const
{
    // Unsigned: the most negative amount has no positive counterpart.
    const quint64 a = m_cents < 0 ? 0 - quint64(m_cents) : quint64(m_cents);
    return QStringLiteral("%1%2.%3")
        .arg(m_cents < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

QString Money::toDisplayString() const
{
    // Written from the right, digit by digit: a list shows one for every row.
    const quint64 a = m_cents < 0 ? 0 - quint64(m_cents) : quint64(m_cents);
    char16_t text[40];
    int at = 40;
    text[--at] = u'\u20AC';
    text[--at] = u' ';
    text[--at] = char16_t(u'0' + a % 10);
    text[--at] = char16_t(u'0' + a / 10 % 10);
    text[--at] = u'.';
    quint64 whole = a / 100;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0)
            text[--at] = u' ';
        text[--at] = char16_t(u'0' + whole % 10);
        whole /= 10;
        ++digits;
    } while (whole > 0);
    if (m_cents < 0)
        text[--at] = u'-';
    return QString(reinterpret_cast<const QChar*>(text + at), 40 - at);
}
