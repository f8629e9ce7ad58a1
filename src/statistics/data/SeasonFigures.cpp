#include "statistics/data/SeasonFigures.h"

#include "core/data/Log.h"
#include "core/data/SettingsStore.h"
#include "core/data/Statement.h"
#include "statistics/data/SelectionFilter.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSettings>

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace SeasonFigures {

namespace {

std::optional<double> percent(qint64 part, qint64 whole)
{
    if (whole == 0)
        return std::nullopt;
    return double(part) * 100.0 / double(whole);
}

std::optional<double> average(qint64 n, qint64 clutches)
{
    if (clutches == 0)
        return std::nullopt;
    return double(n) / double(clutches);
}

std::optional<double> change(const std::optional<double>& now, const std::optional<double>& before)
{
    if (!now || !before)
        return std::nullopt;
    return *now - *before;
}

std::string_view textOf(sqlite3_stmt* s, int column)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return p ? std::string_view(p, size_t(sqlite3_column_bytes(s, column))) : std::string_view();
}

// Identifications, species and years are one whatever their letter case, as
// the statistics' selection matches them.
QString keyOf(const QString& text)
{
    return text.toCaseFolded();
}

// keyOf on stored text: most names are ASCII, folded here without a detour
// through QString.
std::string keyOf(std::string_view text)
{
    std::string key(text);
    for (char& ch : key) {
        if (static_cast<unsigned char>(ch) >= 0x80)
            return QString::fromUtf8(text).toCaseFolded().toStdString();
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    }
    return key;
}

std::string trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

// What an outcome state does to the counts.
struct StateFlags {
    bool infertile = false;
    bool embryo = false;
    bool growth = false;
};

// The raw tallies of a pairing, before they become counts.
struct Tally {
    qint64 clutches = 0, laid = 0, infertile = 0, embryo = 0, growth = 0, unknown = 0;
};

Counts countsOf(const Tally& t)
{
    Counts c;
    c.clutches = t.clutches;
    c.laid = t.laid;
    c.fertile = t.laid - t.infertile;
    c.hatched = c.fertile - t.embryo;
    c.raised = c.hatched - t.growth;
    c.unknown = t.unknown;
    return c;
}

// The clutches by their names as the egg lines hold them (exactly, as the
// statistics join them): the names back to back in one buffer, found by an
// open-addressing table, so that a large register costs no allocation per clutch.
class ClutchIndex {
public:
    void insert(std::string_view name, int pairing)
    {
        if ((m_used + 1) * 2 > m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        size_t i = std::hash<std::string_view>()(name) & mask;
        for (; m_slots[i].pairing >= 0; i = (i + 1) & mask) {
            // Clutch names are unique in the register; a repeat keeps its first pairing.
            if (nameOf(m_slots[i]) == name)
                return;
        }
        m_slots[i] = {uint32_t(m_names.size()), uint32_t(name.size()), pairing};
        m_names.append(name);
        ++m_used;
    }
    // The pairing of the clutch; -1 when it has none.
    int find(std::string_view name) const
    {
        if (m_slots.empty())
            return -1;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = std::hash<std::string_view>()(name) & mask;; i = (i + 1) & mask) {
            const Slot& s = m_slots[i];
            if (s.pairing < 0)
                return -1;
            if (nameOf(s) == name)
                return s.pairing;
        }
    }

private:
    struct Slot {
        uint32_t offset = 0, length = 0;
        int pairing = -1;
    };
    std::string_view nameOf(const Slot& s) const { return std::string_view(m_names).substr(s.offset, s.length); }
    void grow()
    {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(std::max<size_t>(1024, old.size() * 2), Slot{});
        const size_t mask = m_slots.size() - 1;
        for (const Slot& s : old) {
            if (s.pairing < 0)
                continue;
            size_t i = std::hash<std::string_view>()(nameOf(s)) & mask;
            while (m_slots[i].pairing >= 0)
                i = (i + 1) & mask;
            m_slots[i] = s;
        }
    }

    std::string m_names;
    std::vector<Slot> m_slots;
    size_t m_used = 0;
};

bool blank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch == ' '; });
}

} // namespace

void Counts::add(const Counts& o)
{
    clutches += o.clutches;
    laid += o.laid;
    fertile += o.fertile;
    hatched += o.hatched;
    raised += o.raised;
    unknown += o.unknown;
}

std::optional<double> Counts::fertility() const { return percent(fertile, laid); }
std::optional<double> Counts::hatching() const { return percent(hatched, fertile); }
std::optional<double> Counts::raising() const { return percent(raised, hatched); }
std::optional<double> Counts::laidPerClutch() const { return average(laid, clutches); }
std::optional<double> Counts::hatchedPerClutch() const { return average(hatched, clutches); }
std::optional<double> Counts::raisedPerClutch() const { return average(raised, clutches); }

std::optional<double> value(const Counts& c, Figure figure)
{
    switch (figure) {
    case Figure::Clutches: return double(c.clutches);
    case Figure::Laid: return double(c.laid);
    case Figure::Fertile: return double(c.fertile);
    case Figure::Hatched: return double(c.hatched);
    case Figure::Raised: return double(c.raised);
    case Figure::Unknown: return double(c.unknown);
    case Figure::Fertility: return c.fertility();
    case Figure::Hatching: return c.hatching();
    case Figure::Raising: return c.raising();
    case Figure::LaidPerClutch: return c.laidPerClutch();
    case Figure::HatchedPerClutch: return c.hatchedPerClutch();
    case Figure::RaisedPerClutch: return c.raisedPerClutch();
    }
    return std::nullopt;
}

bool isRate(Figure figure)
{
    return figure == Figure::Fertility || figure == Figure::Hatching || figure == Figure::Raising;
}

bool isAverage(Figure figure)
{
    return figure == Figure::LaidPerClutch || figure == Figure::HatchedPerClutch || figure == Figure::RaisedPerClutch;
}

const std::vector<Figure>& allFigures()
{
    static const std::vector<Figure> all{Figure::Clutches, Figure::Laid, Figure::Fertile, Figure::Hatched,
                                         Figure::Raised, Figure::Unknown, Figure::Fertility, Figure::Hatching,
                                         Figure::Raising, Figure::LaidPerClutch, Figure::HatchedPerClutch,
                                         Figure::RaisedPerClutch};
    return all;
}

QString heading(Figure figure)
{
    switch (figure) {
    case Figure::Clutches: return QCoreApplication::translate("SeasonFigures", "Ninhadas");
    case Figure::Laid: return QCoreApplication::translate("SeasonFigures", "Ovos");
    case Figure::Fertile: return QCoreApplication::translate("SeasonFigures", "Férteis");
    case Figure::Hatched: return QCoreApplication::translate("SeasonFigures", "Eclodidos");
    case Figure::Raised: return QCoreApplication::translate("SeasonFigures", "Criados");
    case Figure::Unknown: return QCoreApplication::translate("SeasonFigures", "Desconhecidos");
    case Figure::Fertility: return QCoreApplication::translate("SeasonFigures", "Fertilidade");
    case Figure::Hatching: return QCoreApplication::translate("SeasonFigures", "Eclosão");
    case Figure::Raising: return QCoreApplication::translate("SeasonFigures", "Criação");
    case Figure::LaidPerClutch: return QCoreApplication::translate("SeasonFigures", "Ovos por ninhada");
    case Figure::HatchedPerClutch: return QCoreApplication::translate("SeasonFigures", "Eclodidos por ninhada");
    case Figure::RaisedPerClutch: return QCoreApplication::translate("SeasonFigures", "Criados por ninhada");
    }
    return {};
}

std::vector<Pairing> read(const db::ConnectionPtr& connection, const QString& species)
{
    const bool one = !SelectionFilter::isBlank(species);
    const QVariantList params = one ? QVariantList{species} : QVariantList{};
    // The statistics leave out clutches without a species, year, male or female; so do the seasons.
    const QString clutchWhere =
        QStringLiteral(" WHERE Criações.Espécie ") + (one ? QStringLiteral("= ? COLLATE NOCASE") : QStringLiteral("IS NOT NULL"))
        + QStringLiteral(" AND Criações.Ano IS NOT NULL AND Criações.Macho IS NOT NULL AND Criações.Fêmea IS NOT NULL");

    std::vector<Pairing> pairings;
    std::vector<Tally> tallies;
    ClutchIndex clutches;
    {
        // In the order of the register's index of couples, so that the clutches of
        // one pairing come together and its key is made once.
        db::Statement q = connection->prepare(
            QStringLiteral("SELECT Criações.Ninhada, Criações.Espécie, Criações.Ano, Criações.Macho, Criações.Fêmea "
                           "FROM Criações")
            + clutchWhere + QStringLiteral(" ORDER BY Criações.Espécie, Criações.Ano, Criações.Fêmea, Criações.Macho"));
        q.bindAll(params);
        std::string last[4], folded[4];
        std::string key;
        bool any = false;
        int at = -1;
        std::unordered_map<std::string, int> pairingOf;
        // Species and years repeat from pairing to pairing: each is made into a QString once.
        QHash<QByteArray, QString> names;
        auto name = [&names](std::string_view text) {
            const QByteArray bytes = QByteArray::fromRawData(text.data(), qsizetype(text.size()));
            auto it = names.find(bytes);
            if (it == names.end())
                it = names.insert(QByteArray(text.data(), qsizetype(text.size())), QString::fromUtf8(bytes));
            return *it;
        };
        auto text = [](std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); };
        while (q.next()) {
            sqlite3_stmt* h = q.handle();
            bool changed = !any;
            // Only the parts that changed are folded again: species and year seldom do.
            for (int i = 0; i < 4; ++i) {
                const std::string_view now = textOf(h, i + 1);
                if (any && now == last[i])
                    continue;
                last[i].assign(now);
                folded[i] = i == 1 ? keyOf(trimmed(now)) : keyOf(now);
                changed = true;
            }
            any = true;
            if (changed) {
                key.assign(folded[0]);
                for (int i = 1; i < 4; ++i)
                    key.append(1, '\0').append(folded[i]);
                auto it = pairingOf.find(key);
                if (it == pairingOf.end()) {
                    it = pairingOf.emplace(key, int(pairings.size())).first;
                    Pairing p;
                    p.species = name(last[0]);
                    p.year = name(last[1]);
                    p.male = text(last[2]);
                    p.female = text(last[3]);
                    p.speciesKey = folded[0];
                    p.yearKey = folded[1];
                    p.maleKey = folded[2];
                    p.femaleKey = folded[3];
                    pairings.push_back(std::move(p));
                    tallies.emplace_back();
                }
                at = it->second;
            }
            ++tallies[size_t(at)].clutches;
            clutches.insert(textOf(h, 0), at);
        }
    }

    // A handful of states, met at nearly every line: looked through in a list.
    std::vector<std::pair<std::string, StateFlags>> states;
    {
        db::Statement q = connection->prepare(QStringLiteral(
            "SELECT CodEstado, Infértil, [Morte Embrionária], [Morte Crescimento] FROM Ovo_Estado"));
        while (q.next()) {
            sqlite3_stmt* h = q.handle();
            states.emplace_back(std::string(textOf(h, 0)),
                                StateFlags{sqlite3_column_int(h, 1) != 0, sqlite3_column_int(h, 2) != 0,
                                           sqlite3_column_int(h, 3) != 0});
        }
    }
    auto flagsOf = [&states](std::string_view code) -> const StateFlags* {
        for (const auto& [stored, flags] : states)
            if (stored == code)
                return &flags;
        return nullptr;
    };

    // One read of the egg lines; consecutive lines mostly belong to one clutch,
    // so its look-up is kept.
    db::Statement q = connection->prepare(
        QStringLiteral("SELECT Ninhada, Estado FROM Criações_Lin")
        + (one ? QStringLiteral(" WHERE Ninhada IN (SELECT Criações.Ninhada FROM Criações") + clutchWhere
                     + QLatin1Char(')')
               : QString()));
    q.bindAll(params);
    std::string lastClutch;
    int lastPairing = -1;
    bool haveClutch = false;
    while (q.next()) {
        sqlite3_stmt* h = q.handle();
        if (sqlite3_column_type(h, 1) == SQLITE_NULL)
            continue;
        const std::string_view clutch = textOf(h, 0);
        if (!haveClutch || clutch != lastClutch) {
            lastClutch.assign(clutch);
            lastPairing = clutches.find(lastClutch);
            haveClutch = true;
        }
        if (lastPairing < 0)
            continue;
        const std::string_view state = textOf(h, 1);
        const StateFlags* flags = flagsOf(state);
        Tally& t = tallies[size_t(lastPairing)];
        if (!flags) {
            // A blank state is an egg still without an outcome, not an unknown one.
            if (!blank(state))
                ++t.unknown;
            continue;
        }
        ++t.laid;
        t.infertile += flags->infertile;
        t.embryo += flags->embryo;
        t.growth += flags->growth;
    }
    for (size_t i = 0; i < pairings.size(); ++i)
        pairings[i].counts = countsOf(tallies[i]);
    return pairings;
}

QStringList species(const db::ConnectionPtr& connection)
{
    QStringList names;
    QSet<QString> seen;
    for (const QString& sql : {QStringLiteral("SELECT Nome FROM Especies WHERE Nome IS NOT NULL"),
                               QStringLiteral("SELECT DISTINCT Espécie FROM Criações WHERE Espécie IS NOT NULL")}) {
        for (const QVariantList& row : connection->rows(sql)) {
            const QString name = row.value(0).toString();
            if (SelectionFilter::isBlank(name) || seen.contains(keyOf(name)))
                continue;
            seen.insert(keyOf(name));
            names.append(name);
        }
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    return names;
}

QString knownSpecies(const db::ConnectionPtr& connection, const QString& name)
{
    for (const QString& s : species(connection)) {
        if (keyOf(s) == keyOf(name))
            return s;
    }
    return {};
}

std::vector<Season> seasons(const std::vector<Pairing>& pairings)
{
    std::map<std::string, Season> byYear;
    for (const Pairing& p : pairings) {
        Season& s = byYear[p.yearKey];
        if (s.year.isEmpty())
            s.year = p.year.trimmed();
        s.counts.add(p.counts);
    }
    std::vector<Season> out;
    for (auto& [key, s] : byYear) {
        if (!out.empty()) {
            const Counts& before = out.back().counts;
            s.fertilityChange = change(s.counts.fertility(), before.fertility());
            s.hatchingChange = change(s.counts.hatching(), before.hatching());
            s.raisingChange = change(s.counts.raising(), before.raising());
        }
        out.push_back(s);
    }
    return out;
}

namespace {

// Entries gathered by key in the order met, then put in key order.
template <class T>
struct Gathered {
    std::vector<T> entries;
    std::vector<std::string> keys;
    // The years and partners each entry has met; few, so a list is quicker than a set.
    std::vector<std::vector<const std::string*>> years, partners;
    std::unordered_map<std::string, int> at;

    int of(std::string key)
    {
        auto [it, added] = at.try_emplace(key, int(entries.size()));
        if (added) {
            entries.emplace_back();
            keys.push_back(std::move(key));
            years.emplace_back();
            partners.emplace_back();
        }
        return it->second;
    }
    static void note(std::vector<const std::string*>& list, const std::string& value)
    {
        for (const std::string* v : list)
            if (*v == value)
                return;
        list.push_back(&value);
    }
    std::vector<T> inKeyOrder()
    {
        std::vector<int> order(entries.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        std::sort(order.begin(), order.end(), [this](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
        std::vector<T> out;
        out.reserve(order.size());
        for (int i : order)
            out.push_back(std::move(entries[size_t(i)]));
        return out;
    }
};

void later(QString& lastYear, const QString& year)
{
    const QString y = year.trimmed();
    if (lastYear.isEmpty() || y > lastYear)
        lastYear = y;
}

} // namespace

std::vector<Couple> couples(const std::vector<Pairing>& pairings)
{
    Gathered<Couple> g;
    for (const Pairing& p : pairings) {
        const int i = g.of(p.speciesKey + '\0' + p.maleKey + '\0' + p.femaleKey);
        Couple& c = g.entries[size_t(i)];
        if (c.male.isNull()) {
            c.species = p.species;
            c.male = p.male;
            c.female = p.female;
        }
        c.counts.add(p.counts);
        g.note(g.years[size_t(i)], p.yearKey);
        later(c.lastYear, p.year);
    }
    for (size_t i = 0; i < g.entries.size(); ++i)
        g.entries[i].seasons = int(g.years[i].size());
    return g.inKeyOrder();
}

std::vector<Bird> birds(const std::vector<Pairing>& pairings)
{
    Gathered<Bird> g;
    std::vector<char> male, female;
    auto take = [&](const Pairing& p, const QString& id, const std::string& idKey, const std::string& partnerKey,
                    bool asMale) {
        const int i = g.of(p.speciesKey + '\0' + idKey);
        if (size_t(i) >= male.size()) {
            male.push_back(0);
            female.push_back(0);
        }
        Bird& b = g.entries[size_t(i)];
        if (b.identification.isNull()) {
            b.species = p.species;
            b.identification = id;
        }
        (asMale ? male : female)[size_t(i)] = 1;
        g.note(g.partners[size_t(i)], partnerKey);
        g.note(g.years[size_t(i)], p.yearKey);
        later(b.lastYear, p.year);
        b.counts.add(p.counts);
    };
    for (const Pairing& p : pairings) {
        take(p, p.male, p.maleKey, p.femaleKey, true);
        // A bird in both places of one pairing has its eggs once.
        if (p.maleKey != p.femaleKey)
            take(p, p.female, p.femaleKey, p.maleKey, false);
    }
    for (size_t i = 0; i < g.entries.size(); ++i) {
        Bird& b = g.entries[i];
        b.role = male[i] && female[i] ? QStringLiteral("M/F") : male[i] ? QStringLiteral("M") : QStringLiteral("F");
        b.partners = int(g.partners[i].size());
        b.seasons = int(g.years[i].size());
    }
    return g.inKeyOrder();
}

template <class T>
std::vector<T> ranked(const std::vector<T>& entries, Figure figure, qint64 minimumLaid)
{
    std::vector<T> out;
    for (const T& e : entries) {
        if (e.counts.laid >= minimumLaid)
            out.push_back(e);
    }
    std::stable_sort(out.begin(), out.end(), [figure](const T& a, const T& b) {
        const std::optional<double> x = value(a.counts, figure);
        const std::optional<double> y = value(b.counts, figure);
        if (!x || !y)
            return x.has_value() && !y.has_value();
        return *x > *y;
    });
    return out;
}

template std::vector<Couple> ranked(const std::vector<Couple>&, Figure, qint64);
template std::vector<Bird> ranked(const std::vector<Bird>&, Figure, qint64);

Benchmarks Benchmarks::fromSettings()
{
    Benchmarks b;
    QSettings s(SettingsStore::configFile(), QSettings::IniFormat);
    const struct {
        const char* key;
        double Benchmarks::*value;
    } keys[] = {{"Epocas/Fertilidade", &Benchmarks::fertility},
                {"Epocas/Eclosao", &Benchmarks::hatching},
                {"Epocas/Criacao", &Benchmarks::raising}};
    for (const auto& k : keys) {
        const QVariant stored = s.value(QString::fromLatin1(k.key));
        if (!stored.isValid())
            continue;
        bool ok = false;
        const double v = stored.toString().trimmed().toDouble(&ok);
        if (ok && v >= 0 && v <= 100)
            b.*k.value = v;
        else
            qCWarning(lcNidoteca, "%s=%s in %s is not a percentage: %g used", k.key,
                      qUtf8Printable(stored.toString()), qUtf8Printable(SettingsStore::configFile()), b.*k.value);
    }
    return b;
}

qint64 unknownLines(const std::vector<Pairing>& pairings)
{
    qint64 n = 0;
    for (const Pairing& p : pairings)
        n += p.counts.unknown;
    return n;
}

QString unknownNotice(qint64 lines)
{
    if (lines == 0)
        return {};
    if (lines == 1)
        return QCoreApplication::translate("SeasonFigures",
                                           "1 linha de ovos com um estado que não está na tabela de estados: "
                                           "contada como desconhecida, fora das taxas.");
    return QCoreApplication::translate("SeasonFigures",
                                       "%1 linhas de ovos com um estado que não está na tabela de estados: "
                                       "contadas como desconhecidas, fora das taxas.")
        .arg(lines);
}

} // namespace SeasonFigures
