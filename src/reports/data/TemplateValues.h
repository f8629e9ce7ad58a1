#pragma once

#include "reports/data/ReportTemplate.h"

#include <QString>

// The words and numbers a template's values are written in. Each reader
// returns nullopt when the text is not such a value; the parser turns that
// into a message that names the line.
namespace report {
// "Orientação" -> "orientacao": how keys and words are compared.
QString normalizedWord(const QString& word);
}

namespace report::values {

std::optional<bool> yesNo(const QString& text);
// A decimal number with a point as separator.
std::optional<double> number(const QString& text);
// "x, y", "x; y" or "x y".
std::optional<QPointF> pair(const QString& text);
// One value for every side, two (sides, top and bottom) or four (left, top, right, bottom).
std::optional<QMarginsF> margins(const QString& text);
std::optional<Align> align(const QString& text);
std::optional<Format> format(const QString& text);
std::optional<Kind> kind(const QString& text);
std::optional<QPageSize::PageSizeId> paper(const QString& text);
std::optional<QPageLayout::Orientation> orientation(const QString& text);
std::optional<QColor> color(const QString& text);
// Field names separated by commas; brackets around a name are dropped.
QStringList fieldList(const QString& text);
QString fieldName(const QString& text);

} // namespace report::values
