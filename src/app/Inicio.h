#pragma once

#include <QStringList>

#include <optional>


// Application start.
namespace Inicio {

// Before the application object exists: a command line that only asks for
// --help or --version is answered without a display.
void ChooseDisplay(int argc, char* argv[]);

// Reads the command line (without the program's name: options and a database
// file), then splash, install path, regional formats, database, data source,
// main window. No step stops the start. Returns the exit code when the command
// line was answered (help, version, a mistake) and nothing was started.
std::optional<int> Main(const QStringList& arguments = {});

// After the main window has gone: when the run wrote to the database, a
// backup of it into the Backups folder (the oldest beyond the setting removed).
void End();

// The steps, each usable on its own.
void RegisterInstallPath();
// Installed, on the first start: the data folder and its database.
void PrepareDataFolder();
void OpenDatabase();
void EnsureDataSource();

}
