#include "core/data/NumberText.h"

#include <QStringList>

#include <cmath>

namespace NumberText {

namespace {

// Groups of a thousand: one to three digits, then threes.
bool isGrouped(const QStringList& groups)
{
    if (groups.isEmpty() || groups.front().isEmpty() || groups.front().size() > 3)
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups.at(i).size() != 3)
            return false;
    return true;
}

} // namespace

std::optional<QString> plain(const QString& text)
{
    QString t;
    t.reserve(text.size());
    bool negative = false;
    bool signSeen = false;
    for (QChar c : text.trimmed()) {
        if (c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F))
            continue;
        if ((c == QLatin1Char('-') || c == QLatin1Char('+') || c == QChar(0x2212)) && t.isEmpty() && !signSeen) {
            negative = c != QLatin1Char('+');
            signSeen = true;
        } else if (c.isDigit()) { // Arabic-Indic, full-width and the others: the same digits
            t += QChar(u'0' + c.digitValue());
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            t += c;
        } else {
            return std::nullopt;
        }
    }
    const qsizetype points = t.count(QLatin1Char('.'));
    const qsizetype commas = t.count(QLatin1Char(','));
    QString whole, fraction;
    if (points + commas == 0) {
        whole = t;
    } else if (points == 0 || commas == 0) {
        const QChar separator = points ? QLatin1Char('.') : QLatin1Char(',');
        const QStringList parts = t.split(separator);
        if (parts.size() > 2) { // only a thousands separator is written more than once
            if (!isGrouped(parts))
                return std::nullopt;
            whole = parts.join(QString());
        } else {
            whole = parts.at(0);
            fraction = parts.at(1);
            // "1,234" and "12.345": grouping or decimals, nothing tells which.
            if (fraction.size() == 3 && !whole.isEmpty() && whole.size() <= 3 && !whole.startsWith(QLatin1Char('0')))
                return std::nullopt;
        }
    } else {
        // Both: the last one is the decimal separator, written once, the other groups thousands.
        const qsizetype lastPoint = t.lastIndexOf(QLatin1Char('.'));
        const qsizetype lastComma = t.lastIndexOf(QLatin1Char(','));
        const QChar decimal = lastPoint > lastComma ? QLatin1Char('.') : QLatin1Char(',');
        const QChar group = lastPoint > lastComma ? QLatin1Char(',') : QLatin1Char('.');
        if (t.count(decimal) != 1)
            return std::nullopt;
        const qsizetype at = t.indexOf(decimal);
        const QStringList groups = t.left(at).split(group);
        if (!isGrouped(groups))
            return std::nullopt;
        whole = groups.join(QString());
        fraction = t.mid(at + 1);
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    QString out = negative ? QStringLiteral("-") : QString();
    out += whole.isEmpty() ? QStringLiteral("0") : whole;
    if (!fraction.isEmpty())
        out += QLatin1Char('.') + fraction;
    return out;
}

std::optional<double> toDouble(const QString& text)
{
    const std::optional<QString> p = plain(text);
    if (!p)
        return std::nullopt;
    bool ok = false;
    const double value = p->toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace NumberText
