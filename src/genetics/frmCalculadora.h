#pragma once

#include "core/MdiChild.h"
#include "genetics/data/Genotype.h"

class CrossResultModel;
class GenotypeEditor;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QToolButton;

// "Calculadora genética": the young a male and a female of a species can
// have, worked out exactly from their genes. Each parent is a bird of the
// stock, whose recorded genes are loaded (and can be recorded again after a
// change), or is set by hand. The young are listed by sex with their
// probability, genotype and phenotype; the list sorts by any column, prints
// and exports to CSV. Changing anything works the young out again.
class frmCalculadora : public MdiChild {
    Q_OBJECT
    // The species shown, for a gene table opened from here.
    Q_PROPERTY(QString species READ shownSpecies)

public:
    explicit frmCalculadora(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {980, 700}; }
    QString shownSpecies() const { return m_species.species; }

    // Chooses the species (as the species table names it); both parents go back to "set by hand".
    void setSpecies(const QString& species);
    // Takes a bird of the stock (or, failing that, of the archive) as the
    // parent of its sex, with its recorded genes; its species becomes the
    // calculator's. False, after saying why, when there is no such bird or
    // its sex is neither male nor female.
    bool setBird(const QString& identification);
    // A couple of the breeding register: the species and both birds, the young worked out once.
    void showCouple(const QString& species, const QString& male, const QString& female);

protected:
    bool event(QEvent* event) override;

private:
    struct Parent {
        BirdSex sex;
        QGroupBox* frame;
        QComboBox* bird;
        GenotypeEditor* genes;
        QPushButton* save;
    };

    Parent buildParent(BirdSex sex);
    Parent& parentOf(BirdSex sex) { return sex == BirdSex::Male ? m_male : m_female; }
    void fillBirds(Parent& p);
    void birdChosen(Parent& p);
    void loadBird(Parent& p, const QString& identification, bool archive);
    void saveBird(Parent& p);
    void speciesChosen();
    // Reads the species' genes again (after the genetics tables changed), keeping what each parent has.
    void rereadGenes();
    void recompute();
    void printResult();
    QString parentLine(const Parent& p) const;

    SpeciesGenetics m_species;
    QComboBox* m_cmbSpecies;
    Parent m_male;
    Parent m_female;
    QLabel* m_lblNotes;
    QLabel* m_lblResult;
    QTableView* m_grid;
    CrossResultModel* m_model;
    QSortFilterProxyModel* m_sorted;
    QToolButton* m_cmdImprimir;
    QToolButton* m_cmdExportar;
    bool m_filling = false;
    class OneCross;
    int m_crossHeld = 0;
    bool m_crossPending = false;
};
