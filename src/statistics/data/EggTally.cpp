#include "statistics/data/EggTally.h"

#include "core/data/Statement.h"
#include "core/data/Values.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace {

// A date as one number that orders as the date does (yyyymmdd); 0 for none.
int dateKey(sqlite3_stmt* stmt, int column)
{
    if (sqlite3_column_type(stmt, column) != SQLITE_TEXT)
        return 0;
    int y = 0, m = 0, d = 0;
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!db::storedDateParts(p, sqlite3_column_bytes(stmt, column), y, m, d))
        return 0;
    return y * 10000 + m * 100 + d;
}

QDate fromKey(int key)
{
    return key == 0 ? QDate() : QDate(key / 10000, key / 100 % 100, key % 100);
}

struct Span {
    int first = 0, last = 0; // dateKey()s, 0 while there is none
    void add(int key)
    {
        if (key == 0)
            return;
        first = first == 0 ? key : std::min(first, key);
        last = std::max(last, key);
    }
};

} // namespace

QString EggTally::query(const BreedingSelection& selection)
{
    return QStringLiteral(
        "SELECT Ovo_Estado.rowid, Criações_Lin.[Data de Postura], Criações_Lin.[Data de Separação], "
        "Criações_Lin.[Data de Eclosão] ")
        + SelectionFilter::fromWhere(selection);
}

// The lines are counted here, not grouped by the engine: a group by state and
// months is a sort of every line, and the months and dates cost a function
// call each; read plainly and counted as they come, the selection costs little
// more than reading it.
EggTally EggTally::read(const db::ConnectionPtr& connection, const BreedingSelection& selection)
{
    struct State {
        QString name;
        bool flags[5] = {};
    };
    std::unordered_map<qint64, State> states;
    {
        db::Statement q = connection->prepare(QStringLiteral(
            "SELECT rowid, Estado, Presente, Infértil, [Morte Embrionária], [Morte Crescimento], [Morte Negligente] "
            "FROM Ovo_Estado"));
        while (q.next()) {
            State st;
            const QVariant name = q.value(1);
            st.name = name.isNull() ? QString() : name.toString();
            for (int f = 0; f < 5; ++f)
                st.flags[f] = q.value(2 + f).toBool();
            states.emplace(q.value(0).toLongLong(), st);
        }
    }
    db::Statement q = connection->prepare(query(selection));
    q.bindAll(SelectionFilter::parameters(selection));
    sqlite3_stmt* h = q.handle();
    EggTally tally;
    // State and months to the group's place in m_groups.
    std::unordered_map<qint64, size_t> groupOf;
    Span laying, separation, hatching;
    while (q.next()) {
        const qint64 state = sqlite3_column_int64(h, 0);
        const int laid = dateKey(h, 1), separated = dateKey(h, 2), hatched = dateKey(h, 3);
        laying.add(laid);
        separation.add(separated);
        hatching.add(hatched);
        const int layingMonth = laid / 100 % 100, separationMonth = separated / 100 % 100;
        const qint64 key = (state * 13 + layingMonth) * 13 + separationMonth;
        auto [at, added] = groupOf.try_emplace(key, tally.m_groups.size());
        if (added) {
            Group g;
            const auto found = states.find(state);
            if (found != states.end()) {
                g.state = found->second.name;
                std::copy(std::begin(found->second.flags), std::end(found->second.flags), g.flags);
            }
            g.layingMonth = layingMonth;
            g.separationMonth = separationMonth;
            tally.m_groups.push_back(g);
        }
        ++tally.m_groups[at->second].count;
    }
    tally.firstLaying = fromKey(laying.first);
    tally.lastSeparation = fromKey(separation.last);
    tally.lastHatching = fromKey(hatching.last);
    tally.firstHatching = fromKey(hatching.first);
    tally.firstSeparation = fromKey(separation.first);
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
