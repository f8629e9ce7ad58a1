#include "tables/frmGeneticaAutossomas.h"

frmGeneticaAutossomas::frmGeneticaAutossomas(QWidget* parent)
    : GeneticsEditor({QStringLiteral("frmGeneticaAutossomas"), QStringLiteral("Genes Autossomais"),
                      QStringLiteral("GEN_AUTOSSOMAS"), true},
                     parent)
{
}
