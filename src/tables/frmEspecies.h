#pragma once

#include "tables/ReferenceGridWindow.h"


// The species: the clutch-number prefix and the incubation figures the
// breeding register works with. Every species written as a new row gets the
// breed "Cria" at once, the breed of the chicks bred here. A row without a
// name is not written.
class frmEspecies : public ReferenceGridWindow {
    Q_OBJECT

public:
    explicit frmEspecies(QWidget* parent = nullptr);

private:
    bool NameGiven();
    void speciesAdded();
    void AddCriaBreed();
};
