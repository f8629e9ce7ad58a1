#include "genetics/BirdGenesPanel.h"

#include "core/Dialogs.h"
#include "core/StopAndShow.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "genetics/GenotypeEditor.h"
#include "genetics/data/BirdGenes.h"
#include "genetics/data/MutationTables.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Caption = QStringLiteral("Genética");
}

BirdGenesPanel::BirdGenesPanel(QWidget* parent)
    : BirdPanel(parent)
    , m_genes(new GenotypeEditor(this))
    , m_lblAve(new QLabel(this))
    , m_lblNotas(new QLabel(this))
    , m_cmdGravar(new QPushButton(QStringLiteral("Gravar genes"), this))
{
    setObjectName(QStringLiteral("fraGenetica"));
    m_genes->setObjectName(QStringLiteral("GenesAve"));
    m_lblAve->setObjectName(QStringLiteral("lblGeneticaAve"));
    m_lblNotas->setObjectName(QStringLiteral("lblNotasGenes"));
    m_lblNotas->setWordWrap(true);
    m_lblNotas->hide();
    m_cmdGravar->setObjectName(QStringLiteral("cmdGravarGenes"));
    m_cmdGravar->setToolTip(QStringLiteral("Grava os genes da ave"));
    m_cmdGravar->setEnabled(false);

    auto* top = new QHBoxLayout;
    top->addWidget(m_lblAve, 1);
    top->addWidget(m_cmdGravar);
    // Framed and titled like the card's other panels.
    auto* frame = new QGroupBox(QStringLiteral("Genética"), this);
    frame->setObjectName(QStringLiteral("fraGenes"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(top);
    layout->addWidget(m_genes, 1);
    layout->addWidget(m_lblNotas);

    connect(m_genes, &GenotypeEditor::changed, this, [this] {
        m_changed = true;
        m_cmdGravar->setEnabled(true);
    });
    connect(m_cmdGravar, &QPushButton::clicked, this, &BirdGenesPanel::save);
}

// A bird whose genes cannot be told (no sex, a species without genes, a
// failing read) shows why, and nothing can be written for it.
void BirdGenesPanel::showBird(const QString& identification, bool archive)
{
    m_identification = identification;
    m_archive = archive;
    m_changed = false;
    m_cmdGravar->setEnabled(false);
    m_species = SpeciesGenetics{};
    showNote({});
    std::optional<MutationTables::Bird> bird;
    QStringList ignored;
    Genotype genotype;
    try {
        const db::ConnectionPtr c = DbConnection::get();
        bird = MutationTables::findBird(c, identification);
        if (bird && bird->archive != archive)
            bird.reset();
        if (bird && bird->sex) {
            m_species = MutationTables::read(c, bird->species);
            genotype = BirdGenes::read(c, m_species, bird->identification, archive, *bird->sex, &ignored);
        }
    } catch (const db::Error& e) {
        bird.reset();
        showNote(e.description());
    } catch (const GenotypeError& e) {
        bird.reset();
        showNote(e.text());
    }
    if (!bird || !bird->sex) {
        m_lblAve->setText(identification);
        m_genes->setSpecies(SpeciesGenetics{}, BirdSex::Male);
        m_genes->setEnabled(false);
        if (bird)
            showNote(QStringLiteral("A ave não tem o sexo definido (macho ou fêmea): os genes dependem dele."));
        return;
    }
    m_identification = bird->identification;
    m_lblAve->setText(QStringLiteral("%1 - %2, %3").arg(bird->identification, bird->species, sexName(*bird->sex).toLower()));
    m_genes->setEnabled(true);
    m_genes->setSpecies(m_species, *bird->sex);
    m_genes->setGenotype(genotype);
    if (!ignored.isEmpty())
        showNote(QStringLiteral("Genes gravados que não servem à espécie ou ao sexo e que ficam como estão: %1.")
                     .arg(ignored.join(QStringLiteral(", "))));
}

bool BirdGenesPanel::save()
{
    if (!m_changed)
        return true;
    try {
        BirdGenes::write(DbConnection::get(), m_species, m_identification, m_archive, m_genes->genotype());
    } catch (const GenotypeError& e) {
        Dialogs::inform(this, e.text(), Caption);
        return false;
    } catch (const db::Error& e) {
        StopAndShow::show(this, FailureMessage::titled(Caption), e.description());
        return false;
    }
    m_changed = false;
    m_cmdGravar->setEnabled(false);
    return true;
}

void BirdGenesPanel::showNote(const QString& text)
{
    m_lblNotas->setText(text);
    m_lblNotas->setVisible(!text.isEmpty());
}
