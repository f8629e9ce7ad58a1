#pragma once

#include "core/MdiChild.h"

#include <QTimer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class PhoneServer;

// "Telemóvel no aviário": starts and stops the server the breeder's phone
// opens in the bird room, shows where it listens and a QR code that pairs a
// phone, lists the paired phones with their last use ("Esquecer" revokes
// one at once), the calendar's address, and what the cage cards' QR holds.
class frmTelemovel : public MdiChild {
    Q_OBJECT

public:
    explicit frmTelemovel(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {760, 560}; }
    bool opensMaximized() const override { return false; }

private:
    void start();
    void stop();
    void newCode();
    void forget();
    void showState();
    void showDevices();
    void cardsChanged(bool address);

    PhoneServer* m_server;
    QLabel* m_lblEstado;
    QLineEdit* m_txtEndereco;
    QSpinBox* m_txtPorta;
    QPushButton* m_cmdIniciar;
    QPushButton* m_cmdParar;
    QLabel* m_imgQR;
    QLineEdit* m_txtEmparelhar;
    QLabel* m_lblValidade;
    QPushButton* m_cmdNovoCodigo;
    QTableWidget* m_lstTelemoveis;
    QPushButton* m_cmdEsquecer;
    QLineEdit* m_txtCalendario;
    QCheckBox* m_chkCartoes;
    QTimer m_expiry;
};
