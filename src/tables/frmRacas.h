#pragma once

#include "tables/SpeciesScreen.h"

// The breeds of each species. The grid appears once a species is chosen and
// files new breeds under it; the breed "Cria", which the breeding register
// gives to every chick it copies into the stock, cannot be edited.
class frmRacas : public SpeciesScreen {
    Q_OBJECT

public:
    explicit frmRacas(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {640, 480}; }

protected:
    void Unload() override;
    void speciesChosen() override { LoadBreedGrid(); }
    bool prepareRowWrite() override;

private:
    void LoadBreedGrid();
    bool storedBreedIsCria();
};
