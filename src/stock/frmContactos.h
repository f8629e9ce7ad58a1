#pragma once

#include "core/data/RecordSet.h"

#include <QDialog>
#include <QString>

class FormBinder;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The address book of suppliers and buyers, one contact at a time. Opened
// modally from the record card: it lists only the contact whose code is handed
// in (all of them when none is), and hands back the code of the contact chosen
// or saved.
class frmContactos : public QDialog {
    Q_OBJECT

public:
    explicit frmContactos(QWidget* card = nullptr);

    // Shows the window modally over the card on the contact of that code (all
    // of them when blank); the code chosen or saved, blank when none.
    static QString choose(QWidget* card, const QString& code);

    // The code handed in before showing and read back after closing.
    QString CodContacto() const { return m_codContacto; }
    void setCodContacto(const QString& code) { m_codContacto = code; }

    db::RecordSet* records() { return &m_ado; }

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildFields();
    QWidget* buildBottomBar();
    void loadContacts();
    void SetAddMode(bool on);
    void addContact();
    void cancelEdit();
    void saveContact();
    void closeWindow();
    // Writes the contact being edited; a new one gets its code first.
    bool writeCurrent();
    bool isNew() const;
    void navigate(void (db::RecordSet::*move)());
    void showCurrent();
    void placeBelowCard();

    QWidget* m_card;
    db::RecordSet m_ado;
    FormBinder* m_binder;
    QLineEdit* m_txtCodContacto = nullptr;
    QToolButton* m_first = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_last = nullptr;
    QLabel* m_position = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdUpdate = nullptr;
    QPushButton* m_cmd_Cancel = nullptr;
    QPushButton* m_cmdClose = nullptr;
    QString m_codContacto;
    bool m_adding = false;
    int m_positionBeforeAdd = -1;
    bool m_placing = false;
};
