#pragma once

#include <functional>

class QWidget;

// Menu Arquivo, "Importar base de dados…": copies a database the breeder
// names (a portable folder's, a backup) in place of the one in use, after the
// usual checks (password, integrity, every table). The chosen file is only
// read: never moved or deleted. The database it replaces is kept in Backups.
namespace DatabaseImport {
// `closeScreens` closes every window on the database first (false: one
// refused, and nothing is done); `reopened` is told once the database in use
// has been opened again, whatever the outcome.
void run(QWidget* owner, const std::function<bool()>& closeScreens, const std::function<void()>& reopened);
}
