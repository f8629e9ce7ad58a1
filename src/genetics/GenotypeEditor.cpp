#include "genetics/GenotypeEditor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Column { GeneColumn, ModeColumn, StateColumn, ZColumn, ColumnCount };

QString stateWords(GeneState state, BirdSex sex)
{
    switch (state) {
    case GeneState::N:
        return QCoreApplication::translate("GenotypeEditor", "N - normal");
    case GeneState::P:
        return sex == BirdSex::Male ? QCoreApplication::translate("GenotypeEditor", "P - portador") : QCoreApplication::translate("GenotypeEditor", "P - portadora");
    case GeneState::V:
        return QCoreApplication::translate("GenotypeEditor", "V - visual");
    case GeneState::SF:
        return QCoreApplication::translate("GenotypeEditor", "SF - fator simples");
    case GeneState::DF:
        return QCoreApplication::translate("GenotypeEditor", "DF - fator duplo");
    }
    return {};
}

} // namespace

GenotypeEditor::GenotypeEditor(QWidget* parent)
    : QWidget(parent), m_table(new QTableWidget(this)), m_empty(new QLabel(this))
{
    m_table->setObjectName(QStringLiteral("tblGenes"));
    m_table->setColumnCount(ColumnCount);
    m_table->setHorizontalHeaderLabels(
        {tr("Gene"), tr("Herança"), tr("Estado"), QStringLiteral("Z")});
    m_table->horizontalHeaderItem(ZColumn)->setToolTip(tr("O cromossoma Z do macho que traz o gene"));
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(GeneColumn, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(ModeColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(StateColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(ZColumn, QHeaderView::ResizeToContents);
    m_empty->setObjectName(QStringLiteral("lblSemGenes"));
    m_empty->setWordWrap(true);
    m_empty->setText(tr("A espécie ainda não tem genes nas tabelas de genética."));
    m_empty->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    layout->addWidget(m_empty);
}

void GenotypeEditor::setSpecies(const SpeciesGenetics& species, BirdSex sex)
{
    m_species = species;
    m_sex = sex;
    m_filling = true;
    m_table->clearContents();
    m_table->setRowCount(int(species.genes.size()));
    m_states.assign(species.genes.size(), nullptr);
    m_chromosomes.assign(species.genes.size(), nullptr);
    for (size_t i = 0; i < species.genes.size(); ++i) {
        const GeneInfo& gene = species.genes[i];
        const int row = int(i);
        auto* name = new QTableWidgetItem(gene.name.isEmpty() ? gene.code : gene.code + QStringLiteral(" - ") + gene.name);
        m_table->setItem(row, GeneColumn, name);
        m_table->setItem(row, ModeColumn, new QTableWidgetItem(inheritanceName(gene.inheritance)));
        name->setToolTip(name->text());
        auto* state = new QComboBox(m_table);
        state->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        state->setMinimumContentsLength(9);
        state->setObjectName((gene.sexLinked() ? QStringLiteral("cmbEstadoZ_") : QStringLiteral("cmbEstado_")) + gene.code);
        for (GeneState s : species.statesFor(row, sex))
            state->addItem(stateWords(s, sex), int(s));
        m_table->setCellWidget(row, StateColumn, state);
        m_states[i] = state;
        connect(state, &QComboBox::currentIndexChanged, this, [this] {
            if (m_filling)
                return;
            showChromosomes();
            Q_EMIT changed();
        });
        if (gene.sexLinked() && sex == BirdSex::Male) {
            auto* z = new QComboBox(m_table);
            z->setObjectName(QStringLiteral("cmbZ_") + gene.code);
            z->addItem(QStringLiteral("Z1"), 1);
            z->addItem(QStringLiteral("Z2"), 2);
            m_table->setCellWidget(row, ZColumn, z);
            m_chromosomes[i] = z;
            connect(z, &QComboBox::currentIndexChanged, this, [this] {
                if (!m_filling)
                    Q_EMIT changed();
            });
        }
    }
    m_table->setColumnHidden(ZColumn, sex == BirdSex::Female);
    m_empty->setVisible(species.genes.empty());
    m_table->setVisible(!species.genes.empty());
    showChromosomes();
    m_filling = false;
}

void GenotypeEditor::setGenotype(const Genotype& genotype)
{
    m_filling = true;
    for (size_t i = 0; i < m_states.size() && i < genotype.states.size(); ++i) {
        const int at = m_states[i]->findData(int(genotype.states[i]));
        m_states[i]->setCurrentIndex(at < 0 ? 0 : at);
        if (m_chromosomes[i])
            m_chromosomes[i]->setCurrentIndex(genotype.chromosome[i] == 2 ? 1 : 0);
    }
    showChromosomes();
    m_filling = false;
}

Genotype GenotypeEditor::genotype() const
{
    Genotype g = Genotype::normal(m_species, m_sex);
    for (size_t i = 0; i < m_states.size(); ++i) {
        g.states[i] = GeneState(m_states[i]->currentData().toInt());
        if (m_chromosomes[i] && g.states[i] == GeneState::P)
            g.chromosome[i] = m_chromosomes[i]->currentData().toInt();
    }
    return g;
}

// The chromosome matters only for a split gene: for the others it is both or none.
void GenotypeEditor::showChromosomes()
{
    for (size_t i = 0; i < m_chromosomes.size(); ++i) {
        if (m_chromosomes[i])
            m_chromosomes[i]->setEnabled(GeneState(m_states[i]->currentData().toInt()) == GeneState::P);
    }
}
