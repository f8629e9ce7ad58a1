#include "breeding/frmCriacoes.h"

#include "breeding/ChickCopier.h"
#include "breeding/ClutchCommands.h"
#include "breeding/ClutchHeader.h"
#include "breeding/CoupleBar.h"
#include "breeding/DateDropBox.h"
#include "breeding/EggLines.h"
#include "breeding/RegisterState.h"
#include "breeding/SelectionBox.h"
#include "breeding/SelectionCascade.h"
#include "core/Dialogs.h"
#include "core/Icons.h"
#include "core/Screens.h"
#include "core/WaitCursor.h"
#include "core/grid/DataGrid.h"
#include "core/grid/GridColumn.h"
#include "core/grid/GridExport.h"
#include "core/grid/frmCalendar.h"
#include "breeding/data/RegisterQueries.h"
#include "core/data/DbConnection.h"
#include "core/data/RegionalFormats.h"
#include "core/data/Steps.h"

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

#include <memory>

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
      m_state(new RegisterState(this)),
      m_cmbSpecies(new SelectionBox(this)),
      m_cmbAno(new SelectionBox(this)),
      m_cmbFemea(new SelectionBox(this)),
      m_cmbMacho(new SelectionBox(this)),
      m_cmbNinhada(new SelectionBox(this)),
      m_frame1(bar(QStringLiteral("Frame1"), this)),
      m_parentsBar(bar(QStringLiteral("fraMacFem"), this)),
      m_coupleBar(new CoupleBar(m_state, m_parentsBar)),
      m_clutchHeader(new ClutchHeader(m_state, this)),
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
    bindBoxes();
    m_eggLines = new EggLines(m_state, [this] { return calendarTitleColour(); }, this);
    m_commands = new ClutchCommands(m_state, m_clutchHeader, m_eggLines, this);
    m_copier = new ChickCopier(m_eggLines, [this] { return m_state->selection().species; }, this);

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
    connect(m_state, &RegisterState::coupleOpenChanged, m_parentsBar, &QWidget::setVisible);
    connect(m_state, &RegisterState::choiceMissing, this, &frmCriacoes::askForChoice);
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

SelectionBox* frmCriacoes::boxOf(RegisterState::Field field) const
{
    switch (field) {
    case RegisterState::Field::Species:
        return m_cmbSpecies;
    case RegisterState::Field::Year:
        return m_cmbAno;
    case RegisterState::Field::Female:
        return m_cmbFemea;
    case RegisterState::Field::Male:
        return m_cmbMacho;
    case RegisterState::Field::Clutch:
        break;
    }
    return m_cmbNinhada;
}

void frmCriacoes::bindBoxes()
{
    using Field = RegisterState::Field;
    // While a box is being given the state's text, its passing texts are not choices.
    auto pushing = std::make_shared<bool>(false);
    for (const Field field : {Field::Species, Field::Year, Field::Female, Field::Male, Field::Clutch}) {
        SelectionBox* shown = boxOf(field);
        connect(shown, &QComboBox::editTextChanged, m_state, [this, field, pushing](const QString& text) {
            if (!*pushing)
                m_state->setText(field, text);
        });
    }
    connect(m_state, &RegisterState::textChanged, this, [this, pushing](Field field, const QString& text) {
        SelectionBox* shown = boxOf(field);
        if (shown->text() == text)
            return;
        *pushing = true;
        shown->setText(text);
        *pushing = false;
    });
}

void frmCriacoes::askForChoice(RegisterState::Field field)
{
    const char* message = field == RegisterState::Field::Species ? "Tem que escolher a espécie de ave"
                          : field == RegisterState::Field::Male  ? "Tem que escolher o Macho"
                                                                 : "Tem que escolher a Fêmea";
    Dialogs::inform(this, QString::fromUtf8(message));
    boxOf(field)->setFocus();
}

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
    m_state->setCoupleOpen(true);
    m_eggLines->hide();
    m_clutchHeader->hide();
}

void frmCriacoes::showCoupleFigures()
{
    m_coupleBar->refresh();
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
    m_state->setText(RegisterState::Field::Male, QString());
    m_state->setText(RegisterState::Field::Female, QString());
    m_selection->FillMaleCombo();
    m_selection->FillFemaleCombo();
    m_selection->FillClutchCombo();
    showCoupleBar();
}

void frmCriacoes::femaleChosen()
{
    WaitCursor wait;
    m_eggLines->writePending();
    m_state->setText(RegisterState::Field::Male, QString());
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
    m_state->setText(RegisterState::Field::Male, QString());
    m_state->setText(RegisterState::Field::Female, QString());
    LoadHeader();
    LoadEggGrid(false);
}

QString frmCriacoes::shownClutch() const
{
    return m_state->writtenClutch();
}

void frmCriacoes::showClutch(const QString& clutch)
{
    QStringList place;
    if (!Steps::run([&] { place = RegisterQueries::clutchPlace(DbConnection::get(), clutch); }) || place.isEmpty())
        return;
    m_state->setText(RegisterState::Field::Species, place.at(0));
    speciesChosen();
    m_state->setText(RegisterState::Field::Year, place.at(1));
    yearChosen();
    m_state->setText(RegisterState::Field::Clutch, clutch);
    clutchChosen();
}

QVariantMap frmCriacoes::shownEggLine() const
{
    DataGrid* grid = m_eggLines->grid();
    const db::RecordSet* records = grid->recordSet();
    const int row = grid->currentRow();
    if (!records || row < 0 || row >= records->loadedCount())
        return {};
    return {{QStringLiteral("egg"), grid->column(QStringLiteral("Ovo")).cellValue(records->bookmark(row))},
            {QStringLiteral("field"), grid->column(grid->currentColumn()).name()}};
}

void frmCriacoes::showEggLine(const QVariantMap& line)
{
    DataGrid* grid = m_eggLines->grid();
    db::RecordSet* records = grid->recordSet();
    if (!records)
        return;
    const GridColumn& egg = grid->column(QStringLiteral("Ovo"));
    int column = egg.index();
    const QString field = line.value(QStringLiteral("field")).toString();
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->column(c).name() == field)
            column = c;
    }
    for (int row = 0; row < records->loadedCount(); ++row) {
        if (egg.cellValue(records->bookmark(row)).toInt() == line.value(QStringLiteral("egg")).toInt()) {
            grid->setCurrentCell(row, column);
            grid->view()->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void frmCriacoes::LoadHeader()
{
    const int clutches = m_clutchHeader->LoadHeader();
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
    using Field = RegisterState::Field;
    const std::pair<Field, QString> fromClutch[] = {
        {Field::Year, shown.year}, {Field::Male, shown.male}, {Field::Female, shown.female}};
    // A chosen value is never overwritten.
    for (const auto& [field, value] : fromClutch)
        if (m_state->text(field).trimmed().isEmpty())
            m_state->setText(field, value);
    m_state->setText(Field::Clutch, shown.clutch);
}

void frmCriacoes::LoadEggGrid(bool allowAdd)
{
    m_eggLines->LoadEggGrid(allowAdd, m_clutchHeader->clutchCount());
}

void frmCriacoes::clutchDeleted()
{
    m_state->setCoupleOpen(false);
    m_clutchHeader->hide();
    m_eggLines->hide();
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
        m_state->setText(RegisterState::Field::Year, date.toString(QStringLiteral("yyyy")));
}

void frmCriacoes::statistics()
{
    const BreedingSelection& chosen = m_state->selection();
    if (chosen.species.trimmed().isEmpty()) {
        Dialogs::inform(this, QStringLiteral("Tem que escolher a espécie!"));
        m_cmbSpecies->setFocus();
        return;
    }
    if (chosen.year.trimmed().isEmpty()) {
        Dialogs::inform(this, QStringLiteral("Tem que escolher o Ano!"));
        m_cmbAno->setFocus();
        return;
    }
    Screens::table().showStatistics(chosen);
}

void frmCriacoes::Unload()
{
    m_eggLines->SaveColumnWidths();
    unsetCursor();
}
