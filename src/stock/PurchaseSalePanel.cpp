#include "stock/PurchaseSalePanel.h"

#include "core/Dialogs.h"
#include "core/Navigation.h"
#include "core/StopAndShow.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/Steps.h"
#include "core/grid/CodeCombo.h"
#include "core/grid/DateBox.h"
#include "core/grid/FormBinder.h"
#include "stock/StockRequests.h"
#include "stock/data/BirdColumns.h"
#include "stock/data/BirdRecord.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

db::RecordSet::Options readOnlyRows()
{
    db::RecordSet::Options o;
    o.readOnly = true;
    return o;
}

const QString CardCaption = QStringLiteral("Vivizoza DE");

// The five contact columns shown, in the order of the boxes.
const QStringList ContactColumns{QStringLiteral("Nome"), QStringLiteral("Nome Estabelecimento"),
                                 QStringLiteral("Morada"), QStringLiteral("Código Postal"), QStringLiteral("Telefone")};
const char* const ContactLabels[] = {
    QT_TRANSLATE_NOOP("PurchaseSalePanel", "Nome:"), QT_TRANSLATE_NOOP("PurchaseSalePanel", "Nome Estabelecimento:"),
    QT_TRANSLATE_NOOP("PurchaseSalePanel", "Morada:"), QT_TRANSLATE_NOOP("PurchaseSalePanel", "Código Postal:"),
    QT_TRANSLATE_NOOP("PurchaseSalePanel", "Telefone:")};

template <class W>
W* field(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

void addRow(QFormLayout* form, const QString& label, QWidget* editor)
{
    auto* l = new QLabel(label, form->parentWidget());
    l->setObjectName(QStringLiteral("lbl") + editor->objectName());
    l->setBuddy(editor);
    form->addRow(l, editor);
}

QFormLayout* newForm(QWidget* parent)
{
    auto* form = new QFormLayout(parent);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(4);
    return form;
}

} // namespace

PurchaseSalePanel::PurchaseSalePanel(QWidget* parent)
    : QGroupBox(tr("Entrada"), parent)
    , m_supplierBoxes(new FormBinder(this))
    , m_buyerBoxes(new FormBinder(this))
{
    setObjectName(QStringLiteral("fraCompVenda"));
    m_adoContactosFor.setObjectName(QStringLiteral("ado_ContactosFor"));
    m_adoContactosCli.setObjectName(QStringLiteral("ado_ContactosCli"));
    m_supplierBoxes->setRecordSet(&m_adoContactosFor);
    m_buyerBoxes->setRecordSet(&m_adoContactosCli);

    auto* purchase = new QWidget(this);
    m_DTPicker1 = field<DateBox>(purchase, "DTPicker1");
    m_cmbAquisicao = field<CodeCombo>(purchase, "cmbAquisição");
    m_Text6 = field<QLineEdit>(purchase, "Text6");
    m_txtCodContacto = field<QLineEdit>(purchase, "txtCodContacto");
    m_txtCodContacto->hide();
    QFormLayout* form = newForm(purchase);
    form->setContentsMargins(0, 0, 0, 0);
    addRow(form, tr("Data:"), m_DTPicker1);
    addRow(form, tr("Método de Aquisição:"), m_cmbAquisicao);
    addRow(form, tr("Preço:"), m_Text6);
    addContactBoxes(form, m_supplierBoxes, {"Nome", "NomeEstabelecimento", "Morada", "CPostal", "Telefone"});

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(purchase, 1);
    layout->addWidget(buildSale(), 1);
}

QGroupBox* PurchaseSalePanel::buildSale()
{
    auto* frame = new QGroupBox(tr("Saída"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    m_DTPicker2 = field<DateBox>(frame, "DTPicker2");
    m_DTPicker2->setCheckable(true);
    m_cmbSaida = field<CodeCombo>(frame, "cmbSaida");
    m_Text7 = field<QLineEdit>(frame, "Text7");
    m_txtCodContactoCli = field<QLineEdit>(frame, "txtCodContactoCli");
    m_txtCodContactoCli->hide();
    QFormLayout* form = newForm(frame);
    addRow(form, tr("Data:"), m_DTPicker2);
    addRow(form, tr("Tipo de Saída:"), m_cmbSaida);
    addRow(form, tr("Preço:"), m_Text7);
    addContactBoxes(form, m_buyerBoxes, {"Text3", "Text4", "Text2", "Text1", "Text5"});
    return frame;
}

void PurchaseSalePanel::addContactBoxes(QFormLayout* form, FormBinder* binder, const QStringList& names)
{
    for (int i = 0; i < names.size(); ++i) {
        auto* box = new QLineEdit(form->parentWidget());
        box->setObjectName(names[i]);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::ClickFocus);
        addRow(form, tr(ContactLabels[i]), box);
        binder->bind(box, ContactColumns[i]);
        binder->setReadOnly(ContactColumns[i]);
    }
}

void PurchaseSalePanel::bindTo(FormBinder* binder)
{
    binder->bind(m_DTPicker1, BirdColumns::Aquisicao);
    binder->bind(m_Text6, BirdColumns::ValorCompra);
    binder->bind(m_txtCodContacto, BirdColumns::CodComprado);
    binder->bind(m_DTPicker2, BirdColumns::Venda);
    binder->bind(m_Text7, BirdColumns::ValorVenda);
    binder->bind(m_txtCodContactoCli, BirdColumns::CodVendido);
}

void PurchaseSalePanel::showContacts(const QString& supplier, const QString& buyer)
{
    showContact({&m_adoContactosFor, m_supplierBoxes, m_txtCodContacto}, supplier);
    showContact({&m_adoContactosCli, m_buyerBoxes, m_txtCodContactoCli}, buyer);
}

// A contact that cannot be read leaves its boxes empty.
void PurchaseSalePanel::showContact(const Contact& contact, const QString& code)
{
    Steps::run([&] { contact.source->open(DbConnection::get(), BirdRecord::contactSql(), {code}, readOnlyRows()); });
    contact.binder->load();
}

void PurchaseSalePanel::importSupplier()
{
    importContact({&m_adoContactosFor, m_supplierBoxes, m_txtCodContacto});
}

void PurchaseSalePanel::importClient()
{
    importContact({&m_adoContactosCli, m_buyerBoxes, m_txtCodContactoCli});
}

// The code reaches the record through its hidden box, so it is written with
// the card; closing the contacts window without a choice changes nothing.
void PurchaseSalePanel::importContact(const Contact& contact)
{
    const QString chosen = Navigation::send(ChooseContact{window(), contact.code->text()}).trimmed();
    if (chosen.isEmpty())
        return;
    if (!StopAndShow::run(
            window(), FailureMessage::titled(CardCaption),
            [&] { contact.source->open(DbConnection::get(), BirdRecord::contactSql(), {chosen}, readOnlyRows()); },
            [&] { showContact(contact, contact.code->text()); }))
        return;
    contact.code->setText(chosen);
    contact.binder->load();
}
