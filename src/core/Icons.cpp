#include "core/Icons.h"

namespace Icons {

QIcon get(const QString& name)
{
    return QIcon::fromTheme(name, QIcon(QStringLiteral(":/icons/%1.png").arg(name)));
}

} // namespace Icons
