#pragma once

#include "core/data/Connection.h"

// A database file being made. It is written under a temporary name beside its
// place and renamed into place only when complete, so an interrupted create
// never leaves a file that looks like a database. Dropped unfinished, the
// temporary file goes with it.
class NewDatabase {
public:
    // Throws db::Error when the file already exists, when the password is
    // empty (a database is never written unencrypted) or the folder refuses.
    NewDatabase(const QString& path, const QString& password);
    ~NewDatabase();
    NewDatabase(const NewDatabase&) = delete;
    NewDatabase& operator=(const NewDatabase&) = delete;

    // The connection to fill, on the temporary file.
    const db::ConnectionPtr& connection() const { return m_connection; }
    QString temporaryPath() const { return m_temporary; }

    // Writes everything into the file, puts it in its place and opens it there.
    // Throws db::Error (and removes the temporary file) when it cannot.
    db::ConnectionPtr finish();

private:
    void discard();

    QString m_path;
    QString m_password;
    QString m_temporary;
    db::ConnectionPtr m_connection;
};
