#pragma once

#include "tables/GeneticsEditor.h"

// The sex-linked genes of each species.
class frmGeneticaLigSexo : public GeneticsEditor {
    Q_OBJECT

public:
    explicit frmGeneticaLigSexo(QWidget* parent = nullptr);
};
