#pragma once

#include "tables/ReferenceGridWindow.h"

// The outcome states an egg of the breeding register can be given. Each
// carries at most one of five outcome flags, which the statistics count by.
class frmEstadoCrias : public ReferenceGridWindow {
    Q_OBJECT

public:
    explicit frmEstadoCrias(QWidget* parent = nullptr);

    bool opensMaximized() const override { return false; }
    QSize sizeHint() const override { return {1000, 420}; }
};
