#pragma once

#include "tables/ReferenceGridWindow.h"

// The states a bird of the stock can be in, each saying whether a bird in it
// is fertile and whether it is still present.
class frmAvesEstado : public ReferenceGridWindow {
    Q_OBJECT

public:
    explicit frmAvesEstado(QWidget* parent = nullptr);

    bool opensMaximized() const override { return false; }

protected:
    void Unload() override;

private:
    void loadStates();
};
