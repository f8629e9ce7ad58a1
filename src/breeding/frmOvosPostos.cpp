#include "breeding/frmOvosPostos.h"

namespace {

BreedingListKind kind()
{
    return {
        "frmOvosPostos",
        QStringLiteral("Ovos Postos"),
        QStringLiteral("SELECT  Criações.Fêmea, Criações.Macho, Criações_Lin.Ninhada, Criações_Lin.Ovo, "
                       "Criações_Lin.[Data de Postura],Criações_Lin.[Nascimento Previsto] FROM Criações INNER JOIN "
                       "Criações_Lin ON Criações.Ninhada = Criações_Lin.Ninhada WHERE (((Criações_Lin.Estado) Is "
                       "Null)) "),
        {},
        QStringLiteral("OvosPostos.rpt"),
        {
            {QStringLiteral("Fêmea"), QStringLiteral("Criações.Fêmea")},
            {QStringLiteral("Macho"), QStringLiteral("Criações.Macho")},
            {QStringLiteral("Ninhada"), QStringLiteral("Criações_Lin.Ninhada")},
            {QStringLiteral("Ovo"), QStringLiteral("Criações_Lin.Ovo")},
            {QStringLiteral("Data de Postura"), QStringLiteral("Criações_Lin.[Data de Postura]")},
            {QStringLiteral("Nascimento Previsto"), QStringLiteral("Criações_Lin.[Nascimento Previsto]")},
        },
    };
}

} // namespace

frmOvosPostos::frmOvosPostos(QWidget* parent)
    : BreedingList(kind(), parent)
{
}
