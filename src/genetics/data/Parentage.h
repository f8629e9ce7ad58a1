#pragma once

#include "core/data/Connection.h"
#include "core/data/Statement.h"
#include "genetics/data/ParentageIndex.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Who descends from whom, as the breeding register records it. A bird's
// parents are the male and the female of the clutch of its egg line (the egg
// line whose identification is the bird's). Every bird a clutch or an egg line
// names is one individual, whether or not it is in the stock or the archive;
// identifications are told apart by the rule of identity (db::identity), as
// the database's own indexes do.
//
// Damaged records never make a bird its own ancestor here:
// - an identification whose egg lines lie in more than one clutch has unknown
//   parents (the register contradicts itself);
// - the links between the birds of a loop (a bird recorded as its own
//   ancestor, directly or through others) are unknown.
// Both are described in problems(), naming the birds.
//
// Birds are numbered 0..size()-1; order() lists them with parents before
// children, which is what every figure of the inbreeding computation walks.
class Parentage {
public:
    static constexpr int Unknown = -1;

    // The whole register, with every bird of the stock and the archive.
    static Parentage readAll(const db::ConnectionPtr& connection);
    // The named birds (those the register or the bird tables know) and all
    // their ancestors, each bird's ancestry read in one statement from the
    // indexes: what one bird's or one pair's figures need, without reading
    // the whole register. Every link it holds is the one readAll() gives,
    // loops included (a loop through an ancestor lies wholly among the
    // ancestors). The ancestors of a bird whose egg lines lie in two clutches
    // are not part of it: its parents are unknown.
    static Parentage readAncestry(const db::ConnectionPtr& connection, const QStringList& identifications);

    // Reads ancestries as readAncestry() does, again and again with the same
    // prepared statements (a pedigree for each record card, say).
    // StockAndArchive::Skip leaves the stock and the archive unread: every bird is
    // then as the register names it (isKept() false, keptBirds() empty), for
    // a caller that looks up the few birds it shows itself.
    class AncestryReader;

    // The statements that read the links. A bird's parents are the male and
    // the female of the clutch its egg line names: every egg line with an
    // identification and its clutch, then every clutch with its male and
    // female (joined by the reader); or, from the egg lines of one
    // identification, those of its ancestors, each with its clutch's male and
    // female.
    static QString AllLinksQuery();
    static QString AllClutchesQuery();
    static QString AncestryQuery();

    int size() const { return int(m_names.size()); }
    // The bird with this identification (any letter case), or Unknown.
    int find(const QString& identification) const;
    // As the stock writes it, else as the archive does, else as the register first names it.
    QString identification(int bird) const;
    int father(int bird) const { return m_father[bird]; }
    int mother(int bird) const { return m_mother[bird]; }
    // In the stock or in the archive (not only named by the register).
    bool isKept(int bird) const { return m_where[bird] != Where::Register; }
    // The birds of the stock, then those of the archive that are not also in
    // the stock, each in the order of its identifications.
    const std::vector<int>& keptBirds() const { return m_kept; }

    // Parents before children.
    const std::vector<int>& order() const { return m_order; }
    // 0 for a bird without known parents, else one more than its older parent's.
    int generation(int bird) const { return m_generation[bird]; }
    int generations() const { return m_maxGeneration + 1; }

    // What the register got wrong, one sentence per fault, for the user.
    const QStringList& problems() const { return m_problems; }

    // The ancestors of a prospective pair within the given number of
    // generations of its chicks (the parents are the first generation), with
    // the links among them: the pedigree the planner's depth limit looks at.
    // A bird is kept at its shortest distance from the chicks; the parents of
    // one at the last generation are unknown. global maps each bird of the
    // result back to this one.
    struct Within;
    Within within(int male, int female, int generations) const;

private:
    enum class Where : unsigned char { Stock, Archive, Register };
    class Builder;
    friend class Builder;

    std::vector<std::string> m_names;   // UTF-8, as written
    std::vector<int> m_father, m_mother;
    std::vector<Where> m_where;
    std::vector<int> m_kept;
    std::vector<int> m_order;
    std::vector<int> m_generation;
    std::vector<int> m_rank;            // position in m_order
    int m_maxGeneration = 0;
    QStringList m_problems;
    // The birds by identification, in any letter case.
    ParentageIndex m_index{ParentageIndex::Case::Folded};
    auto nameOf() const
    {
        return [this](int bird) { return std::string_view(m_names[size_t(bird)]); };
    }
};

class Parentage::AncestryReader {
public:
    enum class StockAndArchive { Read, Skip };

    // Prepares the statements; throws db::Error when the database refuses them.
    AncestryReader(const db::ConnectionPtr& connection, StockAndArchive tables);

    // Throws db::Error when a read fails.
    Parentage read(const QStringList& identifications);

private:
    db::Statement m_ancestry;
    std::optional<db::Statement> m_kept;
};

struct Parentage::Within {
    Parentage pedigree;
    std::vector<int> global;
    int male = Unknown;
    int female = Unknown;
};
