#pragma once

class frmMDI;

// Application start.
namespace Inicio {

// Splash, install path, regional formats, database, data source, main window.
// No step stops the start.
void Main();

// The steps, each usable on its own.
void RegisterInstallPath();
void OpenDatabase();
void EnsureDataSource();

frmMDI* MainWindow();

}
