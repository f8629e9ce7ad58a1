#pragma once

#include "core/data/Connection.h"
#include "core/data/DemoData.h"
#include "core/Dialogs.h"

#include <QList>
#include <QLocale>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <optional>

struct passwd;

namespace TestSupport {

// A private world for a test: the settings store (XDG_CONFIG_HOME) and an
// application folder in a temporary directory, a fresh database with the
// schema and reference rows (or a demo aviary), the regional formats applied,
// the shared connection open and the screens' request handlers installed.
class AppFixture {
public:
    struct Options {
        bool openConnection = true;
        bool createDatabase = true;
        std::optional<DemoData::Options> demo;
        QString executableName = QStringLiteral("nidoteca");
    };
    AppFixture();
    explicit AppFixture(const Options& options);
    ~AppFixture();

    QString root() const;         // the temporary folder that holds everything below
    QString folder() const;       // the application folder
    QString configFolder() const; // what XDG_CONFIG_HOME points at
    QString databasePath() const;
    db::ConnectionPtr db() const; // the shared connection
    // A separate connection on the same database, for checking what was written.
    db::ConnectionPtr openSecond() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldConfig;
    bool m_hadConfig = false;
};

// Answers message boxes in place of a person and remembers what they said.
// Without a queued answer, a box is answered Ok, or Yes for a question.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();

    void answerNext(QMessageBox::StandardButton button);
    // Runs what is pending (timers, posted events) before answering, as the
    // box's own event loop does when a person answers it.
    void runEventsWhileShown(bool run) { m_runEvents = run; }
    QList<Dialogs::MessageRequest> messages;
    QStringList texts() const;
    QString lastText() const;
    void clear() { messages.clear(); }

private:
    std::deque<QMessageBox::StandardButton> m_answers;
    bool m_runEvents = false;
};

// What the screens confirmed in passing (Notice), for a test without the main
// window whose status bar shows them.
class NoticeRecorder {
public:
    NoticeRecorder();
    ~NoticeRecorder();
    QStringList notices;
};

// What a run of nidoteca-admin said.
struct AdminRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs nidoteca-admin with the test's environment (the fixture's
// XDG_CONFIG_HOME) and `extra` on top. With `asUser` it runs as that user: the
// child drops root's privileges, so that file modes count.
AdminRun runAdmin(const QStringList& args, const passwd* asUser = nullptr,
                  const QProcessEnvironment& extra = QProcessEnvironment());

// A file of the bytes given in the folder; its path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);
// A file's bytes, or none when it cannot be read.
QByteArray readFile(const QString& path);

// The tool writes a database only while the program does not hold it: the
// shared connection lets go of the database while this lives and takes it again after.
class ProgramLetsGo {
public:
    ProgramLetsGo();
    ~ProgramLetsGo();
    ProgramLetsGo(const ProgramLetsGo&) = delete;
    ProgramLetsGo& operator=(const ProgramLetsGo&) = delete;

private:
    db::ConnectionInfo m_info;
};

// runAdmin while the program lets go of the database.
AdminRun runAdminWhileProgramLetsGo(const QStringList& args);

// Root reads and writes any file whatever its mode, and may write where a
// user never could: a test of what file modes allow, or of what the tool must
// never write, runs the tool as "nobody" when it is root. Null when the test
// is not root (its own user is bound by the modes) or there is no "nobody"
// (rootWithoutUser() tells).
const passwd* unprivilegedUser();
bool rootWithoutUser();

// Gives `user` the folder and everything in it, and lets it through the
// folders from there up to `top` (the test's temporary folder), which keep
// their owner; nothing above `top` changes. Nothing when `user` is null.
void handOver(const QString& folder, const QString& top, const passwd* user);

// A digest of the file's bytes (empty when it cannot be read): tests compare
// it before and after to show that nothing was written.
QByteArray bytesOf(const QString& path);

// The interface's language for the life of the object, set the way start-up
// sets it (the default locale).
class InterfaceLanguage {
public:
    InterfaceLanguage(QLocale::Language language, QLocale::Territory territory)
    {
        QLocale::setDefault(QLocale(language, territory));
    }
    ~InterfaceLanguage() { QLocale::setDefault(m_before); }
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

private:
    QLocale m_before;
};

} // namespace TestSupport
