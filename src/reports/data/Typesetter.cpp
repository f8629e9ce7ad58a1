/*
 * Measures and breaks text in the fonts that m_document lists. font returns an index for the
 * measuring methods, and the same index picks the entry in m_metrics. The two lists must therefore
 * grow together, as they do in the constructor and in font. wrap fills lines word by word and
 * leaves words that do not fit to breakWord.
 */
#include "reports/data/Typesetter.h"

namespace report {

QFont makeFont(const FontSpec& spec)
{
    QFont f(spec.family);
    f.setPixelSize(spec.pixelSize);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    // Page units are fine enough that hinting would only distort the widths.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

Typesetter::Typesetter(Document& document)
    : m_document(document)
{
    for (const FontSpec& spec : m_document.fonts)
        m_metrics.push_back(std::make_unique<QFontMetricsF>(makeFont(spec)));
}

int Typesetter::font(const QString& family, double points, bool bold, bool italic)
{
    // The size is rounded before the comparison, so point sizes that round to the same number
    // share an entry.
    const FontSpec spec{family, qRound(fromPoints(points)), bold, italic};
    for (size_t i = 0; i < m_document.fonts.size(); ++i)
        if (m_document.fonts[i] == spec)
            return int(i);
    m_document.fonts.push_back(spec);
    m_metrics.push_back(std::make_unique<QFontMetricsF>(makeFont(spec)));
    return int(m_document.fonts.size() - 1);
}

double Typesetter::width(int font, const QString& text) const
{
    return m_metrics[size_t(font)]->horizontalAdvance(text);
}

double Typesetter::lineHeight(int font) const
{
    return m_metrics[size_t(font)]->lineSpacing();
}

double Typesetter::ascent(int font) const
{
    return m_metrics[size_t(font)]->ascent();
}

void Typesetter::breakWord(int font, QString word, double maxWidth, QStringList& out, QString& line) const
{
    while (width(font, word) > maxWidth && word.size() > 1) {
        // Starting at 1 takes at least one character in each pass, so the loop ends even where a
        // single character is wider than maxWidth.
        qsizetype n = 1;
        while (n < word.size() && width(font, word.left(n + 1)) <= maxWidth)
            ++n;
        out << word.left(n);
        word = word.mid(n);
    }
    // The rest stays open in line, so the next word can still join it.
    line = word;
}

QStringList Typesetter::wrap(int font, const QString& text, double maxWidth) const
{
    QStringList out;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        // A paragraph that fits keeps its spacing, and an empty one gives an empty line. Only
        // wrapped ones have runs of spaces reduced to one.
        if (width(font, paragraph) <= maxWidth) {
            out << paragraph;
            continue;
        }
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (width(font, candidate) <= maxWidth) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                out << line;
            breakWord(font, word, maxWidth, out, line);
        }
        if (!line.isEmpty())
            out << line;
    }
    return out;
}

QString Typesetter::elide(int font, const QString& text, double maxWidth) const
{
    return m_metrics[size_t(font)]->elidedText(text, Qt::ElideRight, maxWidth);
}

} // namespace report
