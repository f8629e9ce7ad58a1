#pragma once

#include "core/BirdPanel.h"
#include "genetics/data/Genotype.h"

class GenotypeEditor;
class QLabel;
class QPushButton;

// "Genética" on the record card: the genes of the bird's species, each with the
// states it can have in the bird's sex, and for a male split for sex-linked
// genes which Z carries each. "Gravar genes" writes them (table GEN_AVES);
// so does the card when it writes its bird, if they were changed.
class BirdGenesPanel : public BirdPanel {
    Q_OBJECT

public:
    explicit BirdGenesPanel(QWidget* parent = nullptr);

    void showBird(const QString& identification, bool archive) override;
    bool save() override;

private:
    void showNote(const QString& text);
    // A species without genes yet: its known mutations, or its gene table.
    void loadKnownGenes();
    void openGeneTable();

    GenotypeEditor* m_genes;
    QLabel* m_lblAve;
    QLabel* m_lblNotas;
    QPushButton* m_cmdGravar;
    QWidget* m_fraSemGenes;
    SpeciesGenetics m_species;
    QString m_identification;
    bool m_archive = false;
    bool m_changed = false;
};
