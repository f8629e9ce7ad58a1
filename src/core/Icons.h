#pragma once

#include <QIcon>

// Tool-bar pictures come from the desktop's icon theme, by their freedesktop
// names ("document-save", "edit-delete", "document-print"), so that the
// program looks like the rest of the desktop. Where the theme has no such
// icon, a small picture bundled with the program (resources/icons/NAME.png)
// stands in.
namespace Icons {

QIcon get(const QString& name);

}
