#include "breeding/frmOvosPostos.h"

frmOvosPostos::frmOvosPostos(QWidget* parent)
    : BreedingList({"frmOvosPostos", QStringLiteral("Ovos Postos"), BreedingLists::eggsLaid(),
                    QStringLiteral("OvosPostos.rpt")},
                   parent)
{
}
