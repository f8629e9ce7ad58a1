#pragma once

#include <QString>
#include <QStringList>

// Where the program finds and keeps its files. Two ways to run:
// - portable: the executable's folder holds "<program>.db", or can be written
//   and holds "Listagens/"; everything lives in that folder (the build tree);
// - installed: otherwise; the database, "Imagens/" and "Backups/" live in
//   $XDG_DATA_HOME/Nidoteca, the report templates and the manual are read from
//   <prefix>/share/nidoteca, and a template of the same name in
//   $XDG_DATA_HOME/Nidoteca/Listagens takes precedence.
// The manual and the templates have English and Spanish versions in "en/" and
// "es/" beside the Portuguese ones; the interface's language (QLocale()) picks
// them, file by file, the Portuguese file standing in for a missing one.
// Every path of these folders is built here and nowhere else.
class AppPaths {
public:
    enum class Mode { Portable, Installed };

    // Decides for a program in `executableFolder` called `programName` (the
    // administration tool "nidoteca-admin" serves the program "nidoteca").
    // `database`, when given, is used instead of the folder's own.
    AppPaths(const QString& executableFolder, const QString& programName, const QString& database = {});

    Mode mode() const { return m_mode; }
    // Why this mode, in the breeder's words.
    QString reason() const { return m_reason; }
    QString executableFolder() const { return m_executableFolder; }
    QString programName() const { return m_programName; }
    // Where the database, the photographs and the backups live.
    QString dataFolder() const { return m_dataFolder; }
    QString database() const { return m_database; }
    // The folder's own database, even in a run on one named on the command line.
    QString ownDatabase() const { return m_ownDatabase; }
    QString images() const;
    QString help() const;
    // A page of the manual in the interface's language, else the Portuguese page.
    QString helpFile(const QString& page) const;
    // The folders searched for a template, first match wins.
    QStringList templateFolders() const;
    QString templateFile(const QString& name) const;
    // The folder for the backups of a database: "Backups" beside it.
    static QString backupsOf(const QString& databasePath);
    // The subfolder of the interface's language, "en" or "es"; empty for
    // Portuguese, which is also what any other language gets.
    static QString languageFolder();

    // The folders of this process.
    static const AppPaths& current();
    static QString folder() { return current().executableFolder(); }
    static QString executableName() { return current().programName(); }
    static QString databasePath() { return current().database(); }
    static QString helpFolder() { return current().help(); }
    static QString imagesFolder() { return current().images(); }
    static QString templatePath(const QString& name) { return current().templateFile(name); }

    // A database named on the command line, used instead of the folder's own.
    static void useDatabase(const QString& file);
    // Tests stand in for a different executable folder or name.
    static void setOverride(const QString& folder, const QString& executableName);
    static void clearOverride();

    // Installed: makes the data folder, readable by its owner only. Throws db::Error.
    void ensureDataFolder() const;
    // Installed, on a start with the folder's own database: the data folder
    // and, when there is none yet, the database with its tables and reference
    // rows (owner only). Returns true when it made the database. Throws db::Error.
    bool prepareDataFolder(const QString& password) const;

private:
    Mode m_mode = Mode::Portable;
    QString m_reason;
    QString m_executableFolder;
    QString m_programName;
    QString m_dataFolder;
    QString m_sharedFolder;
    QString m_database;
    QString m_ownDatabase;
    bool m_databaseGiven = false;
};
