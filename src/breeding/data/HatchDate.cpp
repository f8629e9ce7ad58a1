#include "breeding/data/HatchDate.h"

#include "core/data/RegionalFormats.h"
#include "core/data/CellFormat.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace HatchDate {

namespace {

// A parameter counts only when it holds a number.
std::optional<double> number(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    const QString text = v.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

Incubation read(const db::ConnectionPtr& c, const QString& species)
{
    const auto rows = c->rows(QStringLiteral("SELECT [Ovo de início de choco], [Periodo de incubação], "
                                             "[Intervalo de Postura] FROM Especies WHERE Nome = ?"),
                              {species});
    if (rows.empty())
        return {};
    const QVariantList& r = rows.front();
    return {r.value(0), r.value(1), r.value(2)};
}

long long roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5)
        return static_cast<long long>(floor) + 1;
    if (diff < 0.5)
        return static_cast<long long>(floor);
    const long long f = static_cast<long long>(floor);
    return f % 2 == 0 ? f : f + 1;
}

Result expected(const QString& layDate, double eggNo, const Incubation& species)
{
    // Read as a date cell reads typed text, so the grid and this agree.
    db::Field dateField;
    dateField.type.kind = db::ValueKind::Date;
    QVariant parsed;
    QString refusal;
    const QDate laid = CellFormat::parse(layDate, dateField, parsed, refusal) ? parsed.toDate() : QDate();
    if (!laid.isValid())
        return {Status::BadDate, {}};
    const auto start = number(species.startEgg);
    if (!start)
        return {Status::NoStartEgg, {}};
    const auto period = number(species.period);
    if (!period)
        return {Status::NoPeriod, {}};
    const auto interval = number(species.interval);
    if (!interval)
        return {Status::NoInterval, {}};
    const long long waiting = *start > eggNo ? roundHalfEven((*start - eggNo) * *interval) : 0;
    const long long days = roundHalfEven(double(waiting) + *period);
    return {Status::Ok, Regional::date(laid.addDays(days))};
}

QString message(Status status)
{
    switch (status) {
    case Status::Ok:
        return {};
    case Status::BadDate:
        return QCoreApplication::translate("HatchDate", "Formato da Data Errado!");
    case Status::NoStartEgg:
        return QCoreApplication::translate("HatchDate", "Tem que definir o qual o ovo de ínicio de choco na TABELA DE ESPÉCIES.");
    case Status::NoPeriod:
        return QCoreApplication::translate("HatchDate", "Tem que definir o período de incubação (em dias) na TABELA DE ESPÉCIES.");
    case Status::NoInterval:
        return QCoreApplication::translate("HatchDate", "Tem que definir o qual o intervalo (em dias) entre a postura de ovos na TABELA DE ESPÉCIES.");
    }
    return {};
}

} // namespace HatchDate
