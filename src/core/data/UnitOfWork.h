#pragma once

#include "core/data/Connection.h"

#include <QString>

namespace db {

// Several writes that take effect together or not at all. Nested units become
// savepoints of the outer one. Anything not committed is rolled back when the
// unit goes out of scope.
class UnitOfWork {
public:
    explicit UnitOfWork(const ConnectionPtr& connection);
    ~UnitOfWork();
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    void commit();
    void rollback();
    bool isOpen() const { return m_open; }

private:
    ConnectionPtr m_connection;
    QString m_name;
    bool m_open = true;
};

} // namespace db
