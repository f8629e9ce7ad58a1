#include "core/data/IdleBackup.h"

#include "core/data/Backups.h"
#include "core/data/Connection.h"
#include "core/data/DbError.h"
#include "core/data/Log.h"
#include "core/data/NewDatabase.h"

#include <atomic>
#include <thread>

// A copy under way or made, and what it holds.
struct IdleBackup::Copy {
    Writes changes;
    std::atomic_bool stop{false};
    std::atomic_bool done{false};
    std::unique_ptr<NewDatabase> made; // set by the thread, read once it is done
    QString error;
    std::thread thread;

    ~Copy()
    {
        stop = true;
        if (thread.joinable())
            thread.join();
    }
};

IdleBackup::IdleBackup(const db::ConnectionInfo& source, int idleSeconds, QObject* parent)
    : QObject(parent)
    , m_source(source)
    , m_idleMs(idleSeconds * 1000)
{
    m_source.readOnly = true;
    m_quiet.start();
    if (m_idleMs <= 0)
        return;
    try {
        m_watch = db::Connection::open(m_source);
    } catch (const db::Error& e) {
        // Without it another program's writes would go unseen: the close copies, as it always did.
        qCWarning(lcNidoteca, "backup ahead of the close not made: the database's writes cannot be watched: %s",
                  qUtf8Printable(e.description()));
        return;
    }
    m_seen = writes();
    m_copied = m_seen;
    m_timer.setInterval(std::min(1000, m_idleMs));
    connect(&m_timer, &QTimer::timeout, this, &IdleBackup::poll);
    m_timer.start();
}

IdleBackup::~IdleBackup() = default;

IdleBackup::Writes IdleBackup::writes()
{
    Writes w;
    w.here = db::Connection::changesMade();
    if (m_watch) {
        try {
            w.version = m_watch->scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
        } catch (const db::Error& e) {
            // Other programs' writes can no longer be seen: nothing made ahead is trusted.
            qCWarning(lcNidoteca, "database's data version not read: %s", qUtf8Printable(e.description()));
            m_watch.reset();
            m_timer.stop();
        }
    }
    return w;
}

void IdleBackup::poll()
{
    const Writes now = writes();
    if (now != m_seen) {
        m_seen = now;
        m_quiet.restart();
        // What is being copied is no longer the last word.
        if (m_copy && m_copy->changes != now)
            drop();
        return;
    }
    if (m_copy) {
        if (m_copy->done && !m_copy->made && !m_copy->error.isEmpty()) {
            qCWarning(lcNidoteca, "backup ahead of the close not made: %s", qUtf8Printable(m_copy->error));
            m_copied = m_copy->changes; // not tried again until the next write
            drop();
        } else if (m_copy->done && m_copy->made && m_copied != m_copy->changes) {
            m_copied = m_copy->changes;
            Q_EMIT copiedAhead();
        }
        return;
    }
    if (now != m_copied && m_quiet.elapsed() >= m_idleMs)
        start(now);
}

void IdleBackup::start(const Writes& changes)
{
    auto copy = std::make_unique<Copy>();
    copy->changes = changes;
    Copy* c = copy.get();
    const db::ConnectionInfo source = m_source;
    c->thread = std::thread([c, source] {
        try {
            c->made = Backups::draft(source, QDateTime::currentDateTime(), &c->stop);
        } catch (const db::Error& e) {
            c->error = e.description();
        }
        c->done = true;
    });
    m_copy = std::move(copy);
}

void IdleBackup::drop()
{
    // Joins the thread, then removes the temporary file.
    m_copy.reset();
}

QString IdleBackup::finish(int keep)
{
    m_timer.stop();
    const Writes now = writes();
    if (m_copy && m_watch && m_copy->changes == now) {
        if (m_copy->thread.joinable())
            m_copy->thread.join(); // under way and still current: worth its end
        if (m_copy->made) {
            try {
                const QString file = Backups::place(*m_copy->made, m_source.path, keep);
                m_copy.reset();
                return file;
            } catch (const db::Error& e) {
                // Its name taken meanwhile, say: the backup is made anew.
                qCWarning(lcNidoteca, "backup made ahead not put in place: %s", qUtf8Printable(e.description()));
            }
        }
    }
    drop();
    return Backups::make(m_source, keep);
}
