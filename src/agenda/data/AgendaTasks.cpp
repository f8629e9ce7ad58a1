#include "agenda/data/AgendaTasks.h"

#include "agenda/data/Postponements.h"
#include "agenda/data/Treatments.h"
#include "core/data/Log.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <sqlite3.h>

namespace AgendaTasks {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("AgendaTasks", text);
}

struct SpeciesDays {
    QString name;
    int candling = -1; // -1: none
    int ringing = -1;
    int weaning = -1;
    int incubation = 0;
};

// The weight columns of the card and the age each is taken at.
struct WeightAge {
    const char* column;
    const char* label;
    int days;
    int months;
};
constexpr std::array<WeightAge, 6> kWeights{{
    {"Peso_1Semana", QT_TRANSLATE_NOOP("AgendaTasks", "Peso de 1 semana"), 7, 0},
    {"Peso_2Semanas", QT_TRANSLATE_NOOP("AgendaTasks", "Peso de 2 semanas"), 14, 0},
    {"Peso_3Semanas", QT_TRANSLATE_NOOP("AgendaTasks", "Peso de 3 semanas"), 21, 0},
    {"Peso_1Mes", QT_TRANSLATE_NOOP("AgendaTasks", "Peso de 1 mês"), 0, 1},
    {"Peso_6Meses", QT_TRANSLATE_NOOP("AgendaTasks", "Peso de 6 meses"), 0, 6},
    {"Peso_1Ano", QT_TRANSLATE_NOOP("AgendaTasks", "Peso de 1 ano"), 0, 12},
}};

QString encoded(const QString& part)
{
    // Most clutch numbers and identifications need no escape: they are kept as they are.
    const bool plain = std::all_of(part.cbegin(), part.cend(), [](QChar c) {
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')
                                     || c == QLatin1Char('.') || c == QLatin1Char('~'));
    });
    return plain ? part : QString::fromLatin1(QUrl::toPercentEncoding(part));
}

QString uidOf(AgendaTask::Kind kind, const QString& first, const QString& second)
{
    // Made for every task: one allocation.
    static const auto words = [] {
        std::array<QString, AgendaKinds::count> out;
        for (int k = 0; k < AgendaKinds::count; ++k)
            out[k] = AgendaKinds::word(AgendaTask::Kind(k));
        return out;
    }();
    const QString a = encoded(first);
    const QString b = encoded(second);
    const QString& word = words[std::size_t(kind)];
    QString uid;
    uid.reserve(word.size() + a.size() + b.size() + 11);
    uid.append(word).append(QLatin1Char('/')).append(a).append(QLatin1Char('/')).append(b).append(u"@nidoteca");
    return uid;
}

// By day, then kind word, then subject: the order of a Result's tasks.
bool before(const AgendaTask& a, const AgendaTask& b)
{
    // The kinds by their words' order, worked out once.
    static const auto rank = [] {
        std::array<int, AgendaKinds::count> out{};
        for (int k = 0; k < AgendaKinds::count; ++k) {
            for (int other = 0; other < AgendaKinds::count; ++other)
                out[k] += AgendaKinds::word(AgendaTask::Kind(other)) < AgendaKinds::word(AgendaTask::Kind(k));
        }
        return out;
    }();
    if (a.date != b.date)
        return a.date < b.date;
    if (a.kind != b.kind)
        return rank[int(a.kind)] < rank[int(b.kind)];
    return a.subject < b.subject;
}

bool ofEggLine(AgendaTask::Kind kind)
{
    return kind == AgendaTask::Kind::Fertilidade || kind == AgendaTask::Kind::Eclosao
           || kind == AgendaTask::Kind::Anilhar || kind == AgendaTask::Kind::Separar;
}

// A postponement's key taken apart: its kind and the two parts it names.
struct UidParts {
    AgendaTask::Kind kind;
    QString first;
    QString second;
};

std::optional<UidParts> partsOf(const QString& uid)
{
    QString body = uid;
    if (!body.endsWith(QLatin1String("@nidoteca")))
        return std::nullopt;
    body.chop(9);
    const QStringList parts = body.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return std::nullopt;
    const auto kind = AgendaKinds::fromWord(parts.at(0));
    if (!kind)
        return std::nullopt;
    return UidParts{*kind, QUrl::fromPercentEncoding(parts.at(1).toLatin1()),
                    QUrl::fromPercentEncoding(parts.at(2).toLatin1())};
}

QString dateText(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy/MM/dd"));
}

// Collects the tasks of one request: the window, the postponements, and the
// dates that are out of range.
class Collector {
public:
    Collector(const Request& r, QHash<QString, QDate> postponed)
        : m_request(r)
        , m_postponed(std::move(postponed))
    {
        m_low = r.from;
        if (r.overdueDays > 0)
            m_low = std::min(m_low, r.today.addDays(-r.overdueDays));
        m_weighFrom = r.today.addDays(-r.weighDays);
    }

    const QDate& low() const { return m_low; }
    const QDate& high() const { return m_request.to; }

    // A stored date, or null when there is none or it is left out.
    QDate date(sqlite3_stmt* s, int column)
    {
        if (sqlite3_column_type(s, column) == SQLITE_NULL)
            return {};
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        const int length = sqlite3_column_bytes(s, column);
        if (length < 10)
            return check(QDate(), length > 0);
        const auto digit = [&](int i) { return text[i] - '0'; };
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
            if (text[i] < '0' || text[i] > '9')
                return check(QDate(), true);
        }
        const QDate d(digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3), digit(5) * 10 + digit(6),
                      digit(8) * 10 + digit(9));
        return check(d, true);
    }

    // Whether a task of that kind and day can be in the result: every task may
    // when some are postponed (its postponement is found by its UID, made later).
    // What cannot is left before its texts are made.
    bool mayShow(AgendaTask::Kind kind, const QDate& scheduled) const
    {
        if (!scheduled.isValid())
            return false;
        return !m_postponed.isEmpty() || passes(kind, scheduled);
    }

    void add(AgendaTask task)
    {
        if (!task.scheduled.isValid())
            return;
        if (m_seen.contains(task.uid))
            return;
        const auto moved = m_postponed.constFind(task.uid);
        task.date = moved != m_postponed.constEnd() && *moved > task.scheduled ? *moved : task.scheduled;
        if (!passes(task.kind, task.date))
            return;
        if (task.isPostponed())
            task.detail += m_postponedText.arg(dateText(task.scheduled));
        // Only a postponed task can be met twice (by the window's reading and by its key).
        if (!m_postponed.isEmpty())
            m_seen.insert(task.uid);
        m_tasks.push_back(std::move(task));
    }

    // Postponed into the window, from a day the window's reading did not reach.
    QStringList postponedIntoWindow() const
    {
        QStringList out;
        for (auto it = m_postponed.cbegin(); it != m_postponed.cend(); ++it) {
            if (*it >= m_low && *it <= m_request.to && !m_seen.contains(it.key()))
                out << it.key();
        }
        return out;
    }

    // A stored date that is not a date, or out of range, is counted for the log.
    bool inRange(const QDate& d) { return check(d, true).isValid(); }

    std::vector<AgendaTask> take()
    {
        if (m_outOfRange > 0)
            qCWarning(lcNidoteca, "agenda: %d date(s) before 1900 or after 2100, or not dates, left out",
                      m_outOfRange);
        std::sort(m_tasks.begin(), m_tasks.end(), before);
        return std::move(m_tasks);
    }

private:
    bool passes(AgendaTask::Kind kind, const QDate& date) const
    {
        if (date > m_request.to || date < m_low)
            return false;
        // Before the period only what is overdue; a weighing only while it is worth doing.
        if (date < m_request.from && date >= m_request.today)
            return false;
        return kind != AgendaTask::Kind::Pesar || date >= m_weighFrom;
    }

    QDate check(const QDate& d, bool present)
    {
        if (d.isValid() && d.year() >= 1900 && d.year() <= 2100)
            return d;
        if (present)
            ++m_outOfRange;
        return {};
    }

    Request m_request;
    QHash<QString, QDate> m_postponed;
    QDate m_low;
    QDate m_weighFrom;
    const QString m_postponedText = tr("; adiada de %1");
    QSet<QString> m_seen;
    std::vector<AgendaTask> m_tasks;
    int m_outOfRange = 0;
};

QString text(sqlite3_stmt* s, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                             sqlite3_column_bytes(s, column));
}

// Null, empty or only blanks, read from the column's bytes.
bool blank(sqlite3_stmt* s, int column)
{
    if (sqlite3_column_type(s, column) == SQLITE_NULL)
        return true;
    if (sqlite3_column_type(s, column) != SQLITE_TEXT)
        return false;
    const unsigned char* t = sqlite3_column_text(s, column);
    for (int i = 0, n = sqlite3_column_bytes(s, column); i < n; ++i) {
        if (!std::isspace(t[i]))
            return false;
    }
    return true;
}


class Reader {
public:
    Reader(const db::ConnectionPtr& c, const Request& r, QHash<QString, QDate> postponed)
        : m_c(c)
        , m_collect(r, std::move(postponed))
    {
        for (const auto& row : c->rows(QStringLiteral("SELECT Nome, [Periodo de incubação], [Dias Verificar Fertilidade], "
                                                      "[Dias Anilhar], [Dias Separar] FROM Especies"))) {
            SpeciesDays d;
            d.name = row.at(0).toString();
            d.incubation = row.at(1).toInt();
            d.candling = row.at(2).isNull() ? -1 : row.at(2).toInt();
            d.ringing = row.at(3).isNull() ? -1 : row.at(3).toInt();
            d.weaning = row.at(4).isNull() ? -1 : row.at(4).toInt();
            m_maxAfterLaying = std::max({m_maxAfterLaying, d.candling, d.incubation});
            m_maxAfterHatching = std::max({m_maxAfterHatching, d.ringing, d.weaning});
            m_species.insert(d.name.toLower(), d);
        }
        for (const WeightAge& w : kWeights)
            m_weightLabels << QCoreApplication::translate("AgendaTasks", w.label);
    }

    Result run()
    {
        eggs(QStringLiteral("(L.Estado IS NULL OR L.Estado = '') AND L.[Data de Eclosão] IS NULL AND "
                            "L.[Data de Postura] >= ? AND L.[Data de Postura] <= ?"),
             // The expected hatching date may lie after candling: the window reaches back far enough for both, and
             // the laying dates of eggs the breeder never closed by a month more.
             {m_collect.low().addDays(-m_maxAfterLaying - 31), m_collect.high()});
        chicks(QStringLiteral("(L.Anilha IS NULL OR L.Anilha = '' OR L.[Data de Separação] IS NULL) AND "
                              "L.[Data de Eclosão] >= ? AND L.[Data de Eclosão] <= ?"),
               {m_collect.low().addDays(-m_maxAfterHatching), m_collect.high()});
        weighings(QStringLiteral("Nascimento >= ? AND Nascimento <= ?"),
                  {m_collect.low().addYears(-1), m_collect.high().addDays(-7)});
        doses();
        postponedFromAfar();
        Result out;
        out.tasks = m_collect.take();
        QStringList names = m_lacking.keys();
        std::sort(names.begin(), names.end());
        for (const QString& n : names)
            out.notes << m_lacking.value(n);
        return out;
    }

    // The tasks of one clutch's egg lines and one bird's card, or nothing when
    // the clutch's species lacks a day: its note may then come or go with the
    // write, which only the whole agenda tells.
    std::optional<std::vector<AgendaTask>> runWritten(const QString& clutch, const QString& bird)
    {
        if (!clutch.isEmpty()) {
            const auto rows = m_c->rows(QStringLiteral("SELECT Espécie FROM Criações WHERE Ninhada = ?"), {clutch});
            if (!rows.empty()) {
                const SpeciesDays* d = species(rows.front().at(0).toString());
                if (!d || d->candling < 0 || d->ringing < 0 || d->weaning < 0)
                    return std::nullopt;
            }
            eggs(QStringLiteral("(L.Estado IS NULL OR L.Estado = '') AND L.[Data de Eclosão] IS NULL AND "
                                "L.Ninhada = ? AND L.[Data de Postura] >= ? AND L.[Data de Postura] <= ?"),
                 {clutch, m_collect.low().addDays(-m_maxAfterLaying - 31), m_collect.high()}, false);
            chicks(QStringLiteral("(L.Anilha IS NULL OR L.Anilha = '' OR L.[Data de Separação] IS NULL) AND "
                                  "L.Ninhada = ? AND L.[Data de Eclosão] >= ? AND L.[Data de Eclosão] <= ?"),
                   {clutch, m_collect.low().addDays(-m_maxAfterHatching), m_collect.high()}, false);
        }
        if (!bird.isEmpty())
            weighings(QStringLiteral("Identificação = ? AND Nascimento >= ? AND Nascimento <= ?"),
                      {bird, m_collect.low().addYears(-1), m_collect.high().addDays(-7)});
        postponedFromAfar();
        if (!m_lacking.isEmpty())
            return std::nullopt;
        return m_collect.take();
    }

private:
    const SpeciesDays* species(const QString& name)
    {
        const auto it = m_species.constFind(name.toLower());
        return it == m_species.constEnd() ? nullptr : &*it;
    }

    // A species that lacks a day its lines need: said once, not per egg.
    void lacks(const QString& name, const SpeciesDays* d)
    {
        if (m_lacking.contains(name.toLower()))
            return;
        QStringList missing;
        if (!d || d->candling < 0)
            missing << tr("verificação de fertilidade");
        if (!d || d->ringing < 0)
            missing << tr("anilhagem");
        if (!d || d->weaning < 0)
            missing << tr("separação");
        m_lacking.insert(name.toLower(),
                         tr("A espécie \"%1\" não tem os dias de %2 (tabela Espécies): as suas ninhadas não têm essas "
                            "tarefas.")
                             .arg(name.isEmpty() ? tr("(sem espécie)") : name, missing.join(QStringLiteral(", "))));
    }

    // The agenda's own index named to the engine, which without figures on the
    // tables would take the states' index (every open egg of every year) and
    // the clutches' table; nothing when the file lacks it (one made before it
    // was added), so the query still runs.
    QString indexedBy(const char* name)
    {
        if (m_indexes.isEmpty()) {
            for (const auto& row : m_c->rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")))
                m_indexes << row.at(0).toString();
            m_indexes << QString(); // read
        }
        const QString index = QString::fromUtf8(name);
        return m_indexes.contains(index) ? QStringLiteral("INDEXED BY [%1]").arg(index) : QString();
    }

    // The species of a row, by the column's bytes: found once per name, not once per row.
    const SpeciesDays* speciesAt(sqlite3_stmt* h, int column, QString& name)
    {
        const QByteArray raw = QByteArray::fromRawData(reinterpret_cast<const char*>(sqlite3_column_text(h, column)),
                                                       sqlite3_column_bytes(h, column));
        auto it = m_byBytes.constFind(raw);
        if (it == m_byBytes.constEnd()) {
            const QString n = QString::fromUtf8(raw);
            it = m_byBytes.insert(QByteArray(raw.constData(), raw.size()), {n, species(n)});
        }
        name = it->name;
        return it->days;
    }

    QString placeText(const QString& species, const QString& cage) const
    {
        return cage.isEmpty() ? species : m_placeText.arg(species, cage);
    }

    // The texts every task of an egg line has.
    void describeLine(AgendaTask& t, sqlite3_stmt* h, int clutch, int egg, int cage)
    {
        t.clutch = text(h, clutch);
        t.egg = sqlite3_column_int(h, egg);
        t.cage = text(h, cage);
        t.subject = m_eggSubject.arg(t.clutch, QString::number(t.egg));
        t.detail = placeText(t.species, t.cage);
    }

    // `hinted`: the window's reading, over every clutch; one clutch's is left to the engine.
    void eggs(const QString& where, const QVariantList& params, bool hinted = true)
    {
        db::Statement s = m_c->prepare(
            QStringLiteral("SELECT L.Ninhada, L.Ovo, L.[Data de Postura], L.[Nascimento Previsto], C.Espécie, "
                           "C.CodGaiola FROM Criações_Lin L %1 JOIN Criações C %2 ON C.Ninhada = L.Ninhada WHERE ")
                .arg(hinted ? indexedBy("idx_Criações_Lin_Agenda_Postura") : QString(),
                     hinted ? indexedBy("idx_Criações_Agenda") : QString()) +
            where);
        s.bindAll(params);
        while (s.next()) {
            sqlite3_stmt* h = s.handle();
            const QDate laid = m_collect.date(h, 2);
            if (!laid.isValid())
                continue;
            QString speciesName;
            const SpeciesDays* d = speciesAt(h, 4, speciesName);
            if (!d || d->candling < 0)
                lacks(speciesName, d);
            const QDate candling = d && d->candling >= 0 ? laid.addDays(d->candling) : QDate();
            const QDate expected = m_collect.date(h, 3);
            const bool candle = m_collect.mayShow(AgendaTask::Kind::Fertilidade, candling);
            const bool hatch = m_collect.mayShow(AgendaTask::Kind::Eclosao, expected);
            if (!candle && !hatch)
                continue;
            AgendaTask t;
            t.species = speciesName;
            describeLine(t, h, 0, 1, 5);
            const QString egg = QString::number(t.egg);
            if (candle) {
                t.kind = AgendaTask::Kind::Fertilidade;
                t.scheduled = candling;
                t.uid = uidOf(t.kind, t.clutch, egg);
                m_collect.add(t);
            }
            if (hatch) {
                t.kind = AgendaTask::Kind::Eclosao;
                t.scheduled = expected;
                t.uid = uidOf(t.kind, t.clutch, egg);
                m_collect.add(t);
            }
        }
    }

    void chicks(const QString& where, const QVariantList& params, bool hinted = true)
    {
        // A chick whose line says it was lost (a state that is not "present") needs nothing more.
        db::Statement s = m_c->prepare(
            QStringLiteral("SELECT L.Ninhada, L.Ovo, L.[Data de Eclosão], L.Anilha, L.[Data de Separação], "
                           "L.Identificação, C.Espécie, C.CodGaiola FROM Criações_Lin L JOIN Criações C %1 ON "
                           "C.Ninhada = L.Ninhada LEFT JOIN Ovo_Estado E ON E.CodEstado = L.Estado WHERE "
                           "COALESCE(E.Presente, 1) <> 0 AND ")
                .arg(hinted ? indexedBy("idx_Criações_Agenda") : QString()) +
            where);
        s.bindAll(params);
        while (s.next()) {
            sqlite3_stmt* h = s.handle();
            const QDate hatched = m_collect.date(h, 2);
            if (!hatched.isValid())
                continue;
            QString speciesName;
            const SpeciesDays* d = speciesAt(h, 6, speciesName);
            const bool ringed = !blank(h, 3);
            const bool separated = sqlite3_column_type(h, 4) != SQLITE_NULL && sqlite3_column_bytes(h, 4) > 0;
            if ((!ringed && (!d || d->ringing < 0)) || (!separated && (!d || d->weaning < 0)))
                lacks(speciesName, d);
            const QDate ringDay = !ringed && d && d->ringing >= 0 ? hatched.addDays(d->ringing) : QDate();
            const QDate weanDay = !separated && d && d->weaning >= 0 ? hatched.addDays(d->weaning) : QDate();
            const bool ring = m_collect.mayShow(AgendaTask::Kind::Anilhar, ringDay);
            const bool wean = m_collect.mayShow(AgendaTask::Kind::Separar, weanDay);
            if (!ring && !wean)
                continue;
            AgendaTask t;
            t.species = speciesName;
            describeLine(t, h, 0, 1, 7);
            t.bird = text(h, 5);
            if (!t.bird.isEmpty())
                t.detail += m_chickText.arg(t.bird);
            const QString egg = QString::number(t.egg);
            if (ring) {
                t.kind = AgendaTask::Kind::Anilhar;
                t.scheduled = ringDay;
                t.uid = uidOf(t.kind, t.clutch, egg);
                m_collect.add(t);
            }
            if (wean) {
                t.kind = AgendaTask::Kind::Separar;
                t.scheduled = weanDay;
                t.uid = uidOf(t.kind, t.clutch, egg);
                m_collect.add(t);
            }
        }
    }

    void weighings(const QString& where, const QVariantList& params)
    {
        QString columns;
        for (const WeightAge& w : kWeights)
            columns += QStringLiteral(", ") + QLatin1String(w.column);
        db::Statement s = m_c->prepare(QStringLiteral("SELECT Identificação, Espécie, Gaiola, Nascimento") + columns +
                                       QStringLiteral(" FROM Passaros WHERE ") + where);
        s.bindAll(params);
        while (s.next()) {
            sqlite3_stmt* h = s.handle();
            const QDate born = m_collect.date(h, 3);
            if (!born.isValid())
                continue;
            AgendaTask t;
            for (std::size_t i = 0; i < kWeights.size(); ++i) {
                const int column = 4 + int(i);
                if (!blank(h, column))
                    continue;
                const WeightAge& w = kWeights[i];
                const QDate day = w.months ? born.addMonths(w.months) : born.addDays(w.days);
                if (!m_collect.mayShow(AgendaTask::Kind::Pesar, day))
                    continue;
                if (t.bird.isEmpty()) {
                    t.kind = AgendaTask::Kind::Pesar;
                    t.bird = text(h, 0);
                    t.species = text(h, 1);
                    t.cage = text(h, 2);
                    t.subject = t.bird;
                }
                AgendaTask one = t;
                one.weightColumn = QLatin1String(w.column);
                one.scheduled = day;
                one.detail = m_weightLabels.at(int(i)) + QStringLiteral("; ") + placeText(t.species, t.cage);
                one.uid = uidOf(one.kind, one.bird, one.weightColumn);
                m_collect.add(one);
            }
        }
    }

    void doses()
    {
        for (const Treatments::Plan& p : Treatments::list(m_c)) {
            if (p.interval <= 0 || p.doses <= 0)
                continue;
            if (!m_collect.inRange(p.first))
                continue;
            QSet<int> given;
            for (const Treatments::GivenDose& g : Treatments::given(m_c, p.id))
                given.insert(g.number);
            AgendaTask t;
            t.kind = AgendaTask::Kind::Tratamento;
            t.plan = p.id;
            t.subject = p.name;
            if (p.cover == Treatments::Cover::Cage)
                t.cage = p.value;
            if (p.cover == Treatments::Cover::Species)
                t.species = p.value;
            QString what = p.product;
            if (!p.dose.isEmpty())
                what += QStringLiteral(", ") + p.dose;
            for (int n = 1; n <= p.doses; ++n) {
                const QDate day = p.doseDate(n);
                if (day > m_collect.high())
                    break;
                if (given.contains(n))
                    continue;
                AgendaTask one = t;
                one.dose = n;
                one.scheduled = day;
                one.detail = tr("%1; dose %2 de %3; %4").arg(what).arg(n).arg(p.doses).arg(Treatments::coverText(p));
                one.uid = uidOf(one.kind, QString::number(p.id), QString::number(n));
                m_collect.add(one);
            }
        }
    }

    // A task postponed into the window from a day before the window's
    // reading: read by its key.
    void postponedFromAfar()
    {
        for (const QString& uid : m_collect.postponedIntoWindow()) {
            const auto parts = partsOf(uid);
            if (!parts || parts->kind == AgendaTask::Kind::Tratamento)
                continue; // a plan's doses are all computed, whatever their day
            const QString& first = parts->first;
            const QString& second = parts->second;
            if (parts->kind == AgendaTask::Kind::Pesar)
                weighings(QStringLiteral("Identificação = ?"), {first});
            else if (parts->kind == AgendaTask::Kind::Fertilidade || parts->kind == AgendaTask::Kind::Eclosao)
                eggs(QStringLiteral("(L.Estado IS NULL OR L.Estado = '') AND L.[Data de Eclosão] IS NULL AND "
                                    "L.Ninhada = ? AND L.Ovo = ?"),
                     {first, second.toInt()});
            else
                chicks(QStringLiteral("(L.Anilha IS NULL OR L.Anilha = '' OR L.[Data de Separação] IS NULL) AND "
                                      "L.Ninhada = ? AND L.Ovo = ?"),
                       {first, second.toInt()});
        }
    }

    struct SpeciesOfRow {
        QString name;
        const SpeciesDays* days;
    };

    db::ConnectionPtr m_c;
    Collector m_collect;
    QHash<QString, SpeciesDays> m_species;
    QHash<QByteArray, SpeciesOfRow> m_byBytes;
    QSet<QString> m_indexes;
    const QString m_eggSubject = tr("%1, ovo %2");
    const QString m_placeText = tr("%1, gaiola %2");
    const QString m_chickText = tr("; cria %1");
    QStringList m_weightLabels;
    QHash<QString, QString> m_lacking;
    int m_maxAfterLaying = 0;
    int m_maxAfterHatching = 0;
};

} // namespace

Result compute(const db::ConnectionPtr& c, const Request& request)
{
    return Reader(c, request, Postponements::all(c)).run();
}

bool update(const db::ConnectionPtr& c, const Request& request, Result& kept, const QString& clutch,
            const QString& bird)
{
    // Only the written records' postponements: another's, read by its key,
    // would come in twice.
    QHash<QString, QDate> postponed = Postponements::all(c);
    for (auto it = postponed.begin(); it != postponed.end();) {
        const auto parts = partsOf(it.key());
        const bool mine = parts
                          && ((ofEggLine(parts->kind) && !clutch.isEmpty() && parts->first == clutch)
                              || (parts->kind == AgendaTask::Kind::Pesar && !bird.isEmpty() && parts->first == bird));
        it = mine ? std::next(it) : postponed.erase(it);
    }
    auto fresh = Reader(c, request, std::move(postponed)).runWritten(clutch, bird);
    if (!fresh)
        return false;
    std::vector<AgendaTask>& tasks = kept.tasks;
    tasks.erase(std::remove_if(tasks.begin(), tasks.end(),
                               [&](const AgendaTask& t) {
                                   return (ofEggLine(t.kind) && !clutch.isEmpty() && t.clutch == clutch)
                                          || (t.kind == AgendaTask::Kind::Pesar && !bird.isEmpty() && t.bird == bird);
                               }),
                tasks.end());
    const auto middle = tasks.insert(tasks.end(), std::make_move_iterator(fresh->begin()),
                                     std::make_move_iterator(fresh->end()));
    std::inplace_merge(tasks.begin(), middle, tasks.end(), before);
    return true;
}

DueCount dueCount(const db::ConnectionPtr& c, const QDate& today, int overdueDays, int weighDays)
{
    Request r;
    r.from = today;
    r.to = today;
    r.today = today;
    r.overdueDays = overdueDays;
    r.weighDays = weighDays;
    DueCount out;
    for (const AgendaTask& t : compute(c, r).tasks) {
        if (t.date < today)
            ++out.overdue;
        else
            ++out.today;
    }
    return out;
}

} // namespace AgendaTasks
