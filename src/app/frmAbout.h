#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Sobre o Nidoteca...": title, description, legal notice and System Info.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Starts the system information program named in the settings store, or
    // says that there is none.
    void StartSysInfo();

private:
    QLabel* m_title;
};

// Reads a string value of a key below HKEY_LOCAL_MACHINE; false (and an empty
// text) when it is not there.
bool GetKeyValue(const QString& keyPath, const QString& valueName, QString& value);
