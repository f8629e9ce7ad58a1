#pragma once

#include "tables/GeneticsEditor.h"

// The autosomal genes of each species, each marked recessive, semi-dominant or dominant.
class frmGeneticaAutossomas : public GeneticsEditor {
    Q_OBJECT

public:
    explicit frmGeneticaAutossomas(QWidget* parent = nullptr);
};
