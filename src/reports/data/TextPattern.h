#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace report {

// A text with {Field} placeholders, as the templates write headings, group
// lines and boxes. "{Contagem|ave|aves}" prints the number followed by the
// singular or the plural word; "{{" and "}}" print a brace.
class TextPattern {
public:
    TextPattern() = default;
    explicit TextPattern(const QString& text);

    // The value text of a field; called for each placeholder.
    using Resolver = std::function<QString(const QString& field)>;
    // allEmpty, when given, tells whether the text has placeholders and every one came out empty.
    QString expand(const Resolver& resolve, bool* allEmpty = nullptr) const;

    QStringList fields() const;
    bool isEmpty() const { return m_parts.empty(); }

private:
    struct Part {
        QString text;     // the literal text, or the field's name
        bool field = false;
        bool plural = false;
        QString singular, pluralWord;
    };
    std::vector<Part> m_parts;
};

} // namespace report
