#include "reports/frmInfPessoal.h"

#include "core/Dialogs.h"
#include "core/Icons.h"
#include "core/data/DbConnection.h"
#include "core/data/Steps.h"
#include "core/grid/DataGrid.h"
#include "core/grid/GridExport.h"
#include "core/grid/GridFunctions.h"
#include "core/grid/TextBoxFunctions.h"
#include "reports/data/PersonalInfo.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Read when shown, after the translation is in place.
QString Caption()
{
    return QCoreApplication::translate("frmInfPessoal", "Informação Pessoal");
}
constexpr int Margin = 8;
// The longest of the five (a name of 100 characters) need not stretch across a wide window.
constexpr int FieldMaxWidth = 420;

struct BoundField {
    const char* label;
    QString column;
};
const QList<BoundField> Fields = {
    {QT_TRANSLATE_NOOP("frmInfPessoal", " Nome"), QStringLiteral("Nome")},
    {QT_TRANSLATE_NOOP("frmInfPessoal", " Morada"), QStringLiteral("Morada")},
    {QT_TRANSLATE_NOOP("frmInfPessoal", " Cód. Postal"), QStringLiteral("Código Postal")},
    {QT_TRANSLATE_NOOP("frmInfPessoal", " Telefone"), QStringLiteral("Telefone")},
    {QT_TRANSLATE_NOOP("frmInfPessoal", " Telemóvel"), QStringLiteral("Telémovel")},
};

QToolButton* toolButton(QWidget* parent, const QString& name, const QString& text, const QString& icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(Icons::get(icon));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumWidth(72);
    return button;
}

} // namespace

frmInfPessoal::frmInfPessoal(QWidget* parent)
    : MdiChild(parent)
    , m_binder(this)
    , m_toolBar(new QToolBar(this))
    , m_cmdSave(toolButton(m_toolBar, QStringLiteral("CmdSave"), tr("Gravar"), QStringLiteral("document-save")))
    , m_cmdCancel(toolButton(m_toolBar, QStringLiteral("cmdCancel"), tr("Cancelar"), QStringLiteral("process-stop")))
    , m_cmdPremios(toolButton(m_toolBar, QStringLiteral("cmdPremios"), tr("Prémios"), QStringLiteral("emblem-favorite")))
    , m_grid(new DataGrid(this))
{
    setObjectName(QStringLiteral("frmInfPessoal"));
    setWindowTitle(Caption());
    m_ado.setObjectName(QStringLiteral("Ado"));
    m_adoPremios.setObjectName(QStringLiteral("Ado_Premios"));
    m_binder.setRecordSet(&m_ado);
    m_binder.setMessageTitle(Caption());
    connect(&m_binder, &FormBinder::edited, this, [this] { SetEditButtons(true); });
    buildToolBar();
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setCaption(tr("Prémios"));
    m_grid->setAllowAddNew(true);
    m_grid->setAllowDelete(true);
    // Enter moves on to the next cell, and the grid still sees the Enter.
    m_grid->setKeyPress([](int key) {
        if (key == 13)
            TextBoxFunctions::SendTab();
        return key;
    });
    buildLayout();
    loadDetails();
    resize(sizeHint());
}

void frmInfPessoal::buildToolBar()
{
    m_toolBar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolBar->setOrientation(Qt::Vertical);
    m_toolBar->setMovable(false);
    for (QToolButton* button : {m_cmdSave, m_cmdCancel, m_cmdPremios})
        m_toolBar->addWidget(button);
    m_toolBar->addWidget(GridExport::toolButton(m_grid, m_toolBar));
    connect(m_cmdSave, &QToolButton::clicked, this, &frmInfPessoal::saveDetails);
    connect(m_cmdCancel, &QToolButton::clicked, this, &frmInfPessoal::cancelEdit);
    connect(m_cmdPremios, &QToolButton::clicked, this, &frmInfPessoal::togglePrizes);
}

// The tool bar along the left edge; the fields, and below them the prizes grid
// taking the rest of the window.
void frmInfPessoal::buildLayout()
{
    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fields->setVerticalSpacing(Margin / 2);
    for (int i = 0; i < Fields.size(); ++i) {
        auto* label = new QLabel(tr(Fields[i].label), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        auto* text = new QLineEdit(this);
        text->setObjectName(QStringLiteral("Text1_%1").arg(i));
        text->setMinimumWidth(120);
        text->setMaximumWidth(FieldMaxWidth);
        label->setBuddy(text);
        fields->addRow(label, text);
        m_binder.bind(text, Fields[i].column);
    }
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, Margin, Margin, Margin);
    right->setSpacing(Margin);
    right->addLayout(fields);
    right->addWidget(m_grid, 1);
    right->addStretch(0); // keeps the fields at the top while the grid is hidden

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(Margin);
    outer->addWidget(m_toolBar);
    outer->addLayout(right, 1);
}

void frmInfPessoal::loadDetails()
{
    Steps::run([this] { m_ado.open(DbConnection::info(), PersonalInfo::details()); });
    m_binder.load();
    Steps::run([this] {
        m_adoPremios.open(DbConnection::info(), PersonalInfo::prizes());
    });
    Steps::run([this] { m_grid->setRecordSet(&m_adoPremios); });
    m_grid->hide();
    SetEditButtons(false);
    Steps::ignoreFailure([this] { GridFunctions::LoadColumnWidths(m_grid); });
}

void frmInfPessoal::SetEditButtons(bool on)
{
    m_cmdSave->setEnabled(on);
    m_cmdCancel->setEnabled(on);
}

// A save the database refuses is reported, and the changes stay in the
// fields with both buttons enabled, so that nothing typed is lost unnoticed.
// With no row yet, the first save adds it.
void frmInfPessoal::saveDetails()
{
    if (m_binder.write())
        SetEditButtons(false);
}

void frmInfPessoal::cancelEdit()
{
    Steps::run([this] { m_ado.requery(); });
    m_binder.cancel();
    SetEditButtons(false);
}

void frmInfPessoal::togglePrizes()
{
    m_grid->setVisible(!m_grid->isVisible());
}

bool frmInfPessoal::QueryUnload()
{
    if (!m_cmdSave->isEnabled())
        return true;
    return Dialogs::ask(this, tr("Deseja sair sem gravar as alterações S\\N?"));
}

void frmInfPessoal::Unload()
{
    Steps::ignoreFailure([this] { GridFunctions::SaveColumnWidths(m_grid); });
}
