#pragma once

#include "stock/BirdListScreen.h"

// The stock list ("Plantel"): the birds the breeder owns today. Beyond the
// shared list it checks a changed identification, renames the bird in the
// breeding register together with the row's write, and reloads after writes.
class frmAves : public BirdListScreen {
    Q_OBJECT

public:
    explicit frmAves(QWidget* parent = nullptr);

protected:
    bool readList(const std::function<void()>& read) override;
    void openCard(const QString& identification) override;
    void rowWritten() override;

private:
    // False refuses the new identification.
    bool CheckIdentificationChange(int column);
    void renameWithRow(const db::RowWrite& write);

    // The parent column of Criações ("Macho" or "Fêmea") to rename when the
    // row in edit is written; empty when its identification was not changed.
    QString m_renameColumn;
};
