#pragma once

#include <QString>
#include <stdexcept>

struct sqlite3;

namespace db {

// The engine's description of the last failure on a connection ("out of
// memory" without one); a full disk is said in words, since the engine calls
// most writes it refuses "disk I/O error".
QString engineMessage(sqlite3* handle);

// A failure reported by the database engine (or by the data layer on its behalf).
// description() carries the engine's own text, ready to show to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& description, int code = 0, const QString& sql = {});

    const QString& description() const { return m_description; }
    int code() const { return m_code; }
    const QString& sql() const { return m_sql; }

private:
    QString m_description;
    int m_code;
    QString m_sql;
};

} // namespace db
