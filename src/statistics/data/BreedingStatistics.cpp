#include "statistics/data/BreedingStatistics.h"

#include "core/data/RegionalFormats.h"
#include "core/data/Statement.h"
#include "core/data/Steps.h"

#include <QCoreApplication>

#include <cmath>

namespace BreedingStatistics {

namespace {

const struct {
    EggFlag flag;
    const char* prefix;
} Stages[] = {
    {EggFlag::Infertil, QT_TRANSLATE_NOOP("BreedingStatistics", "Infertilidade ")},
    {EggFlag::MorteEmbrionaria, QT_TRANSLATE_NOOP("BreedingStatistics", "Natalidade ")},
    {EggFlag::MorteCrescimento, QT_TRANSLATE_NOOP("BreedingStatistics", "Crescimento ")},
    {EggFlag::MorteNegligente, QT_TRANSLATE_NOOP("BreedingStatistics", "Negligência ")},
    {EggFlag::Presente, QT_TRANSLATE_NOOP("BreedingStatistics", "Sucesso ")},
};

double share(qint64 n, qint64 total)
{
    return total == 0 ? 0.0 : double(n) * 100.0 / double(total);
}

} // namespace

QStringList rateLabels()
{
    return {QCoreApplication::translate("BreedingStatistics", "Fertilidade "),
            QCoreApplication::translate("BreedingStatistics", "Natalidade "),
            QCoreApplication::translate("BreedingStatistics", "Crescimento ")};
}

QStringList calendarSeries()
{
    return {QCoreApplication::translate("BreedingStatistics", "Adultos"),
            QCoreApplication::translate("BreedingStatistics", "Nascimentos"),
            QCoreApplication::translate("BreedingStatistics", "Ovos Férteis"),
            QCoreApplication::translate("BreedingStatistics", "Ovos Postos"),
            QCoreApplication::translate("BreedingStatistics", "Fertilidade")};
}

QList<Item> rates(const EggTally& tally)
{
    double fertilidade = 0, natalidade = 0, crescimento = 0;
    const qint64 t = tally.total();
    if (t != 0) {
        const qint64 i = tally.withFlag(EggFlag::Infertil);
        fertilidade = (1.0 - double(i) / double(t)) * 100.0;
        if (fertilidade != 0) {
            const qint64 f = t - i;
            const qint64 e = tally.withFlag(EggFlag::MorteEmbrionaria);
            natalidade = (1.0 - double(e) / double(f)) * 100.0;
            const qint64 h = f - e;
            const qint64 c = tally.withFlag(EggFlag::MorteCrescimento);
            if (c == 0)
                crescimento = natalidade != 0 ? 100.0 : 0.0;
            else if (h != 0) // growth deaths without a hatched egg: flags set inconsistently, no rate
                crescimento = (1.0 - double(c) / double(h)) * 100.0;
        }
    }
    const QStringList labels = rateLabels();
    return {{labels[0], fertilidade}, {labels[1], natalidade}, {labels[2], crescimento}};
}

QList<Item> stateShares(const EggTally& tally, const QStringList& stateNames)
{
    QList<Item> out;
    const qint64 t = tally.total();
    for (const QString& name : stateNames) {
        if (name.isNull())
            continue;
        const qint64 n = tally.ofState(name);
        if (n == 0)
            continue;
        const double value = share(n, t);
        out.append({percentLabel(name + QLatin1Char(' '), value), value});
    }
    return out;
}

QList<Item> stageShares(const EggTally& tally)
{
    QList<Item> out;
    const qint64 t = tally.total();
    for (const auto& s : Stages) {
        const double value = share(tally.withFlag(s.flag), t);
        out.append({percentLabel(QCoreApplication::translate("BreedingStatistics", s.prefix), value), value});
    }
    return out;
}

int firstMonth(const EggTally& tally)
{
    return tally.firstLaying.isValid() ? tally.firstLaying.month() : 0;
}

int lastMonth(const EggTally& tally)
{
    // An empty latest date is earlier than any date.
    if (tally.lastSeparation.isValid() && (!tally.lastHatching.isValid() || tally.lastSeparation > tally.lastHatching))
        return tally.lastSeparation.month();
    return tally.lastHatching.isValid() ? tally.lastHatching.month() : 0;
}

QList<int> monthRange(int first, int last)
{
    QList<int> months;
    if (first < 1 || first > 12)
        return months;
    if (last < 1 || last > 12)
        return {first};
    for (int m = first; m != last; m = m % 12 + 1)
        months.append(m);
    months.append(last);
    return months;
}

QList<MonthRow> monthlySeries(const EggTally& tally, const QList<int>& months)
{
    QList<MonthRow> rows;
    for (int m : months) {
        MonthRow r;
        r.month = m;
        r.label = monthLabel(m);
        const qint64 p = tally.laidIn(m);
        const qint64 f = p - tally.laidIn(m, EggFlag::Infertil);
        const qint64 n = f - tally.laidIn(m, EggFlag::MorteEmbrionaria);
        r.Adultos = double(tally.separatedIn(m, EggFlag::Presente));
        r.Nascimentos = double(n);
        r.OvosFerteis = double(f);
        r.OvosPostos = double(p);
        r.Fertilidade = f != 0 ? std::round(double(f) / double(p) * 100.0 * 100.0) / 100.0 : 0.0;
        rows.append(r);
    }
    return rows;
}

QString percentLabel(const QString& prefix, double value)
{
    return prefix + Regional::number(value, 2) + QLatin1Char('%');
}

QString monthLabel(int month)
{
    return Regional::namesLocale().toString(QDate(2000, month, 1), QStringLiteral("MMM"));
}

Figures compute(const db::ConnectionPtr& connection, const BreedingSelection& selection)
{
    Figures fig;
    EggTally tally;
    if (!Steps::run([&] { tally = EggTally::read(connection, selection); }))
        return fig;
    const qint64 total = tally.total();
    fig.EggTotal = total > INT32_MAX ? INT32_MAX : qint32(total);
    if (fig.EggTotal == 0)
        return fig;

    fig.rates = rates(tally);
    QStringList names;
    Steps::run([&] {
        for (const QVariantList& row : connection->rows(QStringLiteral("SELECT Estado FROM Ovo_Estado ORDER BY Estado COLLATE PT")))
            names.append(row.value(0).isNull() ? QString() : row.value(0).toString());
    });
    fig.states = stateShares(tally, names);
    fig.stages = stageShares(tally);

    fig.FirstMonth = firstMonth(tally);
    fig.LastMonth = lastMonth(tally);
    if (fig.LastMonth == 0)
        fig.LastMonth = fig.FirstMonth;
    int start = fig.FirstMonth;
    if (start == 0 && fig.LastMonth != 0) {
        // No laying date anywhere: the series starts at the earliest hatching or separation.
        const QDate earliest = !tally.firstHatching.isValid() ? tally.firstSeparation
            : !tally.firstSeparation.isValid()                ? tally.firstHatching
                                                              : std::min(tally.firstHatching, tally.firstSeparation);
        start = earliest.isValid() ? earliest.month() : 0;
    }
    const QList<int> months = monthRange(start, fig.LastMonth);
    fig.months = monthlySeries(tally, months);
    fig.monthsAsBars = months.size() == 1;
    return fig;
}

} // namespace BreedingStatistics
