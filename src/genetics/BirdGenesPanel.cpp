#include "genetics/BirdGenesPanel.h"

#include "core/Dialogs.h"
#include "core/MdiChild.h"
#include "core/Navigation.h"
#include "core/Notice.h"
#include "core/StopAndShow.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "genetics/GenotypeEditor.h"
#include "genetics/data/BirdGenes.h"
#include "genetics/data/MutationCatalogue.h"
#include "genetics/data/GeneticsQueries.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Read when shown, after the translation is in place.
QString Caption()
{
    return QCoreApplication::translate("BirdGenesPanel", "Genética");
}
}

BirdGenesPanel::BirdGenesPanel(QWidget* parent)
    : BirdPanel(parent)
    , m_genes(new GenotypeEditor(this))
    , m_lblAve(new QLabel(this))
    , m_lblNotas(new QLabel(this))
    , m_cmdGravar(new QPushButton(tr("Gravar genes"), this))
    , m_fraSemGenes(new QWidget(this))
{
    setObjectName(QStringLiteral("fraGenetica"));
    m_genes->setObjectName(QStringLiteral("GenesAve"));
    m_lblAve->setObjectName(QStringLiteral("lblGeneticaAve"));
    m_lblNotas->setObjectName(QStringLiteral("lblNotasGenes"));
    m_lblNotas->setWordWrap(true);
    m_lblNotas->hide();
    m_cmdGravar->setObjectName(QStringLiteral("cmdGravarGenes"));
    m_cmdGravar->setToolTip(tr("Grava os genes da ave"));
    m_cmdGravar->setEnabled(false);

    // A species without genes yet: what to do about it, where it is seen.
    m_fraSemGenes->setObjectName(QStringLiteral("fraSemGenes"));
    auto* carregar = new QPushButton(tr("Carregar genes conhecidos"), m_fraSemGenes);
    carregar->setObjectName(QStringLiteral("cmdCarregarGenes"));
    auto* none = new QHBoxLayout(m_fraSemGenes);
    none->setContentsMargins(0, 0, 0, 0);
    none->addWidget(carregar);
    none->addStretch(1);
    // The species' genes are edited in the gene tables: one click away, on this species.
    auto* tabela = new QPushButton(tr("Tabela de genes…"), this);
    tabela->setObjectName(QStringLiteral("cmdTabelaGenes"));
    tabela->setToolTip(tr("Abre a tabela dos genes autossomais na espécie desta ave"));
    tabela->setEnabled(false);
    m_fraSemGenes->hide();
    connect(carregar, &QPushButton::clicked, this, &BirdGenesPanel::loadKnownGenes);
    connect(tabela, &QPushButton::clicked, this, &BirdGenesPanel::openGeneTable);

    auto* top = new QHBoxLayout;
    top->addWidget(m_lblAve, 1);
    top->addWidget(tabela);
    top->addWidget(m_cmdGravar);
    // Framed and titled like the card's other panels.
    auto* frame = new QGroupBox(tr("Genética"), this);
    frame->setObjectName(QStringLiteral("fraGenes"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(top);
    layout->addWidget(m_genes, 1);
    layout->addWidget(m_fraSemGenes);
    layout->addWidget(m_lblNotas);

    connect(m_genes, &GenotypeEditor::changed, this, [this] {
        m_changed = true;
        m_cmdGravar->setEnabled(true);
    });
    connect(m_cmdGravar, &QPushButton::clicked, this, [this] {
        if (m_changed && save())
            Notice::show(tr("Genes de %1 gravados").arg(m_identification));
    });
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
    m_fraSemGenes->hide();
    auto* tabela = findChild<QPushButton*>(QStringLiteral("cmdTabelaGenes"));
    tabela->setEnabled(false);
    showNote({});
    std::optional<GeneticsQueries::Bird> bird;
    QStringList ignored;
    Genotype genotype;
    try {
        const db::ConnectionPtr c = DbConnection::get();
        bird = GeneticsQueries::findBird(c, identification);
        if (bird && bird->archive != archive)
            bird.reset();
        if (bird && bird->sex) {
            m_species = GeneticsQueries::read(c, bird->species);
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
            showNote(tr("A ave não tem o sexo definido (macho ou fêmea): os genes dependem dele."));
        return;
    }
    m_identification = bird->identification;
    m_lblAve->setText(QStringLiteral("%1 - %2, %3").arg(bird->identification, bird->species, sexName(*bird->sex).toLower()));
    m_genes->setEnabled(true);
    m_genes->setSpecies(m_species, *bird->sex);
    m_genes->setGenotype(genotype);
    tabela->setEnabled(!m_species.species.isEmpty());
    if (m_species.genes.empty()) {
        auto* carregar = m_fraSemGenes->findChild<QPushButton*>(QStringLiteral("cmdCarregarGenes"));
        const bool known = MutationCatalogue::find(m_species.species) != nullptr;
        carregar->setEnabled(known);
        carregar->setToolTip(known ? tr("Acrescenta às tabelas de genética as mutações conhecidas de %1")
                                         .arg(m_species.species)
                                   : tr("Não há mutações conhecidas de %1: acrescente os seus genes na tabela.")
                                         .arg(m_species.species));
        m_fraSemGenes->show();
    }
    if (!ignored.isEmpty())
        showNote(tr("Genes gravados que não servem à espécie ou ao sexo e que ficam como estão: %1.")
                     .arg(ignored.join(QStringLiteral(", "))));
}

bool BirdGenesPanel::save()
{
    if (!m_changed)
        return true;
    try {
        BirdGenes::write(DbConnection::get(), m_species, m_identification, m_archive, m_genes->genotype());
    } catch (const GenotypeError& e) {
        Dialogs::inform(this, e.text(), Caption());
        return false;
    } catch (const db::Error& e) {
        StopAndShow::show(this, FailureMessage::titled(Caption()), e.description());
        return false;
    }
    m_changed = false;
    m_cmdGravar->setEnabled(false);
    return true;
}

void BirdGenesPanel::loadKnownGenes()
{
    const QString species = m_species.species;
    MutationCatalogue::LoadResult autosomal, sexLinked;
    try {
        const db::ConnectionPtr c = DbConnection::get();
        autosomal = MutationCatalogue::load(c, species, false);
        sexLinked = MutationCatalogue::load(c, species, true);
    } catch (const GenotypeError& e) {
        Dialogs::inform(this, e.text(), Caption());
        return;
    } catch (const db::Error& e) {
        StopAndShow::show(this, FailureMessage::titled(Caption()), e.description());
        return;
    }
    showBird(m_identification, m_archive);
    Notice::show(tr("Genes conhecidos de %1 carregados: %2 autossomais, %3 ligados ao sexo")
                     .arg(species)
                     .arg(autosomal.added)
                     .arg(sexLinked.added));
}

void BirdGenesPanel::openGeneTable()
{
    Navigation::send(OpenScreen{QStringLiteral("frmGeneticaAutossomas"), m_species.species});
}

void BirdGenesPanel::showNote(const QString& text)
{
    m_lblNotas->setText(text);
    m_lblNotas->setVisible(!text.isEmpty());
}
