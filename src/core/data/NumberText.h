#pragma once

#include <QString>

#include <optional>

// A number as a person types it, in this country's way or the English one:
// "1234,5", "1 234.50", "1.234.567", "1,234.50". What reads two ways
// ("1,234": a thousand and more, or one and a bit) is refused rather than
// guessed, as is anything that is not digits, one sign and separators.
namespace NumberText {

// The number with a point for decimals and no grouping ("-1234.50"), digits of
// any script made plain; nullopt when the text is no number or is ambiguous.
std::optional<QString> plain(const QString& text);

// The same as a double; a finite one always.
std::optional<double> toDouble(const QString& text);

} // namespace NumberText
