#include "core/data/UnitOfWork.h"

#include "core/data/DbError.h"

#include <QCoreApplication>

#include <atomic>

namespace db {

UnitOfWork::UnitOfWork(const ConnectionPtr& connection)
    : m_connection(connection)
{
    static std::atomic<int> counter{0};
    m_name = QStringLiteral("uow_%1").arg(++counter);
    m_connection->execute(QStringLiteral("SAVEPOINT %1").arg(m_name));
}

UnitOfWork::~UnitOfWork()
{
    if (m_open) {
        try {
            rollback();
        } catch (const Error&) {
            // The engine may already have rolled back on its own (a failed COMMIT, a full disk).
        }
    }
}

void UnitOfWork::commit()
{
    if (!m_open)
        throw Error(QCoreApplication::translate("UnitOfWork", "A unidade de trabalho já terminou."));
    m_connection->execute(QStringLiteral("RELEASE SAVEPOINT %1").arg(m_name));
    m_open = false;
}

void UnitOfWork::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    m_connection->execute(QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(m_name));
    m_connection->execute(QStringLiteral("RELEASE SAVEPOINT %1").arg(m_name));
}

} // namespace db
