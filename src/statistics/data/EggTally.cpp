#include "statistics/data/EggTally.h"

#include "core/data/Statement.h"
#include "core/data/Values.h"

#include <algorithm>

namespace {

// The stored text of a date column's MIN or MAX (aggregates lose the
// column's type); null when there was none.
QDate storedDate(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    const QByteArray text = v.toString().toUtf8();
    return db::parseStoredDate(text.constData(), int(text.size()));
}

// An empty date is earlier than any date.
QDate earlier(const QDate& a, const QDate& b)
{
    if (!a.isValid())
        return b;
    if (!b.isValid())
        return a;
    return std::min(a, b);
}

QDate later(const QDate& a, const QDate& b)
{
    return !a.isValid() ? b : !b.isValid() ? a : std::max(a, b);
}

} // namespace

QString EggTally::query(const BreedingSelection& selection)
{
    return QStringLiteral(
        "SELECT Ovo_Estado.Estado, Ovo_Estado.Presente, Ovo_Estado.Infértil, Ovo_Estado.[Morte Embrionária], "
        "Ovo_Estado.[Morte Crescimento], Ovo_Estado.[Morte Negligente], "
        "Month(Criações_Lin.[Data de Postura]) AS LayingMonth, Month(Criações_Lin.[Data de Separação]) AS SeparationMonth, "
        "COUNT(*), MIN(Criações_Lin.[Data de Postura]), MAX(Criações_Lin.[Data de Separação]), "
        "MAX(Criações_Lin.[Data de Eclosão]), MIN(Criações_Lin.[Data de Eclosão]), MIN(Criações_Lin.[Data de Separação]) ")
        + SelectionFilter::fromWhere(selection)
        + QStringLiteral(" GROUP BY Ovo_Estado.CodEstado, LayingMonth, SeparationMonth");
}

EggTally EggTally::read(const db::ConnectionPtr& connection, const BreedingSelection& selection)
{
    db::Statement q = connection->prepare(query(selection));
    q.bindAll(SelectionFilter::parameters(selection));
    EggTally tally;
    while (q.next()) {
        Group g;
        const QVariant name = q.value(0);
        g.state = name.isNull() ? QString() : name.toString();
        for (int f = 0; f < 5; ++f)
            g.flags[f] = q.value(1 + f).toBool();
        g.layingMonth = q.value(6).toInt();
        g.separationMonth = q.value(7).toInt();
        g.count = q.value(8).toLongLong();
        tally.m_groups.push_back(g);
        // Dates compare as dates, whatever form each line stored them in.
        tally.firstLaying = earlier(tally.firstLaying, storedDate(q.value(9)));
        tally.lastSeparation = later(tally.lastSeparation, storedDate(q.value(10)));
        tally.lastHatching = later(tally.lastHatching, storedDate(q.value(11)));
        tally.firstHatching = earlier(tally.firstHatching, storedDate(q.value(12)));
        tally.firstSeparation = earlier(tally.firstSeparation, storedDate(q.value(13)));
    }
    return tally;
}

qint64 EggTally::total() const
{
    qint64 n = 0;
    for (const Group& g : m_groups)
        n += g.count;
    return n;
}

qint64 EggTally::withFlag(EggFlag flag) const
{
    qint64 n = 0;
    for (const Group& g : m_groups)
        n += g.flags[int(flag)] ? g.count : 0;
    return n;
}

qint64 EggTally::ofState(const QString& name) const
{
    qint64 n = 0;
    for (const Group& g : m_groups)
        n += (!g.state.isNull() && g.state.compare(name, Qt::CaseInsensitive) == 0) ? g.count : 0;
    return n;
}

qint64 EggTally::laidIn(int month) const
{
    qint64 n = 0;
    for (const Group& g : m_groups)
        n += g.layingMonth == month ? g.count : 0;
    return n;
}

qint64 EggTally::laidIn(int month, EggFlag flag) const
{
    qint64 n = 0;
    for (const Group& g : m_groups)
        n += (g.layingMonth == month && g.flags[int(flag)]) ? g.count : 0;
    return n;
}

qint64 EggTally::separatedIn(int month, EggFlag flag) const
{
    qint64 n = 0;
    for (const Group& g : m_groups)
        n += (g.separationMonth == month && g.flags[int(flag)]) ? g.count : 0;
    return n;
}
