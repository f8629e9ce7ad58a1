#pragma once

#include <QLoggingCategory>

// The program's own log: failures a user is not shown, with the database's description.
Q_DECLARE_LOGGING_CATEGORY(lcNidoteca)
