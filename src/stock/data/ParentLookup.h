#pragma once

#include "core/data/Connection.h"
#include "core/data/Statement.h"
#include "genetics/data/Parentage.h"
#include "stock/data/CAve.h"

#include <QString>

#include <optional>

// The father and mother of a bird as the breeding register knows them, by the
// one definition of parentage the inbreeding figures use too (Parentage): the
// bird's egg line gives its clutch, the clutch names the parent. The parent is
// then looked for in the stock first, then in the archive, for its
// identification and ring as they are stored there.
//
// The bird's whole ancestry is read once (Prepare, or the first lookup of a
// bird not yet read) and the lookups of a pedigree are answered from it: a
// loop anywhere above the bird is found, so the pedigree never shows a link
// the figures treat as unknown. The statements are prepared once per lookup
// object (the ancestry's at its first read), so a card keeps its own.
class ParentLookup {
public:
    // Prepares the bird-table query on the connection; throws db::Error
    // when the database refuses it.
    explicit ParentLookup(const db::ConnectionPtr& connection);

    // Reads the bird's ancestry afresh (what the register says now). A
    // failure is logged and leaves every lookup missing.
    void Prepare(const QString& identificacao);

    // A blank identification, no egg line, a parent in neither table or a
    // failing read all give the missing bird (the failure is logged).
    CAve FindFather(const QString& identificacao);
    CAve FindMother(const QString& identificacao);

    // Holds one read of the register open while it lives: the lookups made
    // meanwhile see the same records, and the engine takes its read lock
    // once rather than for every statement. Nothing is written through it.
    // When the database refuses it, each lookup reads on its own.
    class Reading {
    public:
        explicit Reading(ParentLookup& lookup);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        ParentLookup& m_lookup;
        bool m_open = false;
    };

private:
    CAve find(const QString& identificacao, bool father);
    CAve kept(const QString& identificacao);

    db::ConnectionPtr m_connection;
    db::Statement m_kept;
    db::Statement m_beginReading, m_endReading;
    std::optional<Parentage::AncestryReader> m_reader;
    std::optional<Parentage> m_parentage;
};
