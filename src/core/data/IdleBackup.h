#pragma once

#include "core/data/Connection.h"
#include "core/data/ConnectionInfo.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

// The backup the program leaves when it closes, written ahead while it is
// idle, so that the close does not wait for a copy of a large database. Some
// seconds after the last write a copy is made in the background, under a
// temporary name in the Backups folder. At the close, when nothing was written
// since that copy began, it is renamed into place; when something was, it is
// dropped and the backup made then, as it always was. A write while the copy
// is under way stops it.
//
// "Written" counts this process's writes and every other connection's
// commits (the engine's data version, as a connection of our own sees it), so
// a copy made ahead is never placed when another program wrote meanwhile.
class IdleBackup : public QObject {
    Q_OBJECT

public:
    // `idleSeconds` 0: nothing is copied ahead.
    IdleBackup(const db::ConnectionInfo& source, int idleSeconds, QObject* parent = nullptr);
    ~IdleBackup() override;

    // The backup at the close, with the oldest beyond `keep` removed: the copy
    // made ahead when it holds every write, else a new one. Returns the file
    // written; throws db::Error.
    QString finish(int keep);

Q_SIGNALS:
    // A copy made ahead is complete and holds every write so far.
    void copiedAhead();

private:
    // What has been written, as far as can be told: this process's writes,
    // and the engine's count of other connections' commits.
    struct Writes {
        qint64 here = 0;
        qint64 version = 0;
        bool operator==(const Writes&) const = default;
    };
    struct Copy;
    Writes writes();
    void poll();
    void start(const Writes& writes);
    void drop();

    db::ConnectionInfo m_source;
    int m_idleMs;
    QTimer m_timer;
    QElapsedTimer m_quiet;
    db::ConnectionPtr m_watch; // kept open: its data version counts the commits of every other connection
    Writes m_seen;             // the writes counted at the last look
    Writes m_copied;           // the writes a copy already holds (or the start's)
    std::unique_ptr<Copy> m_copy;
};
