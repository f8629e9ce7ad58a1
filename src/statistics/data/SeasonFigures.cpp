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
    QHash<QString, int> pairingOf;
    // The clutches, by name as the egg lines give it (exactly, as the statistics join them).
    std::unordered_map<std::string, int> clutchPairing;
    {
        db::Statement q = connection->prepare(
            QStringLiteral("SELECT Criações.Ninhada, Criações.Espécie, Criações.Ano, Criações.Macho, Criações.Fêmea "
                           "FROM Criações")
            + clutchWhere);
        q.bindAll(params);
        while (q.next()) {
            sqlite3_stmt* h = q.handle();
            Pairing p;
            p.species = QString::fromUtf8(textOf(h, 1));
            p.year = QString::fromUtf8(textOf(h, 2));
            p.male = QString::fromUtf8(textOf(h, 3));
            p.female = QString::fromUtf8(textOf(h, 4));
            const QString key = keyOf(p.species) + QChar(0) + keyOf(p.year) + QChar(0) + keyOf(p.male) + QChar(0)
                + keyOf(p.female);
            auto it = pairingOf.find(key);
            if (it == pairingOf.end()) {
                it = pairingOf.insert(key, int(pairings.size()));
                pairings.push_back(std::move(p));
                tallies.emplace_back();
            }
            ++tallies[size_t(*it)].clutches;
            clutchPairing.emplace(std::string(textOf(h, 0)), *it);
        }
    }

    std::unordered_map<std::string, StateFlags> states;
    {
        db::Statement q = connection->prepare(QStringLiteral(
            "SELECT CodEstado, Infértil, [Morte Embrionária], [Morte Crescimento] FROM Ovo_Estado"));
        while (q.next()) {
            sqlite3_stmt* h = q.handle();
            states.emplace(std::string(textOf(h, 0)),
                           StateFlags{sqlite3_column_int(h, 1) != 0, sqlite3_column_int(h, 2) != 0,
                                      sqlite3_column_int(h, 3) != 0});
        }
    }

    // One read of the egg lines; consecutive lines mostly belong to one clutch
    // and share a few states, so the last look-ups are kept.
    db::Statement q = connection->prepare(
        QStringLiteral("SELECT Ninhada, Estado FROM Criações_Lin")
        + (one ? QStringLiteral(" WHERE Ninhada IN (SELECT Criações.Ninhada FROM Criações") + clutchWhere
                     + QLatin1Char(')')
               : QString()));
    q.bindAll(params);
    std::string lastClutch;
    int lastPairing = -1;
    bool haveClutch = false;
    std::string lastState;
    const StateFlags* lastFlags = nullptr;
    bool haveState = false;
    while (q.next()) {
        sqlite3_stmt* h = q.handle();
        if (sqlite3_column_type(h, 1) == SQLITE_NULL)
            continue;
        const std::string_view clutch = textOf(h, 0);
        if (!haveClutch || clutch != lastClutch) {
            lastClutch.assign(clutch);
            const auto found = clutchPairing.find(lastClutch);
            lastPairing = found == clutchPairing.end() ? -1 : found->second;
            haveClutch = true;
        }
        if (lastPairing < 0)
            continue;
        const std::string_view state = textOf(h, 1);
        if (!haveState || state != lastState) {
            lastState.assign(state);
            const auto found = states.find(lastState);
            lastFlags = found == states.end() ? nullptr : &found->second;
            haveState = true;
        }
        Tally& t = tallies[size_t(lastPairing)];
        if (!lastFlags) {
            // A blank state is an egg still without an outcome, not an unknown one.
            if (!blank(state))
                ++t.unknown;
            continue;
        }
        ++t.laid;
        t.infertile += lastFlags->infertile;
        t.embryo += lastFlags->embryo;
        t.growth += lastFlags->growth;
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
    std::map<QString, Season> byYear;
    for (const Pairing& p : pairings) {
        Season& s = byYear[keyOf(p.year.trimmed())];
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

std::vector<Couple> couples(const std::vector<Pairing>& pairings)
{
    std::map<QString, Couple> byKey;
    std::map<QString, QSet<QString>> years;
    for (const Pairing& p : pairings) {
        const QString key = keyOf(p.species) + QChar(0) + keyOf(p.male) + QChar(0) + keyOf(p.female);
        Couple& c = byKey[key];
        if (c.male.isNull()) {
            c.species = p.species;
            c.male = p.male;
            c.female = p.female;
        }
        c.counts.add(p.counts);
        years[key].insert(keyOf(p.year.trimmed()));
        if (c.lastYear.isEmpty() || p.year.trimmed() > c.lastYear)
            c.lastYear = p.year.trimmed();
    }
    std::vector<Couple> out;
    for (auto& [key, c] : byKey) {
        c.seasons = int(years[key].size());
        out.push_back(c);
    }
    return out;
}

std::vector<Bird> birds(const std::vector<Pairing>& pairings)
{
    struct Seen {
        Bird bird;
        bool male = false, female = false;
        QSet<QString> partners, years;
    };
    std::map<QString, Seen> byKey;
    auto take = [&](const Pairing& p, const QString& id, const QString& partner, bool asMale) {
        Seen& s = byKey[keyOf(p.species) + QChar(0) + keyOf(id)];
        if (s.bird.identification.isNull()) {
            s.bird.species = p.species;
            s.bird.identification = id;
        }
        (asMale ? s.male : s.female) = true;
        s.partners.insert(keyOf(partner));
        s.years.insert(keyOf(p.year.trimmed()));
        if (s.bird.lastYear.isEmpty() || p.year.trimmed() > s.bird.lastYear)
            s.bird.lastYear = p.year.trimmed();
        s.bird.counts.add(p.counts);
    };
    for (const Pairing& p : pairings) {
        take(p, p.male, p.female, true);
        // A bird in both places of one pairing has its eggs once.
        if (keyOf(p.male) != keyOf(p.female))
            take(p, p.female, p.male, false);
    }
    std::vector<Bird> out;
    for (auto& [key, s] : byKey) {
        s.bird.role = s.male && s.female ? QStringLiteral("M/F") : s.male ? QStringLiteral("M") : QStringLiteral("F");
        s.bird.partners = int(s.partners.size());
        s.bird.seasons = int(s.years.size());
        out.push_back(s.bird);
    }
    return out;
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
