#include "core/data/QueryShape.h"

#include <QHash>
#include <QRegularExpression>

namespace QueryShape {

namespace {

// The query text with string literals and comments blanked out, so that
// keywords are only found where they are keywords.
QString codeOnly(const QString& sql)
{
    QString out = sql;
    qsizetype i = 0;
    while (i < out.size()) {
        const QChar c = out.at(i);
        if (c == QLatin1Char('\'')) {
            qsizetype j = i + 1;
            while (j < out.size()) {
                if (out.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < out.size() && out.at(j + 1) == QLatin1Char('\''))
                        ++j;
                    else
                        break;
                }
                ++j;
            }
            for (qsizetype k = i; k <= j && k < out.size(); ++k)
                out[k] = QLatin1Char(' ');
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < out.size() && out.at(i + 1) == QLatin1Char('-')) {
            while (i < out.size() && out.at(i) != QLatin1Char('\n'))
                out[i++] = QLatin1Char(' ');
        } else {
            ++i;
        }
    }
    return out;
}

bool isKeyword(const QString& word)
{
    static const QStringList keywords = {
        QStringLiteral("ON"), QStringLiteral("WHERE"), QStringLiteral("INNER"), QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"), QStringLiteral("JOIN"), QStringLiteral("ORDER"), QStringLiteral("GROUP"),
        QStringLiteral("OUTER"), QStringLiteral("CROSS"), QStringLiteral("NATURAL"), QStringLiteral("USING"),
        QStringLiteral("LIMIT"), QStringLiteral("HAVING"), QStringLiteral("UNION"), QStringLiteral("AND"),
        QStringLiteral("OR"), QStringLiteral("SET"), QStringLiteral("VALUES")};
    return keywords.contains(word.toUpper());
}

} // namespace

bool isGroupedOrCompound(const QString& sql)
{
    static const QRegularExpression markers(
        QStringLiteral("\\b(DISTINCT|GROUP\\s+BY|UNION|INTERSECT|EXCEPT)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return markers.match(codeOnly(sql)).hasMatch();
}

QString baseTable(const std::vector<db::ColumnInfo>& columns, const QString& preferred)
{
    QHash<QString, int> counts;
    QString best;
    int bestCount = 0;
    for (const auto& c : columns) {
        if (c.table.isEmpty())
            continue;
        if (!preferred.isEmpty() && c.table.compare(preferred, Qt::CaseInsensitive) == 0)
            return c.table;
        const int n = ++counts[c.table.toLower()];
        if (n > bestCount) {
            bestCount = n;
            best = c.table;
        }
    }
    return preferred.isEmpty() ? best : QString();
}

QStringList withRowid(const QString& sql, const QString& table)
{
    const QString code = codeOnly(sql);
    static const QRegularExpression head(QStringLiteral("^\\s*SELECT(\\s+ALL\\b)?(?=\\s|\\*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = head.match(code);
    if (!m.hasMatch())
        return {};
    const qsizetype at = m.capturedEnd(0);

    QStringList qualifiers{quoted(table)};
    const QString name = QRegularExpression::escape(table);
    const QRegularExpression alias(
        QStringLiteral("(?:\\[%1\\]|\"%1\"|(?<![\\w\\]])%1(?![\\w\\[]))\\s+(?:AS\\s+)?(\\[[^\\]]+\\]|\"[^\"]+\"|[\\w]+)")
            .arg(name),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    auto it = alias.globalMatch(code);
    while (it.hasNext()) {
        const QString a = it.next().captured(1);
        if (!isKeyword(a) && !qualifiers.contains(a, Qt::CaseInsensitive))
            qualifiers << a;
    }

    QStringList out;
    for (const QString& q : qualifiers)
        out << sql.left(at) + QLatin1Char(' ') + q + QStringLiteral(".rowid, ") + sql.mid(at);
    return out;
}

QString quoted(const QString& name)
{
    if (!name.contains(QLatin1Char(']')))
        return QLatin1Char('[') + name + QLatin1Char(']');
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

} // namespace QueryShape
