#include "breeding/frmOvosPostos.h"

frmOvosPostos::frmOvosPostos(QWidget* parent)
    : BreedingList({"frmOvosPostos", tr("Ovos Postos"), BreedingLists::eggsLaid(),
                    QStringLiteral("OvosPostos.rpt")},
                   parent)
{
}
