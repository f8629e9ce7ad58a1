#pragma once

#include "core/data/RecordSet.h"

#include <QGroupBox>

class CodeCombo;
class DateBox;
class FormBinder;
class QFormLayout;
class QLineEdit;

// How the bird came and how it left: dates, methods, prices, and the supplier
// and the buyer chosen from the contacts. The contact boxes show the contact
// rows of the two codes and are never written from here.
class PurchaseSalePanel : public QGroupBox {
    Q_OBJECT

public:
    explicit PurchaseSalePanel(QWidget* parent = nullptr);

    // Binds the panel's own fields to the card's binder; its two code/name combos
    // are bound through the card's look-ups (BirdRecord::lookups), by name.
    void bindTo(FormBinder* binder);

    // Reads the supplier and the buyer of these codes (an empty code finds none).
    void showContacts(const QString& supplier, const QString& buyer);
    // Lets the user choose the supplier or the buyer in the contacts window.
    void importSupplier();
    void importClient();

private:
    struct Contact {
        db::RecordSet* source;
        FormBinder* binder;
        QLineEdit* code; // hidden: the record's code column
    };
    QGroupBox* buildSale();
    void addContactBoxes(QFormLayout* form, FormBinder* binder, const QStringList& names);
    void showContact(const Contact& contact, const QString& code);
    void importContact(const Contact& contact);

    DateBox* m_DTPicker1 = nullptr;
    CodeCombo* m_cmbAquisicao = nullptr;
    QLineEdit* m_Text6 = nullptr;
    QLineEdit* m_txtCodContacto = nullptr;
    DateBox* m_DTPicker2 = nullptr;
    CodeCombo* m_cmbSaida = nullptr;
    QLineEdit* m_Text7 = nullptr;
    QLineEdit* m_txtCodContactoCli = nullptr;
    db::RecordSet m_adoContactosFor;
    db::RecordSet m_adoContactosCli;
    FormBinder* m_supplierBoxes;
    FormBinder* m_buyerBoxes;
};
