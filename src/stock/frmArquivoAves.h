#pragma once

#include "stock/BirdListScreen.h"

// The archive list ("Arquivo de Aves"): birds that died or left. It accepts
// any identification as typed, shows the age each bird reached, and moves
// birds back into the stock.
class frmArquivoAves : public BirdListScreen {
    Q_OBJECT

public:
    explicit frmArquivoAves(QWidget* parent = nullptr);

protected:
    bool readList(const std::function<void()>& read) override;
    void openCard(const QString& identification) override;
};
