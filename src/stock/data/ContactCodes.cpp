#include "stock/data/ContactCodes.h"

namespace ContactCodes {

QString NextContactCode(const db::ConnectionPtr& connection)
{
    const QVariant largest = connection->scalar(QStringLiteral("SELECT MAX(INT([Cod Contacto]))FROM Contactos"));
    if (largest.isNull())
        return QStringLiteral("1");
    return QString::number(largest.toLongLong() + 1);
}

}
