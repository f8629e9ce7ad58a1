#pragma once

#include "core/data/ConnectionInfo.h"
#include "core/data/Statement.h"

#include <QVariantList>
#include <memory>
#include <vector>

struct sqlite3;

namespace db {

// One open database file. Opened with the password as the encryption key and
// checked before use; every connection has the Jet-style SQL functions and
// the collations (NOCASE, the rule of identity; PT, the order of names).
class Connection : public std::enable_shared_from_this<Connection> {
    struct Private {};

public:
    enum class Mode { Open, Create };

    // Throws db::Error with the engine's description when the file is missing,
    // is not a database, or the password is wrong.
    static std::shared_ptr<Connection> open(const ConnectionInfo& info, Mode mode = Mode::Open);

    Connection(Private, const ConnectionInfo& info);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const ConnectionInfo& info() const { return m_info; }
    sqlite3* handle() const { return m_db; }
    QString lastError() const;

    Statement prepare(const QString& sql);
    // Runs a statement without a result; returns the number of rows changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // The first column of the first row, or a null value when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    std::vector<QVariantList> rows(const QString& sql, const QVariantList& params = {});
    // Several statements without parameters (schema scripts).
    void executeScript(const QString& sql);
    qint64 lastInsertRowId() const;
    bool inTransaction() const;

    // Rows changed through every connection that may write, since the process
    // started: what decides whether a run leaves something worth a backup.
    static qint64 changesMade();
    // Those of changesMade() made through this connection.
    qint64 ownChanges() const;

private:
    void openFile(Mode mode);

    ConnectionInfo m_info;
    sqlite3* m_db = nullptr;
};

using ConnectionPtr = std::shared_ptr<Connection>;

} // namespace db
