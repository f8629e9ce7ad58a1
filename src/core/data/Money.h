#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <optional>

// An amount of euros kept exactly as whole cents.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCents(qint64 cents) { Money m; m.m_cents = cents; return m; }
    // Accepts "12", "12.5", "-3.07", "1 234,50 €"; a comma is read as a decimal point.
    static std::optional<Money> parse(const QString& text);
    // Rounds to the nearest cent.
    static Money fromDouble(double value);
    // Any value that can stand for an amount (Money, number or text); nullopt otherwise.
    static std::optional<Money> fromVariant(const QVariant& value);

    qint64 cents() const { return m_cents; }
    double toDouble() const { return double(m_cents) / 100.0; }
    // "1234.50": what an editor shows and accepts back.
    QString toPlainString() const;
    // "1 234.50 €": what lists and reports show.
    QString toDisplayString() const;

    Money operator+(Money o) const { return fromCents(m_cents + o.m_cents); }
    Money& operator+=(Money o) { m_cents += o.m_cents; return *this; }
    bool operator==(const Money&) const = default;
    auto operator<=>(const Money&) const = default;

private:
    qint64 m_cents = 0;
};

Q_DECLARE_METATYPE(Money)
