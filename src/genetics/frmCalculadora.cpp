#include "genetics/frmCalculadora.h"

#include "core/Dialogs.h"
#include "core/Notice.h"
#include "core/StopAndShow.h"
#include "core/Icons.h"
#include "core/Navigation.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/Steps.h"
#include "core/grid/ViewExport.h"
#include "genetics/CrossResultModel.h"
#include "genetics/GenotypeEditor.h"
#include "genetics/data/BirdGenes.h"
#include "genetics/data/CrossCalculator.h"
#include "genetics/data/CrossPhenotype.h"
#include "genetics/data/GenotypeText.h"
#include "genetics/data/GeneticsQueries.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Read when shown, after the translation is in place.
QString Caption()
{
    return QCoreApplication::translate("frmCalculadora", "Calculadora genética");
}

struct BirdEntry {
    QString identification;
    bool archive = false;
};

} // namespace

frmCalculadora::frmCalculadora(QWidget* parent)
    : MdiChild(parent)
    , m_cmbSpecies(new QComboBox(this))
    , m_lblNotes(new QLabel(this))
    , m_lblResult(new QLabel(this))
    , m_grid(new QTableView(this))
    , m_model(new CrossResultModel(this))
    , m_sorted(new QSortFilterProxyModel(this))
    , m_cmdImprimir(new QToolButton(this))
    , m_cmdExportar(new QToolButton(this))
{
    setObjectName(QStringLiteral("frmCalculadora"));
    setWindowTitle(Caption());
    m_male = buildParent(BirdSex::Male);
    m_female = buildParent(BirdSex::Female);

    m_cmbSpecies->setObjectName(QStringLiteral("cmbSpecies"));
    m_cmbSpecies->setMinimumContentsLength(20);
    auto* speciesLabel = new QLabel(tr("Espécie"), this);
    speciesLabel->setObjectName(QStringLiteral("Label1"));
    speciesLabel->setBuddy(m_cmbSpecies);
    m_lblNotes->setObjectName(QStringLiteral("lblNotas"));
    m_lblNotes->setWordWrap(true);
    m_lblResult->setObjectName(QStringLiteral("lblResultado"));
    m_lblResult->setWordWrap(true);

    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(CrossResultModel::SortRole);
    m_grid->setObjectName(QStringLiteral("grdResultado"));
    m_grid->setModel(m_sorted);
    m_grid->setSortingEnabled(true);
    m_grid->sortByColumn(-1, Qt::AscendingOrder); // the calculator's own order until a heading is clicked
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(CrossResultModel::PhenotypeColumn, QHeaderView::Stretch);

    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("Toolbar1"));
    tools->setOrientation(Qt::Vertical);
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    m_cmdImprimir->setToolTip(tr("Imprimir"));
    m_cmdImprimir->setIcon(Icons::get(QStringLiteral("document-print")));
    m_cmdImprimir->setIconSize(QSize(32, 32));
    m_cmdExportar->setObjectName(QStringLiteral("cmdExportar"));
    m_cmdExportar->setToolTip(tr("Exportar para uma folha de cálculo"));
    m_cmdExportar->setIcon(Icons::get(QStringLiteral("document-export")));
    m_cmdExportar->setIconSize(QSize(32, 32));
    tools->addWidget(m_cmdImprimir);
    tools->addWidget(m_cmdExportar);
    tools->addSeparator();
    // The genes of the species are kept in the two genetics tables; they open from here.
    for (const auto& [name, text, tip, geneScreen] :
         {std::tuple{"cmdGenesAutossomas", QT_TR_NOOP("Autossomais"), QT_TR_NOOP("Genes autossomais da espécie"), "frmGeneticaAutossomas"},
          std::tuple{"cmdGenesLigSexo", QT_TR_NOOP("Ligados ao\nsexo"), QT_TR_NOOP("Genes ligados ao sexo da espécie"), "frmGeneticaLigSexo"}}) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(tr(text));
        button->setToolTip(tr(tip));
        button->setIcon(Icons::get(QStringLiteral("document-properties")));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const QString className = QString::fromLatin1(geneScreen);
        connect(button, &QToolButton::clicked, this,
                [this, className] { Navigation::send(OpenScreen{className, m_species.species}); });
        tools->addWidget(button);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(speciesLabel);
    top->addWidget(m_cmbSpecies);
    top->addStretch(1);
    // The parents' genes above, the young below, the line between them movable;
    // the genes get the larger part, since they are what is worked on.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("splCalculadora"));
    split->setChildrenCollapsible(false);
    auto* parentsArea = new QWidget(split);
    auto* parents = new QHBoxLayout(parentsArea);
    parents->setContentsMargins(0, 0, 0, 0);
    parents->addWidget(m_male.frame, 1);
    parents->addWidget(m_female.frame, 1);
    auto* youngArea = new QWidget(split);
    auto* young = new QVBoxLayout(youngArea);
    young->setContentsMargins(0, 0, 0, 0);
    young->addWidget(m_lblNotes);
    young->addWidget(m_lblResult);
    young->addWidget(m_grid, 1);
    split->addWidget(parentsArea);
    split->addWidget(youngArea);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto* right = new QVBoxLayout;
    right->addLayout(top);
    right->addWidget(split, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(tools);
    layout->addLayout(right, 1);

    connect(m_cmbSpecies, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            speciesChosen();
    });
    connect(m_cmdImprimir, &QToolButton::clicked, this, &frmCalculadora::printResult);
    // The young as the table shows them, sorted as the user sorted them.
    ViewExport::offer(m_grid, {[this] { return tr("Descendência %1").arg(m_species.species).trimmed(); },
                               CrossResultModel::ValueRole,
                               {{CrossResultModel::PercentColumn, db::ValueKind::Real}}});
    connect(m_cmdExportar, &QToolButton::clicked, this, [this] { ViewExport::exportView(m_grid); });

    Steps::run([this] {
        m_filling = true;
        m_cmbSpecies->addItems(GeneticsQueries::species(DbConnection::get()));
        m_filling = false;
    });
    speciesChosen();
    resize(sizeHint());
}

frmCalculadora::Parent frmCalculadora::buildParent(BirdSex sex)
{
    const bool male = sex == BirdSex::Male;
    Parent p{sex, new QGroupBox(male ? tr("Macho") : tr("Fêmea"), this), new QComboBox(this),
             new GenotypeEditor(this), new QPushButton(tr("Gravar na ave"), this)};
    p.frame->setObjectName(male ? QStringLiteral("fraMacho") : QStringLiteral("fraFemea"));
    p.bird->setObjectName(male ? QStringLiteral("cmbMacho") : QStringLiteral("cmbFemea"));
    p.genes->setObjectName(male ? QStringLiteral("GenesMacho") : QStringLiteral("GenesFemea"));
    p.save->setObjectName(male ? QStringLiteral("cmdGravarMacho") : QStringLiteral("cmdGravarFemea"));
    p.save->setToolTip(tr("Grava estes genes na ave escolhida"));
    p.save->setEnabled(false);
    auto* birdLabel = new QLabel(tr("Ave"), p.frame);
    birdLabel->setBuddy(p.bird);
    auto* row = new QHBoxLayout;
    row->addWidget(birdLabel);
    row->addWidget(p.bird, 1);
    row->addWidget(p.save);
    auto* box = new QVBoxLayout(p.frame);
    box->addLayout(row);
    box->addWidget(p.genes, 1);

    connect(p.bird, &QComboBox::currentIndexChanged, this, [this, sex] {
        if (!m_filling)
            birdChosen(parentOf(sex));
    });
    connect(p.genes, &GenotypeEditor::changed, this, &frmCalculadora::recompute);
    connect(p.save, &QPushButton::clicked, this, [this, sex] { saveBird(parentOf(sex)); });
    return p;
}

void frmCalculadora::setSpecies(const QString& species)
{
    const int at = m_cmbSpecies->findText(species);
    if (at >= 0 && at != m_cmbSpecies->currentIndex())
        m_cmbSpecies->setCurrentIndex(at); // speciesChosen follows
    else if (at < 0)
        Dialogs::inform(this, tr("A espécie \"%1\" não está na tabela de espécies.").arg(species), Caption());
}

// While it lives, the steps of one change (a species, then each parent) only
// note that the young must be worked out again; the last guard out does it
// once, on what they all set.
class frmCalculadora::OneCross {
public:
    explicit OneCross(frmCalculadora* w) : m_w(w) { ++m_w->m_crossHeld; }
    ~OneCross()
    {
        if (--m_w->m_crossHeld == 0 && m_w->m_crossPending)
            m_w->recompute();
    }
    OneCross(const OneCross&) = delete;
    OneCross& operator=(const OneCross&) = delete;

private:
    frmCalculadora* m_w;
};

void frmCalculadora::showCouple(const QString& species, const QString& male, const QString& female)
{
    const OneCross once(this);
    setSpecies(species);
    if (!male.trimmed().isEmpty())
        setBird(male);
    if (!female.trimmed().isEmpty())
        setBird(female);
}

bool frmCalculadora::setBird(const QString& identification)
{
    // A bird of another species changes the species first.
    const OneCross once(this);
    std::optional<GeneticsQueries::Bird> bird;
    if (!StopAndShow::run(this, FailureMessage::titled(Caption()),
                          [&] { bird = GeneticsQueries::findBird(DbConnection::get(), identification); }))
        return false;
    if (!bird) {
        Dialogs::inform(this, tr("A ave \"%1\" não está no plantel nem no arquivo.").arg(identification), Caption());
        return false;
    }
    if (!bird->sex) {
        Dialogs::inform(this, tr("A ave \"%1\" não tem o sexo definido (macho ou fêmea).").arg(identification),
                        Caption());
        return false;
    }
    if (bird->species != m_species.species) {
        if (m_cmbSpecies->findText(bird->species) < 0) {
            Dialogs::inform(this, tr("A espécie \"%1\" da ave \"%2\" não está na tabela de espécies.")
                                      .arg(bird->species, bird->identification),
                            Caption());
            return false;
        }
        setSpecies(bird->species);
    }
    Parent& p = parentOf(*bird->sex);
    int at = -1;
    for (int i = 1; i < p.bird->count(); ++i) {
        if (p.bird->itemData(i, Qt::UserRole).toString() == bird->identification
            && p.bird->itemData(i, Qt::UserRole + 1).toBool() == bird->archive)
            at = i;
    }
    m_filling = true;
    if (at < 0) {
        // A bird of the archive (a parent that died or left) is listed for this once.
        p.bird->addItem(bird->identification + (bird->archive ? tr(" (arquivo)") : QString()));
        at = p.bird->count() - 1;
        p.bird->setItemData(at, bird->identification, Qt::UserRole);
        p.bird->setItemData(at, bird->archive, Qt::UserRole + 1);
    }
    p.bird->setCurrentIndex(at);
    m_filling = false;
    birdChosen(p);
    return true;
}

void frmCalculadora::speciesChosen()
{
    m_filling = true;
    m_species = SpeciesGenetics{};
    m_species.species = m_cmbSpecies->currentText();
    // A species whose genes cannot be read leaves both parents without genes.
    if (!m_species.species.isEmpty())
        StopAndShow::run(this, FailureMessage::titled(Caption()),
                         [this] { m_species = GeneticsQueries::read(DbConnection::get(), m_species.species); });
    for (Parent* p : {&m_male, &m_female}) {
        p->genes->setSpecies(m_species, p->sex);
        fillBirds(*p);
        p->save->setEnabled(false);
    }
    m_filling = false;
    m_lblNotes->clear();
    recompute();
}

void frmCalculadora::rereadGenes()
{
    if (m_species.species.isEmpty() || m_filling)
        return;
    SpeciesGenetics fresh;
    if (!Steps::run([&] { fresh = GeneticsQueries::read(DbConnection::get(), m_species.species); }))
        return;
    const auto sameGenes = [](const SpeciesGenetics& a, const SpeciesGenetics& b) {
        if (a.genes.size() != b.genes.size() || a.links.size() != b.links.size())
            return false;
        for (size_t i = 0; i < a.genes.size(); ++i) {
            if (a.genes[i].code != b.genes[i].code || a.genes[i].name != b.genes[i].name
                || a.genes[i].inheritance != b.genes[i].inheritance)
                return false;
        }
        for (size_t i = 0; i < a.links.size(); ++i) {
            if (a.links[i].first != b.links[i].first || a.links[i].second != b.links[i].second
                || !(a.links[i].recombination == b.links[i].recombination))
                return false;
        }
        return true;
    };
    if (sameGenes(fresh, m_species))
        return;
    m_filling = true;
    for (Parent* p : {&m_male, &m_female}) {
        const Genotype before = p->genes->genotype();
        Genotype after = Genotype::normal(fresh, p->sex);
        for (size_t i = 0; i < m_species.genes.size(); ++i) {
            const int now = fresh.find(m_species.genes[i].code, m_species.genes[i].sexLinked());
            if (now >= 0 && fresh.statesFor(now, p->sex).contains(before.states[i])) {
                after.states[size_t(now)] = before.states[i];
                after.chromosome[size_t(now)] = before.chromosome[i];
            }
        }
        p->genes->setSpecies(fresh, p->sex);
        p->genes->setGenotype(after);
    }
    m_species = fresh;
    m_filling = false;
    recompute();
}

void frmCalculadora::fillBirds(Parent& p)
{
    p.bird->clear();
    p.bird->addItem(tr("(à mão)"));
    if (m_species.species.isEmpty())
        return;
    Steps::run([&] {
        for (const QString& id : GeneticsQueries::stockBirds(DbConnection::get(), m_species.species, p.sex)) {
            p.bird->addItem(id);
            p.bird->setItemData(p.bird->count() - 1, id, Qt::UserRole);
            p.bird->setItemData(p.bird->count() - 1, false, Qt::UserRole + 1);
        }
    });
}

void frmCalculadora::birdChosen(Parent& p)
{
    const QString id = p.bird->currentData(Qt::UserRole).toString();
    // Row 0, or no row at all, means genes set by hand: the editor keeps what it shows, and there
    // is no bird to save to.
    if (p.bird->currentIndex() <= 0 || id.isEmpty()) {
        p.save->setEnabled(false);
        recompute();
        return;
    }
    loadBird(p, id, p.bird->currentData(Qt::UserRole + 1).toBool());
}

void frmCalculadora::loadBird(Parent& p, const QString& identification, bool archive)
{
    QStringList ignored;
    // Genes that could not be read are not offered for saving: that would write
    // blank genes over the stored ones.
    const bool read = StopAndShow::run(
        this, FailureMessage::titled(Caption()),
        [&] {
            const Genotype g = BirdGenes::read(DbConnection::get(), m_species, identification, archive, p.sex, &ignored);
            m_filling = true;
            p.genes->setGenotype(g);
            m_filling = false;
        },
        [this] { m_filling = false; });
    p.save->setEnabled(read);
    m_lblNotes->setText(ignored.isEmpty()
                            ? QString()
                            : tr("Genes gravados da ave %1 que não servem à espécie ou ao sexo e não foram "
                                             "usados: %2.")
                                  .arg(identification, ignored.join(QStringLiteral(", "))));
    recompute();
}

void frmCalculadora::saveBird(Parent& p)
{
    const QString id = p.bird->currentData(Qt::UserRole).toString();
    if (p.bird->currentIndex() <= 0 || id.isEmpty())
        return;
    try {
        BirdGenes::write(DbConnection::get(), m_species, id, p.bird->currentData(Qt::UserRole + 1).toBool(),
                         p.genes->genotype());
        m_lblNotes->setText(tr("Genes gravados na ave %1.").arg(id));
        Notice::show(tr("Genes de %1 gravados").arg(id));
    } catch (const GenotypeError& e) {
        Dialogs::inform(this, e.text(), Caption());
    } catch (const db::Error& e) {
        StopAndShow::show(this, FailureMessage::titled(Caption()), e.description());
    }
}

void frmCalculadora::recompute()
{
    if (m_filling)
        return;
    if (m_crossHeld > 0) {
        m_crossPending = true;
        return;
    }
    m_crossPending = false;
    if (m_species.species.isEmpty()) {
        m_model->clear();
        m_lblResult->setText(tr("Escolha a espécie."));
        return;
    }
    try {
        m_model->setResult(m_species, CrossCalculator::cross(m_species, m_male.genes->genotype(), m_female.genes->genotype()));
        m_lblResult->setText(tr("Descendência prevista: %1 classes de crias (metade machos, metade fêmeas).")
                                 .arg(m_model->rowCount()));
    } catch (const GenotypeError& e) {
        m_model->clear();
        m_lblResult->setText(e.text());
    }
    m_grid->resizeColumnsToContents();
}

QString frmCalculadora::parentLine(const Parent& p) const
{
    const Genotype g = p.genes->genotype();
    const QString id = p.bird->currentIndex() > 0 ? p.bird->currentText() : tr("à mão");
    return QStringLiteral("%1 (%2): %3 - %4")
        .arg(sexName(p.sex), id, GenotypeText::format(m_species, p.sex, g.states, &g.chromosome),
             CrossPhenotype::describe(m_species, p.sex, g.states));
}

void frmCalculadora::printResult()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Caption());
    if (!Dialogs::print(this, printer))
        return;
    QString html = tr("<h2>%1</h2><p>Espécie: %2<br>%3<br>%4</p><table border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"3\" width=\"100%\"><tr>")
                       .arg(Caption().toHtmlEscaped(), m_species.species.toHtmlEscaped(),
                            parentLine(m_male).toHtmlEscaped(), parentLine(m_female).toHtmlEscaped());
    for (int c = 0; c < CrossResultModel::ColumnCount; ++c)
        html += QStringLiteral("<th>%1</th>").arg(m_model->headerData(c, Qt::Horizontal).toString().toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int r = 0; r < m_sorted->rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < CrossResultModel::ColumnCount; ++c)
            html += QStringLiteral("<td>%1</td>").arg(m_sorted->index(r, c).data().toString().toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QTextDocument document;
    document.setHtml(html);
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error)
        Dialogs::critical(this, tr("Não foi possível imprimir a descendência prevista."), Caption());
    else
        Notice::printed(printer);
}

bool frmCalculadora::event(QEvent* event)
{
    // Back from the genetics tables: their changes reach the parents' genes.
    if (event->type() == QEvent::WindowActivate)
        rereadGenes();
    return MdiChild::event(event);
}
