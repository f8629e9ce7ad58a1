#include "genetics/data/Parentage.h"

#include "core/data/Statement.h"
#include "genetics/data/ParentageIndex.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <deque>
#include <sqlite3.h>
#include <string_view>
#include <utility>

namespace {

// A bird's row in the stock, then in the archive, so that the stock's
// spelling is the one kept.
const QString kKeptQuery =
    QStringLiteral("SELECT 0, Identificação FROM Passaros WHERE Identificação = ?1 "
                   "UNION ALL SELECT 1, Identificação FROM Arquivo_Passaros WHERE Identificação = ?1");

// Resets a statement however its reading ends: one left stepped holds the
// database's read transaction for as long as its owner lives.
class Resetting {
public:
    explicit Resetting(db::Statement& statement) : m_statement(statement) {}
    ~Resetting() { m_statement.reset(); }
    Resetting(const Resetting&) = delete;
    Resetting& operator=(const Resetting&) = delete;

private:
    db::Statement& m_statement;
};

bool isBlank(std::string_view s)
{
    for (const char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    return true;
}

std::string_view textOf(sqlite3_stmt* s, int column)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return p ? std::string_view(p, size_t(sqlite3_column_bytes(s, column))) : std::string_view();
}

QString quotedName(const std::string& name)
{
    return QStringLiteral("\"%1\"").arg(QString::fromStdString(name));
}

} // namespace

// Collects birds and links as the readers meet them, then settles what the
// register contradicts and orders the birds.
class Parentage::Builder {
public:
    // The bird of that name, added when new. Blank names are nobody.
    int bird(std::string_view name)
    {
        if (isBlank(name))
            return Unknown;
        const int id = int(m_p.m_names.size());
        const int found = m_p.m_index.insert(name, id, m_p.nameOf());
        if (found != id)
            return found;
        m_p.m_names.emplace_back(name);
        m_p.m_where.push_back(Where::Register);
        m_link.push_back(Unknown);
        return id;
    }

    // A bird of the stock or the archive; the stock is read first, so its
    // spelling is the one kept.
    void kept(std::string_view name, Where where)
    {
        const int b = bird(name);
        if (b == Unknown || m_p.m_where[b] != Where::Register)
            return;
        if (m_p.m_names[b] != name)
            m_p.m_names[b] = std::string(name);
        m_p.m_where[b] = where;
        m_p.m_kept.push_back(b);
    }

    void link(std::string_view child, std::string_view clutch, std::string_view father, std::string_view mother)
    {
        const int c = bird(child);
        if (c != Unknown)
            link(c, clutch, bird(father), bird(mother));
    }

    void link(int child, std::string_view clutch, int father, int mother)
    {
        if (m_link[child] != Unknown) {
            Link& known = m_links[m_link[child]];
            // Two egg lines of one clutch agree on the parents.
            const QString other = QString::fromUtf8(clutch.data(), qsizetype(clutch.size()));
            if (clutch != known.clutch && !known.others.contains(other))
                known.others << other;
            return;
        }
        m_link[child] = int(m_links.size());
        m_links.push_back({std::string(clutch), father, mother, {}});
    }

    int size() const { return m_p.size(); }
    QString identification(int bird) const { return m_p.identification(bird); }

    // The father and mother the bird's egg lines give, or Unknown for both
    // when it has none or they lie in more than one clutch.
    std::pair<int, int> parentsOf(int child) const
    {
        if (m_link[child] == Unknown)
            return {Unknown, Unknown};
        const Link& l = m_links[m_link[child]];
        return l.others.isEmpty() ? std::pair{l.father, l.mother} : std::pair{Unknown, Unknown};
    }

    void reserve(size_t birds)
    {
        m_p.m_names.reserve(birds);
        m_p.m_where.reserve(birds);
        m_link.reserve(birds);
        m_p.m_index.reserve(birds);
    }

    Parentage finish();

private:
    struct Link {
        std::string clutch;
        int father, mother;
        QStringList others;   // further clutches claiming the same bird
    };

    void settleDuplicates();
    void settleLoops();

public:
    // Ranks and generations from the order.
    static void number(Parentage& p);

private:

    Parentage m_p;
    std::vector<int> m_link;   // bird -> its egg line's link, or Unknown
    std::vector<Link> m_links;
};

void Parentage::Builder::settleDuplicates()
{
    const int n = m_p.size();
    m_p.m_father.assign(n, Unknown);
    m_p.m_mother.assign(n, Unknown);
    QStringList problems;
    for (int b = 0; b < n; ++b) {
        if (m_link[b] == Unknown)
            continue;
        const Link& l = m_links[m_link[b]];
        if (l.others.isEmpty()) {
            m_p.m_father[b] = l.father;
            m_p.m_mother[b] = l.mother;
            continue;
        }
        QStringList clutches = l.others;
        clutches << QString::fromStdString(l.clutch);
        clutches.sort();
        problems << QCoreApplication::translate("Builder", "A identificação %1 está em ovos de mais do que uma ninhada (%2): os pais desta "
                                   "ave são dados como desconhecidos.")
                        .arg(quotedName(m_p.m_names[b]), clutches.join(QStringLiteral(", ")));
    }
    problems.sort();
    m_p.m_problems << problems;
}

// Strongly connected components (Tarjan, without recursion: a long line of
// descent would overflow the stack). A component of more than one bird, or a
// bird that is its own parent, is a loop: its inner links become unknown.
// Components come out ancestors first, which is the order the figures need.
void Parentage::Builder::settleLoops()
{
    const int n = m_p.size();
    std::vector<int> index(n, -1), low(n, 0);
    std::vector<char> onStack(n, 0);
    std::vector<int> stack;
    struct Frame {
        int bird;
        int next;   // 0 father, 1 mother, 2 done
    };
    std::vector<Frame> calls;
    int counter = 0;
    m_p.m_order.clear();
    m_p.m_order.reserve(n);
    QList<QStringList> loops;
    const auto parent = [this](int b, int which) { return which == 0 ? m_p.m_father[b] : m_p.m_mother[b]; };

    for (int root = 0; root < n; ++root) {
        if (index[root] != -1)
            continue;
        calls.push_back({root, 0});
        index[root] = low[root] = counter++;
        stack.push_back(root);
        onStack[root] = 1;
        while (!calls.empty()) {
            Frame& f = calls.back();
            if (f.next < 2) {
                const int p = parent(f.bird, f.next++);
                if (p == Unknown)
                    continue;
                if (index[p] == -1) {
                    index[p] = low[p] = counter++;
                    stack.push_back(p);
                    onStack[p] = 1;
                    calls.push_back({p, 0});
                } else if (onStack[p]) {
                    low[f.bird] = std::min(low[f.bird], index[p]);
                }
                continue;
            }
            const int b = f.bird;
            calls.pop_back();
            if (!calls.empty())
                low[calls.back().bird] = std::min(low[calls.back().bird], low[b]);
            if (low[b] != index[b])
                continue;
            const size_t first = std::find(stack.rbegin(), stack.rend(), b).base() - stack.begin() - 1;
            const bool selfLoop = m_p.m_father[b] == b || m_p.m_mother[b] == b;
            const bool loop = stack.size() - first > 1 || selfLoop;
            QSet<int> members;
            if (loop)
                for (size_t i = first; i < stack.size(); ++i)
                    members.insert(stack[i]);
            for (size_t i = first; i < stack.size(); ++i) {
                const int member = stack[i];
                onStack[member] = 0;
                m_p.m_order.push_back(member);
                if (!loop)
                    continue;
                if (members.contains(m_p.m_father[member]))
                    m_p.m_father[member] = Unknown;
                if (members.contains(m_p.m_mother[member]))
                    m_p.m_mother[member] = Unknown;
            }
            if (loop) {
                QStringList names;
                for (size_t i = first; i < stack.size(); ++i)
                    names << quotedName(m_p.m_names[stack[i]]);
                names.sort();
                loops << names;
            }
            stack.resize(first);
        }
    }

    std::sort(loops.begin(), loops.end());
    for (const QStringList& names : loops) {
        if (names.size() == 1) {
            m_p.m_problems << QCoreApplication::translate("Builder", "A ave %1 está registada como antepassada de si própria: essa ligação é "
                                             "dada como desconhecida.")
                                  .arg(names.first());
        } else {
            m_p.m_problems << QCoreApplication::translate("Builder", "Ciclo na genealogia: as aves %1 estão registadas como antepassadas "
                                             "umas das outras; as ligações entre elas são dadas como desconhecidas.")
                                  .arg(names.join(QStringLiteral(", ")));
        }
    }
}

void Parentage::Builder::number(Parentage& p)
{
    const int n = p.size();
    p.m_rank.assign(n, 0);
    p.m_generation.assign(n, 0);
    p.m_maxGeneration = 0;
    for (int i = 0; i < n; ++i) {
        const int b = p.m_order[i];
        p.m_rank[b] = i;
        int g = 0;
        if (p.m_father[b] != Unknown)
            g = p.m_generation[p.m_father[b]] + 1;
        if (p.m_mother[b] != Unknown)
            g = std::max(g, p.m_generation[p.m_mother[b]] + 1);
        p.m_generation[b] = g;
        p.m_maxGeneration = std::max(p.m_maxGeneration, g);
    }
}

Parentage Parentage::Builder::finish()
{
    settleDuplicates();
    settleLoops();
    number(m_p);
    m_link.clear();
    m_links.clear();
    return std::move(m_p);
}

QString Parentage::AllLinksQuery()
{
    // Read from the index alone; "> ''" leaves out the eggs without an identification.
    return QStringLiteral("SELECT Identificação, Ninhada FROM Criações_Lin WHERE Identificação COLLATE NOCASE > ''");
}

QString Parentage::AllClutchesQuery()
{
    return QStringLiteral("SELECT Ninhada, Macho, [Fêmea] FROM Criações");
}

QString Parentage::AncestryQuery()
{
    // One row per egg line: the bird's own, then those of every parent named,
    // case-blind through the egg lines' index. UNION drops a row already met,
    // so a loop or an ancestor met twice is read once. Blank names are nobody
    // and not followed. The parents of a bird with egg lines in two clutches
    // are followed too: asking the index about every row met, for the rare
    // register that contradicts itself, cost more than the rest of the read;
    // the reader sets aside what was read only through such a bird.
    return QStringLiteral(
        "WITH RECURSIVE Linha(Identificação, Ninhada, Macho, Fêmea) AS ("
        " SELECT L.Identificação, L.Ninhada, C.Macho, C.[Fêmea]"
        " FROM Criações_Lin AS L LEFT JOIN Criações AS C ON C.Ninhada = L.Ninhada"
        " WHERE L.Identificação = ?1 COLLATE NOCASE"
        " UNION"
        " SELECT L.Identificação, L.Ninhada, C.Macho, C.[Fêmea]"
        " FROM Linha"
        " JOIN (SELECT 0 AS Lado UNION ALL SELECT 1) AS Pais"
        " JOIN Criações_Lin AS L"
        "  ON L.Identificação = (CASE Pais.Lado WHEN 0 THEN Linha.Macho ELSE Linha.[Fêmea] END) COLLATE NOCASE"
        " LEFT JOIN Criações AS C ON C.Ninhada = L.Ninhada"
        " WHERE trim(CASE Pais.Lado WHEN 0 THEN Linha.Macho ELSE Linha.[Fêmea] END, ' ' || char(9, 10, 13)) <> ''"
        ") SELECT Identificação, Ninhada, Macho, [Fêmea] FROM Linha");
}

Parentage Parentage::readAll(const db::ConnectionPtr& connection)
{
    Builder b;
    const qint64 birds = connection->scalar(QStringLiteral("SELECT (SELECT count(*) FROM Passaros) + "
                                                           "(SELECT count(*) FROM Arquivo_Passaros)"))
                             .toLongLong();
    // Parents known only to the register are few beside the birds kept.
    b.reserve(size_t(birds) + size_t(birds) / 8 + 1024);
    for (const auto& [table, where] : {std::pair{QStringLiteral("Passaros"), Where::Stock},
                                       std::pair{QStringLiteral("Arquivo_Passaros"), Where::Archive}}) {
        db::Statement s = connection->prepare(
            QStringLiteral("SELECT Identificação FROM %1 WHERE Identificação > '' ORDER BY Identificação").arg(table));
        while (s.next())
            b.kept(textOf(s.handle(), 0), where);
    }
    // The egg lines and the clutches are each read in one pass and joined
    // here: a join in the engine would fetch a clutch page for every egg line.
    struct EggLine {
        int child;
        int clutch;
    };
    std::vector<EggLine> eggLines;
    std::vector<std::string> clutchNames;
    ParentageIndex clutchOf(ParentageIndex::Case::Exact);
    const auto clutchName = [&clutchNames](int c) { return std::string_view(clutchNames[size_t(c)]); };
    {
        db::Statement s = connection->prepare(AllLinksQuery());
        while (s.next()) {
            const int child = b.bird(textOf(s.handle(), 0));
            if (child == Unknown)
                continue;
            const std::string_view clutch = textOf(s.handle(), 1);
            const int at = clutchOf.insert(clutch, int(clutchNames.size()), clutchName);
            if (at == int(clutchNames.size()))
                clutchNames.emplace_back(clutch);
            eggLines.push_back({child, at});
        }
    }
    // A clutch missing from the register leaves its chicks without parents.
    std::vector<std::pair<int, int>> parents(clutchNames.size(), {Unknown, Unknown});
    {
        db::Statement s = connection->prepare(AllClutchesQuery());
        while (s.next()) {
            sqlite3_stmt* h = s.handle();
            const int at = clutchOf.find(textOf(h, 0), clutchName);
            if (at >= 0)
                parents[size_t(at)] = {b.bird(textOf(h, 1)), b.bird(textOf(h, 2))};
        }
    }
    for (const EggLine& e : eggLines)
        b.link(e.child, clutchNames[e.clutch], parents[e.clutch].first, parents[e.clutch].second);
    return b.finish();
}

Parentage Parentage::readAncestry(const db::ConnectionPtr& connection, const QStringList& identifications)
{
    return AncestryReader(connection, AncestryReader::StockAndArchive::Read).read(identifications);
}

Parentage::AncestryReader::AncestryReader(const db::ConnectionPtr& connection, StockAndArchive tables)
    : m_ancestry(connection->prepare(AncestryQuery()))
{
    if (tables == StockAndArchive::Read)
        m_kept.emplace(connection->prepare(kKeptQuery));
}

namespace {

struct EggLineRow {
    std::string child, clutch, father, mother;
};

// Which of the rows read for one bird belong to its ancestry: those of the
// bird, and of every parent named by a row kept, except that the parents of
// a bird whose egg lines lie in two clutches are unknown and not followed.
// Empty when no bird read is in two clutches, and every row is kept.
std::vector<char> ancestryRows(const std::vector<EggLineRow>& rows, std::string_view seed)
{
    std::vector<std::string_view> names;   // each child once, as first read
    std::vector<int> nameOfRow(rows.size());
    std::vector<char> twoClutches;
    std::vector<size_t> firstRow;
    ParentageIndex byName(ParentageIndex::Case::Folded);
    const auto nameOf = [&names](int n) { return names[size_t(n)]; };
    bool contradicted = false;
    for (size_t r = 0; r < rows.size(); ++r) {
        const int n = byName.insert(rows[r].child, int(names.size()), nameOf);
        if (n == int(names.size())) {
            names.push_back(rows[r].child);
            twoClutches.push_back(0);
            firstRow.push_back(r);
        } else if (rows[firstRow[size_t(n)]].clutch != rows[r].clutch) {
            twoClutches[size_t(n)] = 1;
            contradicted = true;
        }
        nameOfRow[r] = n;
    }
    if (!contradicted)
        return {};
    std::vector<std::vector<size_t>> rowsOf(names.size());
    for (size_t r = 0; r < rows.size(); ++r)
        rowsOf[size_t(nameOfRow[r])].push_back(r);
    std::vector<char> keep(rows.size(), 0), met(names.size(), 0);
    std::vector<int> queue;
    const auto meet = [&](std::string_view name) {
        const int n = byName.find(name, nameOf);
        if (n >= 0 && !met[size_t(n)]) {
            met[size_t(n)] = 1;
            queue.push_back(n);
        }
    };
    meet(seed);
    while (!queue.empty()) {
        const int n = queue.back();
        queue.pop_back();
        for (const size_t r : rowsOf[size_t(n)]) {
            keep[r] = 1;
            if (!twoClutches[size_t(n)]) {
                meet(rows[r].father);
                meet(rows[r].mother);
            }
        }
    }
    return keep;
}

} // namespace

Parentage Parentage::AncestryReader::read(const QStringList& identifications)
{
    Builder b;
    // The birds whose ancestry has been read whole: a bird named among an
    // earlier one's ancestors needs no statement of its own.
    std::vector<char> done;
    std::vector<int> children;
    std::vector<EggLineRow> rows;
    for (const QString& id : identifications) {
        const std::string name = id.toStdString();
        const int seed = b.bird(name);
        if (seed == Unknown || (seed < int(done.size()) && done[seed]))
            continue;
        children.clear();
        rows.clear();
        {
            const Resetting after(m_ancestry);
            m_ancestry.bind(1, id);
            while (m_ancestry.next()) {
                sqlite3_stmt* h = m_ancestry.handle();
                rows.push_back({std::string(textOf(h, 0)), std::string(textOf(h, 1)), std::string(textOf(h, 2)),
                                std::string(textOf(h, 3))});
            }
        }
        const std::vector<char> keep = ancestryRows(rows, name);
        for (size_t r = 0; r < rows.size(); ++r) {
            if (!keep.empty() && !keep[r])
                continue;
            const int child = b.bird(rows[r].child);
            if (child == Unknown)
                continue;
            b.link(child, rows[r].clutch, b.bird(rows[r].father), b.bird(rows[r].mother));
            children.push_back(child);
        }
        done.resize(size_t(b.size()), 0);
        done[seed] = 1;
        // Every egg line of a bird met is read, and the parents they agree on are followed.
        for (const int child : children) {
            done[child] = 1;
            const auto [father, mother] = b.parentsOf(child);
            for (const int parent : {father, mother})
                if (parent != Unknown)
                    done[parent] = 1;
        }
    }
    if (m_kept) {
        const int birds = b.size();
        for (int bird = 0; bird < birds; ++bird) {
            const Resetting after(*m_kept);
            m_kept->bind(1, b.identification(bird));
            while (m_kept->next())
                b.kept(textOf(m_kept->handle(), 1),
                       sqlite3_column_int(m_kept->handle(), 0) == 0 ? Where::Stock : Where::Archive);
        }
    }
    return b.finish();
}

int Parentage::find(const QString& identification) const
{
    return m_index.find(identification.toStdString(), nameOf());
}

QString Parentage::identification(int bird) const
{
    return QString::fromStdString(m_names[bird]);
}

Parentage::Within Parentage::within(int male, int female, int generations) const
{
    // Breadth first, so each bird is met at its shortest distance from the chicks.
    QHash<int, int> distance;
    std::deque<int> queue;
    for (const int parent : {male, female}) {
        if (parent != Unknown && !distance.contains(parent)) {
            distance.insert(parent, 1);
            queue.push_back(parent);
        }
    }
    while (!queue.empty()) {
        const int b = queue.front();
        queue.pop_front();
        const int d = distance.value(b);
        if (d >= generations)
            continue;
        for (const int p : {m_father[b], m_mother[b]}) {
            if (p != Unknown && !distance.contains(p)) {
                distance.insert(p, d + 1);
                queue.push_back(p);
            }
        }
    }
    std::vector<int> birds(distance.keyBegin(), distance.keyEnd());
    std::sort(birds.begin(), birds.end(), [this](int a, int b) { return m_rank[a] < m_rank[b]; });

    Within w;
    Builder b;
    b.reserve(birds.size());
    QHash<int, int> local;
    for (const int g : birds) {
        const int l = b.bird(m_names[g]);
        local.insert(g, l);
        w.global.push_back(g);
        if (m_where[g] != Where::Register)
            b.kept(m_names[g], m_where[g]);
    }
    Parentage& p = w.pedigree = b.finish();
    for (const int g : birds) {
        const int l = local.value(g);
        if (distance.value(g) < generations) {
            p.m_father[l] = m_father[g] == Unknown ? Unknown : local.value(m_father[g]);
            p.m_mother[l] = m_mother[g] == Unknown ? Unknown : local.value(m_mother[g]);
        }
    }
    // Sorted by rank, the birds are already parents first.
    p.m_order.resize(birds.size());
    for (size_t i = 0; i < birds.size(); ++i)
        p.m_order[i] = int(i);
    Builder::number(p);
    w.male = male == Unknown ? Unknown : local.value(male);
    w.female = female == Unknown ? Unknown : local.value(female);
    return w;
}
