#include "tables/frmGeneticaAutossomas.h"

frmGeneticaAutossomas::frmGeneticaAutossomas(QWidget* parent)
    : GeneticsEditor({QStringLiteral("frmGeneticaAutossomas"), tr("Genes Autossomais"),
                      QStringLiteral("GEN_AUTOSSOMAS"), true},
                     parent)
{
}
