#pragma once

class frmMDI;

// Application start.
namespace Inicio {

// Splash, install path, regional formats, database, data source, main window.
// No step stops the start.
void Main();

// After the main window has gone: when the run wrote to the database, a
// backup of it into the Backups folder (the oldest beyond the setting removed).
void End();

// The steps, each usable on its own.
void RegisterInstallPath();
void OpenDatabase();
void EnsureDataSource();

frmMDI* MainWindow();

}
