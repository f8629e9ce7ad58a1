#include "tables/frmGeneticaLigSexo.h"

frmGeneticaLigSexo::frmGeneticaLigSexo(QWidget* parent)
    : GeneticsEditor({QStringLiteral("frmGeneticaLigSexo"), tr("Genes Ligados ao Sexo"),
                      QStringLiteral("GEN_LIGSEXO"), false, true},
                     parent)
{
}
