#pragma once

#include <QString>

// The application folder is the executable's folder; the database, the report
// templates, the help pages and the bird photographs live there.
namespace AppPaths {
QString folder();
// The executable's file name without folder ("nidoteca").
QString executableName();
// folder/executableName.db
QString databasePath();
QString reportsFolder(); // folder/Listagens
QString helpFolder();    // folder/HELP
QString imagesFolder();  // folder/Imagens

// Tests stand in for a different executable folder or name.
void setOverride(const QString& folder, const QString& executableName);
void clearOverride();
}
