#include "breeding/frmCrias.h"

#include "core/data/Clock.h"

frmCrias::frmCrias(QWidget* parent)
    : BreedingList({"frmCrias", tr("Crias"), BreedingLists::chicks(Clock::currentYear()),
                    QStringLiteral("Crias.rpt")},
                   parent)
{
}
