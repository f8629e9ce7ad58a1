#include "breeding/frmCriacoes.h"

#include "breeding/ChickCopier.h"
#include "breeding/ClutchCommands.h"
#include "breeding/ClutchHeader.h"
#include "breeding/CoupleBar.h"
#include "breeding/DateDropBox.h"
#include "breeding/EggLines.h"
#include "breeding/SelectionBox.h"
#include "breeding/SelectionCascade.h"
#include "core/Dialogs.h"
#include "core/Icons.h"
#include "core/Screens.h"
#include "core/WaitCursor.h"
#include "core/grid/GridExport.h"
#include "core/grid/frmCalendar.h"
#include "core/data/RegionalFormats.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFrame* bar(const QString& name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(6);
    return frame;
}

void addField(QFrame* frame, const QString& caption, QWidget* box)
{
    auto* layout = static_cast<QHBoxLayout*>(frame->layout());
    auto* label = new QLabel(caption, frame);
    label->setBuddy(box);
    if (layout->count() > 0)
        layout->addSpacing(12);
    layout->addWidget(label);
    layout->addWidget(box);
}

} // namespace

frmCriacoes::frmCriacoes(QWidget* parent)
    : MdiChild(parent),
      m_cmbSpecies(new SelectionBox(this)),
      m_cmbAno(new SelectionBox(this)),
      m_cmbFemea(new SelectionBox(this)),
      m_cmbMacho(new SelectionBox(this)),
      m_cmbNinhada(new SelectionBox(this)),
      m_frame1(bar(QStringLiteral("Frame1"), this)),
      m_parentsBar(bar(QStringLiteral("fraMacFem"), this)),
      m_coupleBar(new CoupleBar(m_parentsBar)),
      m_clutchHeader(new ClutchHeader(this)),
      m_eggLines(nullptr),
      m_cb(new QToolBar(this))
{
    WaitCursor wait;
    setObjectName(QStringLiteral("frmCriacoes"));
    setWindowTitle(QStringLiteral("Criações"));
    m_cmbSpecies->setObjectName(QStringLiteral("cmbSpecies"));
    m_cmbAno->setObjectName(QStringLiteral("cmbAno"));
    m_cmbFemea->setObjectName(QStringLiteral("cmbFemea"));
    m_cmbMacho->setObjectName(QStringLiteral("cmbMacho"));
    m_cmbNinhada->setObjectName(QStringLiteral("cmbNinhada"));
    m_cmbAno->setMinimumContentsLength(6);
    m_cmbSpecies->setMinimumContentsLength(20);

    m_selection = new SelectionCascade(m_cmbSpecies, m_cmbAno, m_cmbFemea, m_cmbMacho, m_cmbNinhada, this);
    m_eggLines = new EggLines(
        EggLines::Hooks{
            [this] { return m_selection->selection(); },
            [this] { return m_commands->CheckCouple(); },
            [this] { return writtenClutch(); },
            [this] { return calendarTitleColour(); },
        },
        this);
    m_commands = new ClutchCommands(m_selection, m_clutchHeader, m_eggLines, m_parentsBar, this);
    m_copier = new ChickCopier(m_eggLines, [this] { return m_cmbSpecies->text(); }, this);

    buildLayout();

    connect(m_cmbSpecies, &SelectionBox::chosen, this, &frmCriacoes::speciesChosen);
    connect(m_cmbAno, &SelectionBox::chosen, this, &frmCriacoes::yearChosen);
    connect(m_cmbFemea, &SelectionBox::chosen, this, &frmCriacoes::femaleChosen);
    connect(m_cmbMacho, &SelectionBox::chosen, this, &frmCriacoes::maleChosen);
    connect(m_cmbNinhada, &SelectionBox::chosen, this, &frmCriacoes::clutchChosen);
    connect(m_clutchHeader->dateBox(), &DateDropBox::dropDown, this, &frmCriacoes::dateDropDown);
    connect(m_cmdNovo, &QToolButton::clicked, m_commands, &ClutchCommands::NewClutch);
    connect(m_cmdGravar, &QToolButton::clicked, m_commands, &ClutchCommands::Save);
    connect(m_cmdCancelar, &QToolButton::clicked, m_commands, &ClutchCommands::Delete);
    connect(m_cmdEstatisticas, &QToolButton::clicked, this, &frmCriacoes::statistics);
    connect(m_commands, &ClutchCommands::clutchDeleted, this, &frmCriacoes::clutchDeleted);
    connect(m_eggLines, &EggLines::copyRequested, m_copier, &ChickCopier::CopyToStock);
    // After the handlers above have settled the selection.
    for (SelectionBox* box : {m_cmbSpecies, m_cmbAno, m_cmbFemea, m_cmbMacho, m_cmbNinhada})
        connect(box, &SelectionBox::chosen, this, &frmCriacoes::showCoupleFigures);
    for (QToolButton* tool : {m_cmdNovo, m_cmdGravar})
        connect(tool, &QToolButton::clicked, this, &frmCriacoes::showCoupleFigures);
    connect(m_commands, &ClutchCommands::clutchDeleted, this, &frmCriacoes::showCoupleFigures);

    m_selection->fillStartLists();
    m_clutchHeader->prepareLists();
    m_eggLines->prepareDropDowns();
    m_parentsBar->hide();
    m_clutchHeader->hide();
    m_eggLines->hide();
    resize(sizeHint());
}

frmCriacoes::~frmCriacoes() = default;

void frmCriacoes::buildLayout()
{
    addField(m_frame1, QStringLiteral("Espécie"), m_cmbSpecies);
    addField(m_frame1, QStringLiteral("Ano"), m_cmbAno);
    static_cast<QHBoxLayout*>(m_frame1->layout())->addStretch(1);
    addField(m_parentsBar, QStringLiteral("Fêmea"), m_cmbFemea);
    addField(m_parentsBar, QStringLiteral("Macho"), m_cmbMacho);
    addField(m_parentsBar, QStringLiteral("Ninhada"), m_cmbNinhada);
    static_cast<QHBoxLayout*>(m_parentsBar->layout())->addStretch(1);
    m_parentsBar->layout()->addWidget(m_coupleBar);

    m_cb->setObjectName(QStringLiteral("CB"));
    m_cb->setOrientation(Qt::Vertical);
    m_cb->setIconSize(QSize(32, 32));
    m_cmdNovo = addTool(QStringLiteral("cmdNovo"), QStringLiteral("Novo Registo"), QStringLiteral("document-new"),
                        QStyle::SP_FileIcon);
    m_cmdGravar = addTool(QStringLiteral("cmdGravar"), QStringLiteral("Gravar"), QStringLiteral("document-save"),
                          QStyle::SP_DialogSaveButton);
    m_cmdCancelar = addTool(QStringLiteral("cmdCancelar"), QStringLiteral("Apagar Registo"),
                            QStringLiteral("edit-delete"), QStyle::SP_TrashIcon);
    m_cmdEstatisticas = addTool(QStringLiteral("cmdEstatisticas"), QStringLiteral("Estatísticas"),
                                QStringLiteral("x-office-spreadsheet"), QStyle::SP_FileDialogDetailedView);
    m_cb->addWidget(GridExport::toolButton(m_eggLines->grid(), m_cb));

    auto* panels = new QVBoxLayout;
    panels->setSpacing(4);
    panels->addWidget(m_clutchHeader);
    panels->addWidget(m_eggLines, 1);
    panels->addStretch(0);
    auto* body = new QHBoxLayout;
    body->setSpacing(4);
    body->addLayout(panels, 1);
    body->addWidget(m_cb, 0, Qt::AlignTop);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(4);
    root->addWidget(m_frame1);
    root->addWidget(m_parentsBar);
    root->addLayout(body, 1);
}

QToolButton* frmCriacoes::addTool(const QString& name, const QString& toolTip, const QString& icon, int fallback)
{
    auto* button = new QToolButton(m_cb);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    QIcon picture = Icons::get(icon);
    // No theme and no bundled picture (the statistics have none): the style's own.
    if (picture.pixmap(32).isNull())
        picture = style()->standardIcon(QStyle::StandardPixmap(fallback));
    button->setIcon(picture);
    button->setIconSize(m_cb->iconSize());
    button->setAutoRaise(true);
    m_cb->addWidget(button);
    return button;
}

void frmCriacoes::showCoupleBar()
{
    m_parentsBar->show();
    m_eggLines->hide();
    m_clutchHeader->hide();
}

void frmCriacoes::showCoupleFigures()
{
    m_coupleBar->setCouple(m_cmbSpecies->text(), m_cmbMacho->text(), m_cmbFemea->text(), writtenClutch());
}

void frmCriacoes::speciesChosen()
{
    WaitCursor wait;
    m_eggLines->writePending();
    m_selection->FillYearCombo();
    m_selection->FillMaleCombo();
    m_selection->FillFemaleCombo();
    m_selection->FillClutchCombo();
    showCoupleBar();
}

void frmCriacoes::yearChosen()
{
    WaitCursor wait;
    m_eggLines->writePending();
    m_cmbMacho->clearText();
    m_cmbFemea->clearText();
    m_selection->FillMaleCombo();
    m_selection->FillFemaleCombo();
    m_selection->FillClutchCombo();
    showCoupleBar();
}

void frmCriacoes::femaleChosen()
{
    WaitCursor wait;
    m_eggLines->writePending();
    m_cmbMacho->clearText();
    m_selection->FillClutchCombo();
    LoadHeader();
    LoadEggGrid(false);
}

void frmCriacoes::maleChosen()
{
    WaitCursor wait;
    m_eggLines->writePending();
    m_selection->FillClutchCombo();
    LoadHeader();
    LoadEggGrid(false);
}

void frmCriacoes::clutchChosen()
{
    WaitCursor wait;
    m_eggLines->writePending();
    m_cmbMacho->clearText();
    m_cmbFemea->clearText();
    LoadHeader();
    LoadEggGrid(false);
}

void frmCriacoes::LoadHeader()
{
    const int clutches = m_clutchHeader->LoadHeader(m_selection->selection());
    if (clutches == 1) {
        m_clutchHeader->show();
        ShowHeader();
        return;
    }
    if (clutches == 0)
        m_eggLines->setAllowAdd(false);
    m_clutchHeader->hide();
}

void frmCriacoes::ShowHeader()
{
    const ClutchHeader::Couple shown = m_clutchHeader->ShowHeader();
    const std::pair<SelectionBox*, QString> fromClutch[] = {
        {m_cmbAno, shown.year}, {m_cmbMacho, shown.male}, {m_cmbFemea, shown.female}};
    // A chosen value is never overwritten.
    for (const auto& [box, value] : fromClutch)
        if (box->text().trimmed().isEmpty())
            box->setText(value);
    m_cmbNinhada->setText(shown.clutch);
}

void frmCriacoes::LoadEggGrid(bool allowAdd)
{
    m_eggLines->LoadEggGrid(allowAdd, m_clutchHeader->clutchCount());
}

void frmCriacoes::clutchDeleted()
{
    m_parentsBar->hide();
    m_clutchHeader->hide();
    m_eggLines->hide();
}

QString frmCriacoes::writtenClutch() const
{
    const QString shown = m_clutchHeader->currentClutch();
    return m_clutchHeader->clutchCount() == 1 && !shown.isEmpty() && shown == m_cmbNinhada->text().trimmed() ? shown : QString();
}

QColor frmCriacoes::calendarTitleColour() const
{
    return m_clutchHeader->dateBox()->lineEdit()->palette().color(QPalette::Highlight);
}

void frmCriacoes::dateDropDown()
{
    DateDropBox* box = m_clutchHeader->dateBox();
    const QString picked = frmCalendar::pick(calendarTitleColour(), m_eggLines->palette().color(QPalette::Window),
                                               box->mapToGlobal(QPoint(0, box->height() + 2)));
    if (picked.isEmpty())
        return;
    box->setText(picked);
    const QDate date = Regional::parseDate(picked);
    if (date.isValid())
        m_cmbAno->setText(date.toString(QStringLiteral("yyyy")));
}

void frmCriacoes::statistics()
{
    if (m_cmbSpecies->text().trimmed().isEmpty()) {
        Dialogs::inform(this, QStringLiteral("Tem que escolher a espécie!"));
        m_cmbSpecies->setFocus();
        return;
    }
    if (m_cmbAno->text().trimmed().isEmpty()) {
        Dialogs::inform(this, QStringLiteral("Tem que escolher o Ano!"));
        m_cmbAno->setFocus();
        return;
    }
    Screens::table().showStatistics(
        {m_cmbSpecies->text(), m_cmbAno->text(), m_cmbMacho->text(), m_cmbFemea->text(), m_cmbNinhada->text()});
}

void frmCriacoes::Unload()
{
    m_eggLines->SaveColumnWidths();
    unsetCursor();
}
