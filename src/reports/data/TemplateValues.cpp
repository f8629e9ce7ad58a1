/*
 * Reads words, numbers, measures, colours and field names out of template text. normalizedWord
 * removes case, accents and some separators, and lookup compares that form with a small table for
 * each enumerated setting. The numeric readers build on number, with numbersIn splitting the lists
 * for pair and margins. Unsuitable text gives nullopt instead of an exception, except in the field
 * name functions, which accept any text.
 */
#include "reports/data/TemplateValues.h"

#include <QRegularExpression>

#include <cmath>

namespace report {

QString normalizedWord(const QString& word)
{
    QString out;
    // Form D splits an accented letter into its base and a combining mark, so dropping the marks
    // leaves the plain letter. "Sim/Não" loses its tilde and slash and becomes "simnao".
    for (QChar c : word.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing || c.isSpace() || c == QLatin1Char('_') || c == QLatin1Char('-')
            || c == QLatin1Char('/'))
            continue;
        out.append(c.toLower());
    }
    return out;
}

} // namespace report

namespace report::values {

namespace {

// Only the text is normalized, so the table words must already be in that form; "Não" in a table
// would never match. Callers name T because it cannot be deduced from nested braces.
template <typename T>
std::optional<T> lookup(const QString& text, std::initializer_list<std::pair<const char*, T>> words)
{
    const QString w = normalizedWord(text);
    for (const auto& [name, value] : words)
        if (w == QLatin1String(name))
            return value;
    return std::nullopt;
}

QStringList numbersIn(const QString& text)
{
    // Commas separate values here, so "1,5" gives 1 and 5, and decimals need a point. A run counts
    // as one separator: "10, 20" has two parts.
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    return text.trimmed().split(separators, Qt::SkipEmptyParts);
}

} // namespace

std::optional<bool> yesNo(const QString& text)
{
    return lookup<bool>(text, {{"sim", true}, {"s", true}, {"1", true}, {"verdadeiro", true},
                               {"nao", false}, {"n", false}, {"0", false}, {"falso", false}});
}

std::optional<double> number(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<QPointF> pair(const QString& text)
{
    const QStringList parts = numbersIn(text);
    if (parts.size() != 2)
        return std::nullopt;
    const auto a = number(parts.at(0)), b = number(parts.at(1));
    if (!a || !b)
        return std::nullopt;
    return QPointF(*a, *b);
}

std::optional<QMarginsF> margins(const QString& text)
{
    const QStringList parts = numbersIn(text);
    std::vector<double> v;
    for (const QString& p : parts) {
        const auto n = number(p);
        if (!n || *n < 0 || *n > 80)
            return std::nullopt;
        v.push_back(*n);
    }
    switch (v.size()) {
    case 1: return QMarginsF(v[0], v[0], v[0], v[0]);
    // QMarginsF takes left, top, right, bottom, so "10, 20" gives 10 at the sides and 20 above and
    // below. Three values, or none, are refused.
    case 2: return QMarginsF(v[0], v[1], v[0], v[1]);
    case 4: return QMarginsF(v[0], v[1], v[2], v[3]);
    default: return std::nullopt;
    }
}

std::optional<Align> align(const QString& text)
{
    return lookup<Align>(text, {{"esquerda", Align::Left}, {"centro", Align::Center}, {"centrado", Align::Center},
                                {"direita", Align::Right}});
}

std::optional<Format> format(const QString& text)
{
    return lookup<Format>(text, {{"automatico", Format::Auto}, {"texto", Format::Text}, {"data", Format::Date},
                                 {"moeda", Format::Money}, {"simnao", Format::YesNo}, {"numero", Format::Number},
                                 {"inteiro", Format::Integer}});
}

std::optional<Kind> kind(const QString& text)
{
    return lookup<Kind>(text, {{"lista", Kind::List}, {"formulario", Kind::Form}, {"cartao", Kind::Cards}, {"cartoes", Kind::Cards}});
}

std::optional<QPageSize::PageSizeId> paper(const QString& text)
{
    return lookup<QPageSize::PageSizeId>(text, {{"a3", QPageSize::A3}, {"a4", QPageSize::A4}, {"a5", QPageSize::A5},
                                                {"carta", QPageSize::Letter}, {"oficio", QPageSize::Legal}});
}

std::optional<QPageLayout::Orientation> orientation(const QString& text)
{
    return lookup<QPageLayout::Orientation>(text, {{"retrato", QPageLayout::Portrait},
                                                   {"vertical", QPageLayout::Portrait},
                                                   {"paisagem", QPageLayout::Landscape},
                                                   {"horizontal", QPageLayout::Landscape}});
}

std::optional<QColor> color(const QString& text)
{
    const QColor c(text.trimmed());
    if (!c.isValid())
        return std::nullopt;
    return c;
}

QString fieldName(const QString& text)
{
    QString t = text.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        t = t.mid(1, t.size() - 2).trimmed();
    return t;
}

QStringList fieldList(const QString& text)
{
    QStringList out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // A part made of blanks survives SkipEmptyParts and becomes empty only in fieldName, hence
        // the second test: "Peso, ,[Ovos]" gives Peso and Ovos.
        const QString f = fieldName(part);
        if (!f.isEmpty())
            out << f;
    }
    return out;
}

} // namespace report::values
