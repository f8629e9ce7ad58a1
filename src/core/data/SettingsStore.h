#pragma once

#include <QString>

// Where Nidoteca keeps what a Windows program keeps in the registry and in
// ODBC.INI. Everything lives under $XDG_CONFIG_HOME/Nidoteca (~/.config/Nidoteca):
//   registry.ini   the application key: install path, column widths, chart colours
//   datasources.ini the data source entries the report templates use
//   nidoteca.conf  the database password, readable by its owner only
namespace SettingsStore {
QString folder();
QString registryFile();
QString dataSourcesFile();
QString configFile();
// Makes sure the folder exists; false when it cannot be created.
bool ensureFolder();

constexpr const char* DefaultDatabasePassword = "tarwe4817";
// The database password setting; the default when nothing is stored. The
// default is written to the config file on first use (mode 0600).
QString DatabasePassword();
bool setDatabasePassword(const QString& password);

// How many automatic backups are kept ("[Backups] Keep" in nidoteca.conf).
constexpr int DefaultBackupsToKeep = 10;
int BackupsToKeep();

// How many seconds a report's query may run ("[Reports] Timeout" in
// nidoteca.conf); a minute when not set, or set to less than a second.
constexpr int DefaultReportTimeout = 60;
int ReportTimeout();
// After how many seconds without a write the program copies the database
// ahead of its close ("[Backups] IdleSeconds"; 0: only at the close).
constexpr int DefaultBackupIdleSeconds = 5;
int BackupIdleSeconds();

// The interface's language the breeder chose ("[Interface] Language": pt, en
// or es); empty for the system's (Automático). Read at start-up only.
QString InterfaceLanguage();
bool setInterfaceLanguage(const QString& code);

// How many MiB of the database's pages each connection keeps in memory,
// deciphered ("[Database] PageCacheMiB", 1..4096); pages read again come from
// there, not from the file through the cipher. Not set (or out of range): an
// eighth of the file, at least DefaultPageCacheMiB and at most
// LargestDefaultPageCacheMiB, so that a large aviary's reads stay in memory too.
constexpr int DefaultPageCacheMiB = 32;
constexpr int LargestDefaultPageCacheMiB = 256;
int PageCacheMiB(qint64 databaseBytes);
}
