#pragma once

#include "core/data/Connection.h"
#include "exchange/data/SheetReader.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <vector>

// Birds taken into the stock from a spreadsheet. The file's columns are
// matched to the stock's fields by their headings; every row is checked
// before anything is written, and the birds go in as one unit of work.
namespace exchange {

struct RefusedRow {
    int line = 0;             // as a spreadsheet numbers it (the heading row is 1)
    size_t row = 0;           // its place in the sheet's rows
    QString identification;
    QStringList reasons;
};

struct ImportCheck {
    // The stock's field each of the file's columns fills; empty: not imported.
    QStringList mapping;
    // What is wrong with the file as a whole (no identification column, a
    // field filled by two columns); nothing is imported while there is any.
    QStringList problems;
    int rowsRead = 0;
    // The accepted birds: the fields written and, per bird, their values.
    QStringList fields;
    std::vector<QVariantList> birds;
    std::vector<int> birdLines;
    std::vector<RefusedRow> refused;
    // Species and breeds the import creates (only when asked to).
    QStringList newSpecies;
    std::vector<std::pair<QString, QString>> newBreeds;

    // The check was stopped before its end: what it holds is not the whole file.
    bool cancelled = false;

    // Whether the birds can be written: a whole check, no problem, no refused row, one bird at least.
    bool canImport() const { return !cancelled && problems.isEmpty() && refused.empty() && !birds.empty(); }
};

class BirdImport {
public:
    // Reads what the checks compare with: the birds of the stock and the
    // archive, the species and breeds, and the code tables.
    explicit BirdImport(const db::ConnectionPtr& connection);

    // The stock's fields a column can fill, in the table's order.
    const QStringList& fields() const { return m_fieldNames; }
    // The field each heading names (case, accents, blanks and punctuation ignored), or empty.
    QStringList matchHeadings(const QStringList& headings) const;

    // Checks every row of the sheet, with the columns filling the fields the
    // mapping gives (one entry per heading; empty: the column is left out).
    // With createMissing, unknown species and breeds are to be created.
    // goOn, when given, is told now and then how many rows are checked; the
    // check stops (cancelled) when it answers false. It reads only what the
    // constructor read, so it may run on a thread of its own.
    ImportCheck check(const Sheet& sheet, const QStringList& mapping, bool createMissing,
                      const std::function<bool(size_t)>& goOn = {}) const;

    // Writes the checked birds (and the species and breeds to create) in one
    // unit of work: all of them or, when anything fails, none. Returns the
    // number of birds written; throws db::Error with the database's description.
    int write(const ImportCheck& checked) const;

private:
    struct FieldInfo {
        QString name;
        db::DeclaredType type;
        int lookup = -1; // a code table: the code or the name is accepted
    };
    struct Lookup {
        QString field;
        QHash<QString, QString> codes; // normalized code or name -> code
        // Matched as written, then without regard to case, never more
        // loosely: cages "A-1" and "A1" are two cages.
        bool exact = false;
        std::vector<std::pair<QString, QString>> entries; // code, name
    };

    bool convert(const FieldInfo& field, const QVariant& cell, QVariant& value, QString& reason) const;

    db::ConnectionPtr m_connection;
    std::vector<FieldInfo> m_fields;
    QStringList m_fieldNames;
    std::vector<Lookup> m_lookups;
    QSet<QString> m_stock;    // folded identifications
    QSet<QString> m_archive;
    QHash<QString, QString> m_species;             // folded name -> the name as stored
    QHash<QString, QHash<QString, QString>> m_breeds; // folded species -> folded breed -> breed
};

} // namespace exchange
