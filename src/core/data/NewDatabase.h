#pragma once

#include "core/data/Connection.h"

#include <memory>

class QLockFile;

// A database file being made. It is written under a temporary name beside its
// place ("<name>.parcial-<six hex digits>") and renamed into place only when
// complete, so an interrupted create never leaves a file that looks like a
// database. Dropped unfinished, the temporary file goes with it; killed, the
// process leaves it behind, and the next one that makes a file of that name
// (or removeLeftovers) removes it. Every file it makes is its owner's only
// (mode 0600).
class NewDatabase {
public:
    enum class Journal {
        // Written in the engine's write-ahead log, as any database.
        Logged,
        // For a copy made in one go (a backup): no journal and no waiting for
        // the disk on each write; the file is written to the disk once, before
        // it is renamed into place. An interrupted copy is only a temporary file.
        None,
    };

    // Throws db::Error when the file already exists, when the password is
    // empty (a database is never written unencrypted) or the folder refuses.
    NewDatabase(const QString& path, const QString& password, Journal journal = Journal::Logged);
    ~NewDatabase();
    NewDatabase(const NewDatabase&) = delete;
    NewDatabase& operator=(const NewDatabase&) = delete;

    // The connection to fill, on the temporary file.
    const db::ConnectionPtr& connection() const { return m_connection; }

    // The file's final place.
    QString path() const { return m_path; }

    // Writes everything into the temporary file and onto the disk, and closes
    // it: what remains is only the rename. Throws db::Error (and removes the
    // temporary file) when it cannot.
    void complete();
    // Completes it and puts it in its place. Throws db::Error (and removes the
    // temporary file) when it cannot.
    void place();
    // Puts it in its place and opens it there.
    db::ConnectionPtr finish();

    // Removes what interrupted makes left in `folder`: the temporary files
    // ("<name>.parcial-…" with the engine's files of them) that no running
    // process is still writing. With `name`, only those of that file name.
    // Answers the files removed.
    static QStringList removeLeftovers(const QString& folder, const QString& name = {});

private:
    void discard();

    QString m_path;
    QString m_password;
    QString m_temporary;
    Journal m_journal;
    // Held while the temporary file is written: what tells it from a leftover.
    std::unique_ptr<QLockFile> m_lock;
    db::ConnectionPtr m_connection;
};
