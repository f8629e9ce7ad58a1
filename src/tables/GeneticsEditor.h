#pragma once

#include "tables/SpeciesScreen.h"

// The genes known for each species, in one of the two gene tables. The user
// picks a species; the grid then edits that species' genes and files new ones
// under it. The autosomal table also marks each gene recessive, semi-dominant
// or dominant, at most one of the three.
class GeneticsEditor : public SpeciesScreen {
    Q_OBJECT

public:
    struct Kind {
        QString className;
        QString caption;
        QString table;
        bool dominanceFlags = false;
    };

    QSize sizeHint() const override { return {760, 480}; }

protected:
    GeneticsEditor(const Kind& kind, QWidget* parent);

    void speciesChosen() override { LoadGenes(); }

private:
    void LoadGenes();

    bool m_dominanceFlags;
};
