/*
 * Splits a text once into literal and field parts, from which the output can then be built
 * repeatedly. The constructor scans from left to right, and flush turns the literal text gathered
 * so far into a part before each field and at the end. expand and fields only read those parts, in
 * text order.
 */
#include "reports/data/TextPattern.h"

namespace report {

TextPattern::TextPattern(const QString& text)
{
    QString literal;
    const auto flush = [&] {
        if (!literal.isEmpty())
            {
            Part p;
            p.text = literal;
            m_parts.push_back(p);
        }
        literal.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Doubled braces are tested before placeholders, so "{{{Nome}}}" gives a brace, the field
        // Nome and a brace. An opening brace with no closing one after it stays literal.
        if ((c == QLatin1Char('{') || c == QLatin1Char('}')) && i + 1 < text.size() && text.at(i + 1) == c) {
            literal.append(c);
            ++i;
            continue;
        }
        const qsizetype close = c == QLatin1Char('{') ? text.indexOf(QLatin1Char('}'), i + 1) : -1;
        if (close < 0) {
            literal.append(c);
            continue;
        }
        flush();
        const QStringList pieces = text.mid(i + 1, close - i - 1).split(QLatin1Char('|'));
        Part p;
        p.text = pieces.at(0).trimmed();
        p.field = true;
        if (pieces.size() == 3) {
            p.plural = true;
            p.singular = pieces.at(1).trimmed();
            p.pluralWord = pieces.at(2).trimmed();
        }
        m_parts.push_back(p);
        i = close;
    }
    flush();
}

QString TextPattern::expand(const Resolver& resolve, bool* allEmpty) const
{
    QString out;
    bool anyField = false, anyValue = false;
    for (const Part& p : m_parts) {
        if (!p.field) {
            out += p.text;
            continue;
        }
        anyField = true;
        const QString v = resolve(p.text);
        anyValue = anyValue || !v.isEmpty();
        out += v;
        if (p.plural)
            out += QLatin1Char(' ') + (v == QLatin1String("1") ? p.singular : p.pluralWord);
    }
    // Literal text does not count: "Peso: {Peso}" without a value sets allEmpty, while a text
    // without fields does not.
    if (allEmpty)
        *allEmpty = anyField && !anyValue;
    return out;
}

QStringList TextPattern::fields() const
{
    QStringList out;
    for (const Part& p : m_parts)
        if (p.field)
            out << p.text;
    return out;
}

} // namespace report
