#include "app/Language.h"

#include "core/data/Log.h"
#include "core/data/SettingsStore.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Language {

namespace {

QString g_current = QStringLiteral("pt");
QTranslator* g_program = nullptr;
// Qt's catalogues, the last installed the first asked.
QList<QTranslator*> g_qt;
QStringList g_logged;
bool g_applied = false;

QLocale localeOf(const QString& code)
{
    if (code == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    if (code == QLatin1String("es"))
        return QLocale(QLocale::Spanish, QLocale::Spain);
    return QLocale(QLocale::Portuguese, QLocale::Portugal);
}

// Each missing file is said once a run, however often the language is applied.
void logMissing(const QString& message)
{
    if (g_logged.contains(message))
        return;
    g_logged << message;
    qCWarning(lcNidoteca, "%s", qUtf8Printable(message));
}

void remove(QTranslator*& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

void installQt(const QString& file)
{
    // Owned by the application too, so that none outlives it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file)) {
        delete translator;
        logMissing(QStringLiteral("no translation of Qt's own texts in %1").arg(file));
        return;
    }
    QCoreApplication::installTranslator(translator);
    g_qt << translator;
}

} // namespace

QStringList accepted()
{
    return {QStringLiteral("pt"), QStringLiteral("en"), QStringLiteral("es")};
}

QString forLocaleName(const QString& name)
{
    // language[_territory][.codeset][@modifier]
    const QString language = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0)
                                 .section(QLatin1Char('_'), 0, 0).toLower();
    if (language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix")
        || language == QLatin1String("pt"))
        return QStringLiteral("pt");
    if (language == QLatin1String("es"))
        return QStringLiteral("es");
    return QStringLiteral("en");
}

QString ofSystem()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return forLocaleName(value);
    }
    return forLocaleName(QString());
}

QString choose(const QString& commandLine)
{
    if (accepted().contains(commandLine))
        return commandLine;
    const QString chosen = SettingsStore::InterfaceLanguage();
    if (accepted().contains(chosen))
        return chosen;
    return ofSystem();
}

void apply(const QString& code)
{
    QString language = accepted().contains(code) ? code : QStringLiteral("pt");
    if (g_applied && language == g_current) {
        // Only the default locale again: the translations are in place.
        QLocale chosen(localeOf(language));
        chosen.setNumberOptions(QLocale::OmitGroupSeparator);
        QLocale::setDefault(chosen);
        return;
    }
    remove(g_program);
    for (QTranslator*& translator : g_qt)
        remove(translator);
    g_qt.clear();
    if (language != QLatin1String("pt")) {
        auto* program = new QTranslator(QCoreApplication::instance());
        if (program->load(QStringLiteral(":/translations/nidoteca_%1.qm").arg(language))) {
            QCoreApplication::installTranslator(program);
            g_program = program;
        } else {
            delete program;
            logMissing(QStringLiteral("no translation nidoteca_%1.qm: the interface stays in Portuguese").arg(language));
            language = QStringLiteral("pt");
        }
    }
    const QLocale locale = localeOf(language);
    // Qt's own buttons and dialogs. Debian ships them by module (qtbase_es);
    // Portuguese as Brazil's catalogue, with Portugal's words laid over it:
    // the older whole catalogue of Portugal, then the program's own few.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QStringList system = language == QLatin1String("pt")
                                   ? QStringList{QStringLiteral("qtbase_pt_BR"), QStringLiteral("qt_pt_PT")}
                                   : QStringList{QStringLiteral("qtbase_") + language};
    for (const QString& name : system)
        installQt(folder + QLatin1Char('/') + name + QStringLiteral(".qm"));
    if (language == QLatin1String("pt"))
        installQt(QStringLiteral(":/translations/qtbase_pt.qm"));
    QLocale chosen(locale);
    chosen.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(chosen);
    g_current = language;
    g_applied = true;
}

QString current()
{
    return g_current;
}

} // namespace Language
