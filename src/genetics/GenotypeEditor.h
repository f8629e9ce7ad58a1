#pragma once

#include "genetics/data/Genotype.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QTableWidget;

// One bird's genes, gene by gene: a row for each gene of its species with a
// choice of the states that gene can have in that sex (a female is never
// split for a sex-linked gene), and, for a male split for sex-linked genes,
// which of his two Z chromosomes carries each. The state choices are named
// cmbEstado_<code> (sex-linked genes: cmbEstadoZ_<code>) and the chromosome
// choices cmbZ_<code>.
class GenotypeEditor : public QWidget {
    Q_OBJECT

public:
    explicit GenotypeEditor(QWidget* parent = nullptr);

    // Shows the species' genes, all normal, for a bird of that sex.
    void setSpecies(const SpeciesGenetics& species, BirdSex sex);
    void setGenotype(const Genotype& genotype);
    Genotype genotype() const;
    BirdSex sex() const { return m_sex; }
    const SpeciesGenetics& species() const { return m_species; }

Q_SIGNALS:
    // The user chose another state or chromosome.
    void changed();

private:
    void showChromosomes();

    SpeciesGenetics m_species;
    BirdSex m_sex = BirdSex::Male;
    QTableWidget* m_table;
    QLabel* m_empty;
    std::vector<QComboBox*> m_states;
    std::vector<QComboBox*> m_chromosomes;
    bool m_filling = false;
};
