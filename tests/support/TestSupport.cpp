#include "TestSupport.h"

#include "app/RequestHandlers.h"
#include "core/Notice.h"
#include "core/data/AppPaths.h"
#include "core/data/Clock.h"
#include "core/data/DbConnection.h"
#include "core/data/RegionalFormats.h"
#include "core/data/RegistryFunctions.h"
#include "core/data/Schema.h"
#include "core/data/SettingsStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QDir>
#include <QDirIterator>
#include <QProcess>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

namespace {

// Every case of a test program starts from the same new database, or the same
// demo aviary: each is made once per program and copied for every case, which
// gives the case the file it would have made itself without the schema script,
// the demo's writes and the engine's key derivation each time. A demo depends
// on the day it is made for.
void copyOfNewDatabase(const QString& path, const QString& password, const std::optional<DemoData::Options>& demo)
{
    static QTemporaryDir folder;
    static QHash<QString, QString> made; // what was made -> its file
    QString what = password;
    if (demo)
        what += QStringLiteral("|demo %1 %2 %3 %4")
                    .arg(demo->birds)
                    .arg(demo->seasons)
                    .arg(demo->seed)
                    .arg(Clock::today().toString(Qt::ISODate));
    QString file = made.value(what);
    if (file.isEmpty()) {
        file = folder.filePath(QString::number(made.size()) + QStringLiteral(".db"));
        {
            auto c = Schema::createDatabase(file, password);
            if (demo)
                DemoData::populate(c, *demo);
        } // the last connection to close leaves the whole database in the file
        made.insert(what, file);
    }
    QVERIFY(QFile::copy(file, path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
}

} // namespace

AppFixture::AppFixture()
    : AppFixture(Options{})
{
}

AppFixture::AppFixture(const Options& o)
{
    m_hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    QDir(m_dir.path()).mkpath(QStringLiteral("app/Listagens"));
    QDir(m_dir.path()).mkpath(QStringLiteral("app/HELP"));
    QDir(m_dir.path()).mkpath(QStringLiteral("app/Imagens"));
    qputenv("XDG_CONFIG_HOME", configFolder().toUtf8());
    AppPaths::setOverride(folder(), o.executableName);
    RegistryFunctions::SetRegistryRoot(QStringLiteral("Software\\") + o.executableName);
    ControlPanel_Functions::SetRegionalFormats();
    if (o.createDatabase)
        copyOfNewDatabase(databasePath(), SettingsStore::DatabasePassword(), o.demo);
    if (o.openConnection)
        DbConnection::Open(db::ConnectionInfo{databasePath(), SettingsStore::DatabasePassword(), false});
    // Screens open one another through requests, with or without a main window.
    RequestHandlers::install();
}

AppFixture::~AppFixture()
{
    DbConnection::Close();
    AppPaths::clearOverride();
    if (m_hadConfig)
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QString AppFixture::root() const
{
    return m_dir.path();
}

QString AppFixture::folder() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("app"));
}

QString AppFixture::configFolder() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("config"));
}

QString AppFixture::databasePath() const
{
    return AppPaths::databasePath();
}

db::ConnectionPtr AppFixture::db() const
{
    return DbConnection::get();
}

db::ConnectionPtr AppFixture::openSecond() const
{
    return db::Connection::open(db::ConnectionInfo{databasePath(), SettingsStore::DatabasePassword(), false});
}

MessageRecorder::MessageRecorder()
{
    Dialogs::setMessageResponder([this](const Dialogs::MessageRequest& r) {
        messages.append(r);
        if (m_runEvents)
            QCoreApplication::processEvents();
        if (!m_answers.empty()) {
            const auto a = m_answers.front();
            m_answers.pop_front();
            return a;
        }
        if (r.buttons & QMessageBox::Ok)
            return QMessageBox::Ok;
        if (r.buttons & QMessageBox::Yes)
            return QMessageBox::Yes;
        return QMessageBox::NoButton;
    });
}

MessageRecorder::~MessageRecorder()
{
    Dialogs::setMessageResponder(nullptr);
}

NoticeRecorder::NoticeRecorder()
{
    Notice::install([this](const QString& text) { notices << text; });
}

NoticeRecorder::~NoticeRecorder()
{
    Notice::install({});
}

void MessageRecorder::answerNext(QMessageBox::StandardButton button)
{
    m_answers.push_back(button);
}

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

QString MessageRecorder::lastText() const
{
    return messages.isEmpty() ? QString() : messages.constLast().text;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ProgramLetsGo::ProgramLetsGo()
    : m_info(DbConnection::info())
{
    DbConnection::Close();
}

ProgramLetsGo::~ProgramLetsGo()
{
    DbConnection::Open(m_info);
}

AdminRun runAdminWhileProgramLetsGo(const QStringList& args)
{
    const ProgramLetsGo aside;
    return runAdmin(args);
}

AdminRun runAdmin(const QStringList& args, const passwd* asUser, const QProcessEnvironment& extra)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(extra);
    p.setProcessEnvironment(env);
    if (asUser) {
        const uid_t uid = asUser->pw_uid;
        const gid_t gid = asUser->pw_gid;
        p.setChildProcessModifier([uid, gid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(99);
        });
    }
    p.start(QStringLiteral(NIDOTECA_ADMIN), args);
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

const passwd* unprivilegedUser()
{
    return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
}

bool rootWithoutUser()
{
    return ::geteuid() == 0 && !::getpwnam("nobody");
}

void handOver(const QString& folder, const QString& top, const passwd* user)
{
    if (!user)
        return;
    const auto give = [user](const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        ::lchown(name.constData(), user->pw_uid, user->pw_gid);
    };
    give(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        give(it.next());
    const QString last = QDir::cleanPath(top);
    for (QString p = QFileInfo(folder).absolutePath(); p.startsWith(last); p = QFileInfo(p).absolutePath()) {
        struct stat st {};
        if (::stat(QFile::encodeName(p).constData(), &st) == 0)
            ::chmod(QFile::encodeName(p).constData(), (st.st_mode & 07777) | S_IXOTH);
        if (p == last)
            break;
    }
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

} // namespace TestSupport
