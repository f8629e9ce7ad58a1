#include "core/data/NewDatabase.h"

#include "core/data/DatabaseFiles.h"
#include "core/data/DbError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sqlite3.h>

NewDatabase::NewDatabase(const QString& path, const QString& password)
    : m_path(path), m_password(password)
{
    if (password.isEmpty())
        throw db::Error(QStringLiteral("Não é possível criar a base de dados \"%1\" sem palavra-passe: a definição "
                                       "DatabasePassword está vazia, e a base de dados ficaria por cifrar.")
                            .arg(path),
                        SQLITE_MISUSE);
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        throw db::Error(QStringLiteral("O ficheiro \"%1\" já existe.").arg(path), SQLITE_CANTOPEN);
    m_temporary = QStringLiteral("%1.parcial-%2").arg(path).arg(QRandomGenerator::global()->generate() & 0xffffff, 6, 16,
                                                                QLatin1Char('0'));
    try {
        m_connection = db::Connection::open(db::ConnectionInfo{m_temporary, password, false}, db::Connection::Mode::Create);
    } catch (...) {
        discard();
        throw;
    }
}

NewDatabase::~NewDatabase()
{
    if (!m_temporary.isEmpty())
        discard();
}

void NewDatabase::discard()
{
    m_connection.reset();
    for (const QString& file : DatabaseFiles::of(m_temporary))
        QFile::remove(file);
    m_temporary.clear();
}

db::ConnectionPtr NewDatabase::finish()
{
    if (m_temporary.isEmpty() || !m_connection)
        throw db::Error(QStringLiteral("A base de dados \"%1\" já foi concluída.").arg(m_path), SQLITE_MISUSE);
    try {
        // Everything into the one file: a lone file is the whole database.
        m_connection->scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        if (m_connection.use_count() != 1)
            throw db::Error(QStringLiteral("A base de dados \"%1\" ainda está a ser usada.").arg(m_path), SQLITE_BUSY);
        m_connection.reset();
        if (QFileInfo(m_temporary + QStringLiteral("-wal")).exists())
            throw db::Error(QStringLiteral("Não foi possível concluir a base de dados \"%1\".").arg(m_path), SQLITE_IOERR);
        // Never over a file that appeared meanwhile.
        QFile file(m_temporary);
        if (!file.rename(m_path))
            throw db::Error(QStringLiteral("Não foi possível pôr a base de dados no lugar de \"%1\": %2")
                                .arg(m_path, QFileInfo::exists(m_path) ? QStringLiteral("o ficheiro já existe")
                                                                       : file.errorString()),
                            SQLITE_CANTOPEN);
    } catch (...) {
        discard();
        throw;
    }
    m_temporary.clear();
    DatabaseFiles::syncFolder(QFileInfo(m_path).absolutePath());
    return db::Connection::open(db::ConnectionInfo{m_path, m_password, false});
}
