#pragma once

#include "core/data/Connection.h"
#include "core/data/Statement.h"
#include "stock/data/CAve.h"

#include <QString>

// The father and mother of a bird as the breeding register knows them: the
// bird's egg line gives its clutch, the clutch names the parent, and the parent
// is looked for in the stock first, then in the archive. The two queries are
// prepared once (the record card does it when it loads) and reused for every
// bird of a pedigree.
class ParentLookup {
public:
    // Prepares both queries on the connection; throws db::Error when the
    // database refuses them.
    explicit ParentLookup(const db::ConnectionPtr& connection);

    // A blank identification, no egg line, a parent in neither table or a
    // failing query all give the missing bird (the failure is logged).
    CAve FindFather(const QString& identificacao);
    CAve FindMother(const QString& identificacao);

    static QString FatherQuery();
    static QString MotherQuery();

private:
    CAve find(db::Statement& query, const QString& identificacao);

    db::Statement m_father;
    db::Statement m_mother;
};
