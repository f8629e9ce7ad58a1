#pragma once

#include "tables/SpeciesScreen.h"

class QPushButton;

// The genes known for each species, in one of the two gene tables. The user
// picks a species; the grid then edits that species' genes and files new ones
// under it. The autosomal table also marks each gene recessive, semi-dominant
// or dominant, at most one of the three. The sex-linked table has a second
// grid, of the pairs of its genes that lie close on the Z chromosome and how
// often crossing-over parts them. "Carregar genes conhecidos" adds the
// well-known mutations of the species that the table lacks.
class GeneticsEditor : public SpeciesScreen {
    Q_OBJECT

public:
    struct Kind {
        QString className;
        QString caption;
        QString table;
        bool dominanceFlags = false;
        bool sexLinked = false; // with the grid of linked genes
    };

    QSize sizeHint() const override { return {760, 480}; }

protected:
    GeneticsEditor(const Kind& kind, QWidget* parent);

    void speciesChosen() override;

private:
    void LoadGenes();
    void loadLinks();
    void loadKnownGenes();
    bool prepareLinkWrite();

    Kind m_kind;
    QPushButton* m_cmdCarregarGenes;
    DataGrid* m_gridLigacao = nullptr;
    db::RecordSet m_adodc3;
};
