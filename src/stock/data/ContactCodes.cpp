#include "stock/data/ContactCodes.h"

namespace ContactCodes {

QString NextContactCode(const db::ConnectionPtr& connection)
{
    // Only codes of a sane size count: one like "1e308" or beyond the whole
    // numbers the engine holds would give a next code that wraps round or does
    // not fit the column's ten characters.
    const QVariant largest = connection->scalar(
        QStringLiteral("SELECT MAX(INT([Cod Contacto])) FROM Contactos WHERE INT([Cod Contacto]) BETWEEN 0 AND ?"),
        {LargestCounted});
    if (largest.isNull())
        return QStringLiteral("1");
    return QString::number(largest.toLongLong() + 1);
}

const QString& allContacts()
{
    static const QString sql = QStringLiteral("SELECT * FROM CONTACTOS ORDER BY Nome COLLATE PT");
    return sql;
}

const QString& contactOfCode()
{
    static const QString sql = QStringLiteral("SELECT * FROM Contactos WHERE [Cod Contacto] = ? ORDER BY Nome COLLATE PT");
    return sql;
}

}
