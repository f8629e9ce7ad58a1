#pragma once

#include "reports/data/ReportDocument.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <memory>
#include <vector>

namespace report {

// The QFont a document font stands for, sized in page units.
QFont makeFont(const FontSpec& spec);

// Measures and breaks text for a document. Fonts are registered once and
// referred to by number; what is measured here is exactly what is painted.
class Typesetter {
public:
    explicit Typesetter(Document& document);

    int font(const QString& family, double points, bool bold = false, bool italic = false);

    double width(int font, const QString& text) const;
    double lineHeight(int font) const;
    double ascent(int font) const;

    // Breaks text into lines no wider than width: at "\n", between words, and
    // inside a word only when the word alone is too wide.
    QStringList wrap(int font, const QString& text, double width) const;
    // The text cut to width, ending in "…" when it had to be cut.
    QString elide(int font, const QString& text, double width) const;

private:
    void breakWord(int font, QString word, double width, QStringList& out, QString& line) const;

    Document& m_document;
    std::vector<std::unique_ptr<QFontMetricsF>> m_metrics;
};

} // namespace report
