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
QTranslator* g_qt = nullptr;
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
    remove(g_qt);
    if (language != QLatin1String("pt")) {
        auto* program = new QTranslator;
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
    // Qt's own buttons and dialogs: Debian splits them by module (qtbase_es),
    // Portugal's Portuguese only comes whole (qt_pt_PT).
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* qt = new QTranslator;
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)
        || qt->load(locale, QStringLiteral("qt"), QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(qt);
        g_qt = qt;
    } else {
        delete qt;
        if (language != QLatin1String("en"))
            logMissing(QStringLiteral("no translation of Qt's own texts for %1 in %2").arg(locale.name(), folder));
    }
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
