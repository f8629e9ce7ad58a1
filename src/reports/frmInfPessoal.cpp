#include "reports/frmInfPessoal.h"

#include "core/grid/DataGrid.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/Dialogs.h"
#include "core/grid/GridFunctions.h"
#include "core/data/Steps.h"
#include "core/grid/TextBoxFunctions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString Caption = QStringLiteral("Informação Pessoal");
constexpr int Margin = 8;

struct BoundField {
    QString label;
    QString column;
};
const QList<BoundField> Fields = {
    {QStringLiteral(" Nome"), QStringLiteral("Nome")},
    {QStringLiteral(" Morada"), QStringLiteral("Morada")},
    {QStringLiteral(" Cód. Postal"), QStringLiteral("Código Postal")},
    {QStringLiteral(" Telefone"), QStringLiteral("Telefone")},
    {QStringLiteral(" Telemóvel"), QStringLiteral("Telémovel")},
};

enum class Picture { Save, Cancel, Prizes };

// The tool bar's pictures are drawn so that they scale and need no files.
QIcon drawnIcon(Picture picture)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case Picture::Save:
        p.setPen(QPen(QColor(30, 60, 110), 2));
        p.setBrush(QColor(70, 120, 190));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 5, 14, 9));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(9, 19, 14, 8));
        break;
    case Picture::Cancel:
        p.setPen(QPen(QColor(180, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
        break;
    case Picture::Prizes: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 90, 170));
        QPainterPath ribbon;
        ribbon.moveTo(9, 2);
        ribbon.lineTo(15, 2);
        ribbon.lineTo(19, 14);
        ribbon.lineTo(13, 14);
        ribbon.closeSubpath();
        ribbon.moveTo(23, 2);
        ribbon.lineTo(17, 2);
        ribbon.lineTo(13, 14);
        ribbon.lineTo(19, 14);
        ribbon.closeSubpath();
        p.drawPath(ribbon);
        p.setPen(QPen(QColor(150, 110, 10), 2));
        p.setBrush(QColor(235, 190, 40));
        p.drawEllipse(QPointF(16, 21), 9, 9);
        break;
    }
    }
    return QIcon(pm);
}

QToolButton* toolButton(QWidget* parent, const QString& name, const QString& text, Picture picture)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(drawnIcon(picture));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumWidth(72);
    return button;
}

} // namespace

frmInfPessoal::frmInfPessoal(QWidget* parent)
    : MdiChild(parent)
    , m_toolBar(new QToolBar(this))
    , m_cmdSave(toolButton(m_toolBar, QStringLiteral("CmdSave"), QStringLiteral("Gravar"), Picture::Save))
    , m_cmdCancel(toolButton(m_toolBar, QStringLiteral("cmdCancel"), QStringLiteral("Cancelar"), Picture::Cancel))
    , m_cmdPremios(toolButton(m_toolBar, QStringLiteral("cmdPremios"), QStringLiteral("Prémios"), Picture::Prizes))
    , m_grid(new DataGrid(this))
{
    setObjectName(QStringLiteral("frmInfPessoal"));
    setWindowTitle(Caption);
    m_ado.setObjectName(QStringLiteral("Ado"));
    m_adoPremios.setObjectName(QStringLiteral("Ado_Premios"));
    buildToolBar();
    buildFields();
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setCaption(QStringLiteral("Prémios"));
    m_grid->setAllowAddNew(true);
    m_grid->setAllowDelete(true);
    // Enter moves on to the next cell, and the grid still sees the Enter.
    connect(m_grid, &DataGrid::keyPress, this, [](int& key) {
        if (key == 13)
            TextBoxFunctions::SendTab();
    });
    Form_Load();
    resize(sizeHint());
}

void frmInfPessoal::buildToolBar()
{
    m_toolBar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolBar->setOrientation(Qt::Vertical);
    m_toolBar->setMovable(false);
    for (QToolButton* button : {m_cmdSave, m_cmdCancel, m_cmdPremios})
        m_toolBar->addWidget(button);
    connect(m_cmdSave, &QToolButton::clicked, this, &frmInfPessoal::CmdSave_Click);
    connect(m_cmdCancel, &QToolButton::clicked, this, &frmInfPessoal::cmdCancel_Click);
    connect(m_cmdPremios, &QToolButton::clicked, this, &frmInfPessoal::cmdPremios_Click);
}

void frmInfPessoal::buildFields()
{
    for (int i = 0; i < Fields.size(); ++i) {
        auto* label = new QLabel(Fields[i].label, this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        auto* text = new QLineEdit(this);
        text->setObjectName(QStringLiteral("Text1_%1").arg(i));
        label->setBuddy(text);
        connect(text, &QLineEdit::textChanged, this, [this] {
            if (!m_filling)
                SetEditButtons(true);
        });
        m_labels << label;
        m_text1 << text;
    }
}

void frmInfPessoal::Form_Load()
{
    Steps::run([this] { m_ado.open(DbConnection::info(), QStringLiteral("SELECT * FROM InfPessoal")); });
    Steps::run([this] {
        for (int i = 0; i < Fields.size(); ++i) {
            const int field = m_ado.fieldIndex(Fields[i].column);
            if (field >= 0 && m_ado.field(field).definedSize() > 0)
                m_text1[i]->setMaxLength(m_ado.field(field).definedSize());
        }
    });
    showStoredData();
    Steps::run([this] {
        m_adoPremios.open(DbConnection::info(),
                          QStringLiteral("SELECT Exposição,Ave,Classificação,Pontuação FROM Premios ORDER BY ID"));
    });
    Steps::run([this] { m_grid->setRecordSet(&m_adoPremios); });
    m_grid->hide();
    SetEditButtons(false);
    Steps::run([this] { GridFunctions::LoadColumnWidths(m_grid); });
}

// The fields show the stored row; with no row yet they stay empty.
void frmInfPessoal::showStoredData()
{
    m_filling = true;
    for (int i = 0; i < Fields.size(); ++i) {
        QString text;
        Steps::run([&] {
            if (m_ado.isOpen() && !m_ado.isEmpty())
                text = m_ado.value(Fields[i].column).toString();
        });
        m_text1[i]->setText(text);
    }
    m_filling = false;
}

void frmInfPessoal::SetEditButtons(bool on)
{
    m_cmdSave->setEnabled(on);
    m_cmdCancel->setEnabled(on);
}

// A save the database refuses is reported, and the changes stay in the
// fields with both buttons enabled, so that nothing typed is lost unnoticed.
void frmInfPessoal::CmdSave_Click()
{
    try {
        if (m_ado.isEmpty())
            m_ado.addNew();
        else if (m_ado.editMode() == db::RecordSet::EditMode::None)
            m_ado.moveFirst();
        for (int i = 0; i < Fields.size(); ++i) {
            const QString text = m_text1[i]->text();
            m_ado.setValue(Fields[i].column, text.isEmpty() ? QVariant() : QVariant(text));
        }
        m_ado.update();
    } catch (const db::Error& e) {
        Steps::run([this] { m_ado.cancelUpdate(); });
        Dialogs::critical(this, e.description(), Caption);
        return;
    }
    SetEditButtons(false);
}

void frmInfPessoal::cmdCancel_Click()
{
    Steps::run([this] { m_ado.cancelUpdate(); });
    Steps::run([this] { m_ado.requery(); });
    showStoredData();
    SetEditButtons(false);
}

void frmInfPessoal::cmdPremios_Click()
{
    m_grid->setVisible(!m_grid->isVisible());
    layoutControls();
}

bool frmInfPessoal::QueryUnload()
{
    if (!m_cmdSave->isEnabled())
        return true;
    return Dialogs::ask(this, QStringLiteral("Deseja sair sem gravar as alterações S\\N?"));
}

void frmInfPessoal::Unload()
{
    Steps::run([this] { GridFunctions::SaveColumnWidths(m_grid); });
}

void frmInfPessoal::resizeEvent(QResizeEvent* event)
{
    MdiChild::resizeEvent(event);
    layoutControls();
}

void frmInfPessoal::layoutControls()
{
    if (isMinimized())
        return;
    m_toolBar->setGeometry(0, 0, m_toolBar->sizeHint().width(), height());
    const int left = m_toolBar->width() + Margin;
    int labelWidth = 0;
    for (QLabel* label : m_labels)
        labelWidth = qMax(labelWidth, label->sizeHint().width());
    const int fieldLeft = left + labelWidth + Margin;
    const int fieldWidth = qBound(120, width() - fieldLeft - Margin, 420);
    int top = Margin;
    for (int i = 0; i < m_text1.size(); ++i) {
        const int h = m_text1[i]->sizeHint().height();
        m_labels[i]->setGeometry(left, top, labelWidth, h);
        m_text1[i]->setGeometry(fieldLeft, top, fieldWidth, h);
        top += h + Margin / 2;
    }
    top += Margin;
    m_grid->setGeometry(left, top, qMax(0, width() - left - Margin), qMax(0, height() - top - Margin));
}
