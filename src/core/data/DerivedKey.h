#pragma once

#include <QByteArray>
#include <QString>

namespace db {

// The engine stretches a password into a file's key with 64 000 rounds of
// PBKDF2 at every open, which costs more than the rest of the open together;
// the program opens the same file many times (the shared connection, record
// sets and reports of their own, the idle backup, a check after a write). The
// key depends only on the password and the file's salt, its first 16 bytes,
// so it is worked out once per pair in a run and handed to the engine raw.
class DerivedKey {
public:
    // The key as sqlite3_key takes it raw ("x'…'"), or empty when the file has
    // no salt to read (missing, or shorter than a salt): then the engine is
    // given the password and derives the key itself.
    static QByteArray forFile(const QString& path, const QByteArray& password);
    // Starts working out the file's key on a thread of its own, so that the
    // program's start does other work meanwhile; forFile then waits for it
    // instead of working it out again. Nothing when the file has no salt yet.
    static void prepare(const QString& path, const QByteArray& password);
};

} // namespace db
