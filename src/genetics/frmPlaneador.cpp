#include "genetics/frmPlaneador.h"

#include "core/Dialogs.h"
#include "core/Notice.h"
#include "core/StopAndShow.h"
#include "core/WaitCursor.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/Identity.h"
#include "core/data/RegionalFormats.h"
#include "core/data/Steps.h"
#include "core/grid/ViewExport.h"
#include "genetics/AncestorTable.h"
#include "genetics/CoupleTable.h"
#include "genetics/PairPlanDocument.h"
#include "genetics/PedigreeTree.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Read when shown, after the translation is in place.
QString Caption()
{
    return QCoreApplication::translate("frmPlaneador", "Planeador de casais");
}
// Read when shown, after the translation is in place.
QString AllBreeds()
{
    return QCoreApplication::translate("frmPlaneador", "(todas as raças)");
}
constexpr int MaxShownLevels = 12;

// Light colours that keep black text readable, one per common ancestor.
const QList<QColor>& ancestorPalette()
{
    // showPair takes colours by position modulo the size of this list. With ten colours, the
    // eleventh ancestor gets the first colour again.
    static const QList<QColor> colors{
        QColor(0xff, 0xe0, 0x82), QColor(0xa5, 0xd6, 0xf7), QColor(0xc5, 0xe1, 0xa5), QColor(0xf8, 0xbb, 0xd0),
        QColor(0xd1, 0xc4, 0xe9), QColor(0xff, 0xcc, 0x80), QColor(0x80, 0xde, 0xea), QColor(0xe6, 0xee, 0x9c),
        QColor(0xbc, 0xaa, 0xa4), QColor(0xb0, 0xbe, 0xc5),
    };
    return colors;
}

QLabel* caption(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QComboBox* birdBox(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // A large stock is found by typing part of the identification.
    box->setEditable(true);
    // Without this, pressing Enter would add the typed text to the list as if it were a bird.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The box has a completer because it was made editable above; before that completer() returns
    // null.
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    box->completer()->setFilterMode(Qt::MatchContains);
    box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(16);
    box->setMaxVisibleItems(20);
    return box;
}

// The couples in the order shown, numbered as shown.
class SortedCouples : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Vertical && role == Qt::DisplayRole)
            return section + 1;
        return QSortFilterProxyModel::headerData(section, orientation, role);
    }
};

} // namespace

frmPlaneador::frmPlaneador(QWidget* parent)
    : MdiChild(parent)
    , m_ancestors(new AncestorTable(this))
    , m_couples(new CoupleTable(this))
    , m_sortedCouples(new SortedCouples(this))
    , m_bands(InbreedingBands::fromSettings())
{
    setObjectName(QStringLiteral("frmPlaneador"));
    setWindowTitle(Caption());
    buildTop();
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabPlaneador"));
    m_tabs->addTab(buildPairPage(), tr("Casal"));
    m_tabs->addTab(buildRankingPage(), tr("Melhores casais"));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int) { rankCouples(); });

    m_lblAviso = new QLabel(this);
    m_lblAviso->setObjectName(QStringLiteral("lblAviso"));
    m_lblAviso->setWordWrap(true);
    m_lblAviso->setStyleSheet(QStringLiteral("QLabel { color: #a40000; }"));
    m_lblAviso->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblAviso->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(findChild<QWidget*>(QStringLiteral("Frame1")));
    layout->addWidget(m_lblAviso);
    layout->addWidget(m_tabs, 1);

    // Without a database the window opens empty; the main window's status bar says why.
    Steps::run([this] { m_cmbSpecies->addItems(KinshipRanking::species(DbConnection::get())); });
    m_cmbSpecies->setCurrentIndex(-1);
    clearPair();
    resize(sizeHint());
}

frmPlaneador::~frmPlaneador() = default;

void frmPlaneador::buildTop()
{
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    m_cmbSpecies = new QComboBox(frame);
    m_cmbSpecies->setObjectName(QStringLiteral("cmbSpecies"));
    m_cmbSpecies->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cmbSpecies->setMinimumContentsLength(16);
    m_cmbMacho = birdBox(QStringLiteral("cmbMacho"), frame);
    m_cmbFemea = birdBox(QStringLiteral("cmbFemea"), frame);
    m_cmbGeracoes = new QComboBox(frame);
    m_cmbGeracoes->setObjectName(QStringLiteral("cmbGeracoes"));
    for (int g = 3; g <= 8; ++g)
        m_cmbGeracoes->addItem(QString::number(g), g);
    m_cmbGeracoes->addItem(tr("Todas"), Kinship::AllGenerations);
    m_cmbGeracoes->setCurrentIndex(m_cmbGeracoes->count() - 1);
    m_cmbGeracoes->setToolTip(tr("Gerações de antepassados das crias consideradas (os pais são a primeira)"));
    m_cmdImprimir = new QPushButton(tr("Imprimir…"), frame);
    m_cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    m_cmdImprimir->setToolTip(tr("Imprimir a página do casal"));
    m_cmdPDF = new QPushButton(tr("Guardar PDF…"), frame);
    m_cmdPDF->setObjectName(QStringLiteral("cmdPDF"));
    m_cmdPDF->setToolTip(tr("Guardar a página do casal num ficheiro PDF"));

    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(caption(QStringLiteral("lblEspecie"), tr("Espécie"), frame), 0, 0);
    grid->addWidget(m_cmbSpecies, 0, 1);
    grid->addWidget(caption(QStringLiteral("lblGeracoes"), tr("Gerações"), frame), 0, 2);
    grid->addWidget(m_cmbGeracoes, 0, 3);
    grid->addWidget(caption(QStringLiteral("lblMacho"), tr("Macho"), frame), 1, 0);
    grid->addWidget(m_cmbMacho, 1, 1);
    grid->addWidget(caption(QStringLiteral("lblFemea"), tr("Fêmea"), frame), 1, 2);
    grid->addWidget(m_cmbFemea, 1, 3);
    grid->setColumnStretch(4, 1);
    grid->addWidget(m_cmdImprimir, 0, 5);
    grid->addWidget(m_cmdPDF, 1, 5);

    connect(m_cmbSpecies, &QComboBox::textActivated, this, &frmPlaneador::chooseSpecies);
    for (QComboBox* box : {m_cmbMacho, m_cmbFemea}) {
        connect(box, &QComboBox::activated, this, [this, box](int) { birdChosen(box); });
        connect(box->lineEdit(), &QLineEdit::returnPressed, this, [this, box] { birdTyped(box); });
    }
    connect(m_cmbGeracoes, &QComboBox::activated, this, [this](int) { showPair(); });
    connect(m_cmdImprimir, &QPushButton::clicked, this, &frmPlaneador::printPage);
    connect(m_cmdPDF, &QPushButton::clicked, this, &frmPlaneador::savePdf);
}

QWidget* frmPlaneador::buildPairPage()
{
    auto* page = new QWidget(m_tabs);
    page->setObjectName(QStringLiteral("fraCasal"));

    auto* fBox = new QWidget(page);
    fBox->setObjectName(QStringLiteral("fraF"));
    m_lblFTitulo = caption(QStringLiteral("lblFTitulo"), tr("F das crias"), fBox);
    m_lblFTitulo->setAlignment(Qt::AlignCenter);
    m_lblF = new QLabel(fBox);
    m_lblF->setObjectName(QStringLiteral("lblF"));
    m_lblF->setAlignment(Qt::AlignCenter);
    QFont big = m_lblF->font();
    big.setPointSizeF(big.pointSizeF() * 2.6);
    big.setBold(true);
    m_lblF->setFont(big);
    m_lblF->setMinimumWidth(m_lblF->fontMetrics().horizontalAdvance(InbreedingBands::percent(1.0)) + 16);
    m_lblF->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* fLayout = new QVBoxLayout(fBox);
    fLayout->setContentsMargins(0, 0, 0, 0);
    fLayout->addStretch(1);
    fLayout->addWidget(m_lblFTitulo);
    fLayout->addWidget(m_lblF);
    fLayout->addStretch(1);

    m_grdAntepassados = new QTableView(page);
    m_grdAntepassados->setObjectName(QStringLiteral("grdAntepassados"));
    m_grdAntepassados->setModel(m_ancestors);
    ViewExport::Options ancestorsExport;
    ancestorsExport.name = [this] {
        return tr("Antepassados comuns %1 x %2").arg(m_figures.male, m_figures.female);
    };
    ViewExport::offer(m_grdAntepassados, ancestorsExport);
    m_grdAntepassados->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdAntepassados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdAntepassados->verticalHeader()->hide();
    m_grdAntepassados->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        m_grdAntepassados->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);

    m_treMacho = new PedigreeTree(tr("Genealogia do macho"), page);
    m_treMacho->setObjectName(QStringLiteral("treMacho"));
    m_treFemea = new PedigreeTree(tr("Genealogia da fêmea"), page);
    m_treFemea->setObjectName(QStringLiteral("treFemea"));

    auto* top = new QHBoxLayout;
    top->addWidget(fBox);
    top->addWidget(m_grdAntepassados, 1);
    auto* trees = new QSplitter(Qt::Horizontal, page);
    trees->setObjectName(QStringLiteral("splGenealogias"));
    trees->addWidget(m_treMacho);
    trees->addWidget(m_treFemea);
    trees->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top, 2);
    layout->addWidget(trees, 3);
    return page;
}

QWidget* frmPlaneador::buildRankingPage()
{
    auto* page = new QWidget(m_tabs);
    page->setObjectName(QStringLiteral("fraMelhores"));
    m_cmbRaca = new QComboBox(page);
    m_cmbRaca->setObjectName(QStringLiteral("cmbRaca"));
    m_cmbRaca->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cmbRaca->setMinimumContentsLength(18);
    m_lblMelhores = new QLabel(page);
    m_lblMelhores->setObjectName(QStringLiteral("lblMelhores"));
    m_lblMelhores->setWordWrap(true);
    m_cmdExportar = new QPushButton(tr("Exportar…"), page);
    m_cmdExportar->setObjectName(QStringLiteral("cmdExportar"));
    m_cmdExportar->setToolTip(tr("Exportar esta lista para uma folha de cálculo"));
    m_grdMelhores = new QTableView(page);
    m_grdMelhores->setObjectName(QStringLiteral("grdMelhores"));
    // Sorted by any column a click on its heading chooses; the chicks' F first.
    m_sortedCouples->setSourceModel(m_couples);
    m_sortedCouples->setSortRole(CoupleTable::SortRole);
    m_grdMelhores->setModel(m_sortedCouples);
    m_grdMelhores->horizontalHeader()->setSortIndicator(4, Qt::AscendingOrder);
    m_grdMelhores->setSortingEnabled(true);
    m_grdMelhores->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdMelhores->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdMelhores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdMelhores->setToolTip(tr("Duplo clique: estudar este casal. Os ovos, a eclosão e a criação de cada ave "
                                 "são os seus resultados passados no Registo de Criações, com todos os seus "
                                 "parceiros; um clique no título de uma coluna ordena por ela."));
    // Every figure whole; what room is left goes to the last column.
    m_grdMelhores->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_grdMelhores->horizontalHeader()->setStretchLastSection(true);
    m_grdMelhores->verticalHeader()->setDefaultSectionSize(m_grdMelhores->fontMetrics().height() + 6);

    m_cmbMelhoresMacho = new QComboBox(page);
    m_cmbMelhoresMacho->setObjectName(QStringLiteral("cmbMelhoresMacho"));
    m_cmbMelhoresFemea = new QComboBox(page);
    m_cmbMelhoresFemea->setObjectName(QStringLiteral("cmbMelhoresFemea"));
    for (QComboBox* box : {m_cmbMelhoresMacho, m_cmbMelhoresFemea}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(14);
    }

    auto* bar = new QHBoxLayout;
    bar->addWidget(caption(QStringLiteral("lblRaca"), tr("Raça"), page));
    bar->addWidget(m_cmbRaca);
    bar->addWidget(caption(QStringLiteral("lblMelhoresMacho"), tr("Macho"), page));
    bar->addWidget(m_cmbMelhoresMacho);
    bar->addWidget(caption(QStringLiteral("lblMelhoresFemea"), tr("Fêmea"), page));
    bar->addWidget(m_cmbMelhoresFemea);
    bar->addStretch(1);
    bar->addWidget(m_cmdExportar);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(m_lblMelhores);
    layout->addWidget(m_grdMelhores, 1);

    connect(m_cmbRaca, &QComboBox::activated, this, [this](int) {
        fillRankingBirds();
        m_rankingStale = true;
        rankCouples();
    });
    for (QComboBox* box : {m_cmbMelhoresMacho, m_cmbMelhoresFemea})
        connect(box, &QComboBox::activated, this, [this](int) {
            m_rankingStale = true;
            rankCouples();
        });
    connect(m_grdMelhores, &QTableView::doubleClicked, this, &frmPlaneador::coupleActivated);
    ViewExport::offer(m_grdMelhores, {[this] { return tr("Melhores casais %1").arg(m_species).trimmed(); },
                                      CoupleTable::ValueRole,
                                      {{4, db::ValueKind::Real}, {5, db::ValueKind::Real}, {6, db::ValueKind::Real},
                                       {7, db::ValueKind::Real}, {8, db::ValueKind::Real}, {9, db::ValueKind::Real},
                                       {10, db::ValueKind::Real}}});
    connect(m_cmdExportar, &QPushButton::clicked, this, [this] { ViewExport::exportView(m_grdMelhores); });
    return page;
}

void frmPlaneador::chooseSpecies(const QString& species)
{
    m_species = species;
    m_male = m_female = Parentage::Unknown;
    m_males.clear();
    m_females.clear();
    m_inbreeding.reset();
    m_parentage.reset();
    m_rankingStale = true;
    for (QComboBox* box : {m_cmbMacho, m_cmbFemea, m_cmbRaca, m_cmbMelhoresMacho, m_cmbMelhoresFemea})
        box->clear();
    clearPair();
    m_couples->setCouples({}, m_bands);
    WaitCursor wait;
    const bool read = StopAndShow::run(
        this, FailureMessage::titled(Caption()),
        [&] {
            const db::ConnectionPtr c = DbConnection::get();
            m_males = KinshipRanking::stockBirds(c, species, QStringLiteral("M"));
            m_females = KinshipRanking::stockBirds(c, species, QStringLiteral("F"));
            m_parentage = std::make_unique<Parentage>(Parentage::readAll(c));
        },
        [&] {
            wait.restore();
            m_males.clear();
            m_females.clear();
            m_parentage.reset();
        });
    if (!read)
        return;
    wait.restore();
    m_inbreeding = std::make_unique<Inbreeding>(*m_parentage);
    for (const auto& b : m_males)
        m_cmbMacho->addItem(b.identification);
    for (const auto& b : m_females)
        m_cmbFemea->addItem(b.identification);
    for (QComboBox* box : {m_cmbMacho, m_cmbFemea}) {
        box->setCurrentIndex(-1);
        box->setEditText({});
    }
    m_cmbRaca->addItem(AllBreeds());
    m_cmbRaca->addItems(KinshipRanking::breedsOf(m_males, m_females));
    fillRankingBirds();

    QStringList notes = m_parentage->problems();
    if (m_males.empty() || m_females.empty())
        notes.prepend(tr("Não há %1 de %2 no Plantel.")
                          .arg(m_males.empty() ? QStringLiteral("machos") : QStringLiteral("fêmeas"), species));
    // A register with many faults would push the planner off the window: the
    // first few here, all of them in the tool-tip.
    constexpr int Shown = 3;
    QStringList shown = notes.mid(0, Shown);
    if (notes.size() > Shown)
        shown << tr("… e mais %1 (todas na dica desta linha).").arg(notes.size() - Shown);
    m_lblAviso->setText(shown.join(QLatin1Char('\n')));
    m_lblAviso->setToolTip(notes.join(QLatin1Char('\n')));
    m_lblAviso->setVisible(!notes.isEmpty());
    rankCouples();
}

// Turns the text of a box into a position in m_parentage. The text must be the whole
// identification of a bird in the given list, compared by the rule of identity; a bird that is in
// the register but not in that list gives Unknown, as do an empty box and a species not yet read.
int frmPlaneador::chosen(QComboBox* box, const std::vector<KinshipRanking::StockBird>& birds) const
{
    const QString text = box->currentText().trimmed();
    if (text.isEmpty() || !m_parentage)
        return Parentage::Unknown;
    for (const auto& b : birds)
        if (db::identity::same(b.identification, text))
            return m_parentage->find(b.identification);
    return Parentage::Unknown;
}

// MatchFixedString ignores case. A name not in the list is written as plain text after the index
// is set to -1, since setting the index changes the text too.
void frmPlaneador::setChosen(QComboBox* box, const QString& identification)
{
    const int at = box->findText(identification, Qt::MatchFixedString);
    box->setCurrentIndex(at);
    if (at < 0)
        box->setEditText(identification);
}

void frmPlaneador::birdChosen(QComboBox* box)
{
    int& bird = box == m_cmbMacho ? m_male : m_female;
    const int now = chosen(box, box == m_cmbMacho ? m_males : m_females);
    // Half-typed or unknown text leaves the pair on screen as it is, and the same bird again costs
    // no new analysis.
    if (now == Parentage::Unknown || now == bird)
        return;
    bird = now;
    showPair();
}

void frmPlaneador::birdTyped(QComboBox* box)
{
    const bool male = box == m_cmbMacho;
    const QString text = box->currentText().trimmed();
    if (text.isEmpty())
        return;
    if (chosen(box, male ? m_males : m_females) == Parentage::Unknown) {
        Dialogs::inform(this,
                        m_species.isEmpty()
                            ? tr("Escolha primeiro a espécie.")
                            : tr("\"%1\" não é %2 de %3 no Plantel.")
                                  .arg(text, male ? tr("um macho") : tr("uma fêmea"), m_species),
                        Caption());
        // The box shows again the bird the figures are about.
        const int shown = male ? m_male : m_female;
        setChosen(box, shown == Parentage::Unknown ? QString() : m_parentage->identification(shown));
        return;
    }
    // The stored spelling, whatever the case typed.
    setChosen(box, m_parentage->identification(chosen(box, male ? m_males : m_females)));
    birdChosen(box);
}

int frmPlaneador::generations() const
{
    return m_cmbGeracoes->currentData().toInt();
}

void frmPlaneador::clearPair()
{
    m_figures = {};
    m_highlight.clear();
    m_ancestorColors.clear();
    m_shownGenerations = -1;
    m_lblF->setText(QStringLiteral("—"));
    m_lblF->setStyleSheet({});
    m_lblF->setToolTip(tr("Escolha um macho e uma fêmea"));
    m_ancestors->setAncestors({}, {});
    m_treMacho->clearLine();
    m_treFemea->clearLine();
    m_cmdImprimir->setEnabled(false);
    m_cmdPDF->setEnabled(false);
}

void frmPlaneador::showPair()
{
    if (!m_parentage || !m_inbreeding || m_male == Parentage::Unknown || m_female == Parentage::Unknown) {
        clearPair();
        return;
    }
    const int depth = generations();
    m_figures = Kinship::analyse(*m_parentage, *m_inbreeding, m_male, m_female, depth);
    m_shownGenerations = depth;
    m_highlight.clear();
    m_ancestorColors.clear();
    const QList<QColor>& palette = ancestorPalette();
    for (size_t i = 0; i < m_figures.ancestors.size(); ++i) {
        const QColor c = palette[int(i % size_t(palette.size()))];
        m_ancestorColors << c;
        m_highlight.insert(m_parentage->find(m_figures.ancestors[i].identification), c);
    }
    const QColor band = m_bands.colorOf(m_figures.chicksF);
    m_lblF->setText(InbreedingBands::percent(m_figures.chicksF));
    m_lblF->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(band.name()));
    m_lblF->setToolTip(tr("Verde abaixo de %1, vermelho acima de %2 (definições, grupo [Inbreeding])")
                           .arg(InbreedingBands::percent(m_bands.greenBelow / 100.0),
                                InbreedingBands::percent(m_bands.redAbove / 100.0)));
    m_ancestors->setAncestors(m_figures.ancestors, m_ancestorColors);
    // Each parent's tree holds it and the generations above it within the depth.
    const int levels = depth == Kinship::AllGenerations ? MaxShownLevels : depth;
    m_treMacho->showLine(*m_parentage, m_male, levels, m_highlight);
    m_treFemea->showLine(*m_parentage, m_female, levels, m_highlight);
    m_cmdImprimir->setEnabled(true);
    m_cmdPDF->setEnabled(true);
}

// The males and females of the breed chosen; a bird chosen before stays
// chosen while it is of that breed.
void frmPlaneador::fillRankingBirds()
{
    const QString breed = m_cmbRaca->currentIndex() > 0 ? m_cmbRaca->currentText() : QString();
    // Notes the bird chosen before clearing the box. If it is not of the new breed, findText gives
    // -1 and max turns that into row 0, the entry for all birds. Setting the index from code sends
    // no activated signal, so the caller has to rank afterwards.
    const auto fill = [&breed](QComboBox* box, const std::vector<KinshipRanking::StockBird>& birds, const QString& all) {
        const QString chosen = box->currentIndex() > 0 ? box->currentText() : QString();
        box->clear();
        box->addItem(all);
        for (const auto& b : KinshipRanking::ofBreed(birds, breed))
            box->addItem(b.identification);
        box->setCurrentIndex(std::max(0, chosen.isEmpty() ? 0 : box->findText(chosen)));
    };
    fill(m_cmbMelhoresMacho, m_males, tr("(todos os machos)"));
    fill(m_cmbMelhoresFemea, m_females, tr("(todas as fêmeas)"));
}

void frmPlaneador::rankCouples()
{
    if (m_tabs->currentIndex() != 1 || !m_rankingStale || !m_parentage)
        return;
    m_rankingStale = false;
    const QString breed = m_cmbRaca->currentIndex() > 0 ? m_cmbRaca->currentText() : QString();
    auto males = KinshipRanking::ofBreed(m_males, breed);
    auto females = KinshipRanking::ofBreed(m_females, breed);
    // One bird against all of the other sex: "the best females for this male".
    const auto only = [](std::vector<KinshipRanking::StockBird>& birds, const QComboBox* box) {
        if (box->currentIndex() <= 0)
            return;
        std::erase_if(birds, [box](const KinshipRanking::StockBird& b) { return b.identification != box->currentText(); });
    };
    only(males, m_cmbMelhoresMacho);
    only(females, m_cmbMelhoresFemea);
    const qint64 couples = qint64(males.size()) * qint64(females.size());
    const auto count = [](qint64 n) { return Regional::number(double(n), 0); };
    if (couples > KinshipRanking::MaxCouples) {
        m_couples->setCouples({}, m_bands);
        // What narrows the list further: the breed first, if none is chosen yet.
        const QString narrower = breed.isEmpty() ? tr("escolha uma raça, um macho ou uma fêmea")
                                                 : tr("escolha um macho ou uma fêmea");
        m_lblMelhores->setText(tr("%1 machos × %2 fêmeas são %3 casais, mais do que os %4 que se ordenam "
                                  "de uma vez: %5.")
                                   .arg(count(qint64(males.size())), count(qint64(females.size())), count(couples),
                                        count(KinshipRanking::MaxCouples), narrower));
        m_cmdExportar->setEnabled(false);
        return;
    }
    {
        WaitCursor wait;
        std::vector<SeasonFigures::Bird> past;
        Steps::run([&] { past = SeasonFigures::birds(SeasonFigures::read(DbConnection::get(), m_species)); });
        m_couples->setPastResults(past);
        m_couples->setCouples(KinshipRanking::rank(*m_parentage, *m_inbreeding, males, females), m_bands);
    }
    m_lblMelhores->setText(tr("%1 casais, do menos ao mais consanguíneo (todas as gerações)").arg(count(couples)));
    m_cmdExportar->setEnabled(couples > 0);
}

void frmPlaneador::coupleActivated(const QModelIndex& shown)
{
    const QModelIndex index = m_sortedCouples->mapToSource(shown);
    if (!index.isValid() || index.row() >= int(m_couples->couples().size()))
        return;
    const KinshipRanking::Couple& c = m_couples->couples()[size_t(index.row())];
    setChosen(m_cmbMacho, c.male.identification);
    setChosen(m_cmbFemea, c.female.identification);
    m_male = m_parentage->find(c.male.identification);
    m_female = m_parentage->find(c.female.identification);
    m_tabs->setCurrentIndex(0);
    showPair();
}

void frmPlaneador::printPage()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Caption());
    if (!Dialogs::print(this, printer))
        return;
    PairPlanDocument page{m_species, m_shownGenerations,
                          m_shownGenerations == Kinship::AllGenerations ? MaxShownLevels : m_shownGenerations,
                          m_parentage.get(), m_male, m_female, m_figures, m_highlight, m_ancestorColors, m_bands};
    page.build()->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        Dialogs::critical(this, tr("Não foi possível imprimir a página do casal."), Caption());
    else
        Notice::printed(printer);
}

void frmPlaneador::savePdf()
{
    const QString suggested = QDir::home().filePath(
        tr("Casal %1 x %2.pdf").arg(m_figures.male, m_figures.female).replace(QLatin1Char('/'), QLatin1Char('-')));
    QString file = Dialogs::saveFileName(this, tr("Guardar PDF"), suggested,
                                         tr("Documentos PDF (*.pdf)"));
    if (file.isEmpty())
        return;
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    PairPlanDocument page{m_species, m_shownGenerations,
                          m_shownGenerations == Kinship::AllGenerations ? MaxShownLevels : m_shownGenerations,
                          m_parentage.get(), m_male, m_female, m_figures, m_highlight, m_ancestorColors, m_bands};
    QPdfWriter writer(file);
    writer.setTitle(Caption());
    writer.setPageSize(QPageSize(QPageSize::A4));
    page.build()->print(&writer);
    if (!QFileInfo(file).isFile() || QFileInfo(file).size() == 0)
        Dialogs::critical(this, tr("Não foi possível gravar o PDF em %1.").arg(file), Caption());
    else
        Notice::written(file);
}
