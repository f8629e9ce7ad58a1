#include "reports/data/PersonalInfo.h"

namespace PersonalInfo {

const QString& details()
{
    static const QString sql = QStringLiteral("SELECT * FROM InfPessoal");
    return sql;
}

const QString& prizes()
{
    static const QString sql = QStringLiteral("SELECT Exposição,Ave,Classificação,Pontuação FROM Premios ORDER BY ID");
    return sql;
}

} // namespace PersonalInfo
