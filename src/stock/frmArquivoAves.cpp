#include "stock/frmArquivoAves.h"

#include "stock/frmBI.h"

namespace {
const QString Caption = QStringLiteral("Arquivo de Aves");
}

frmArquivoAves::frmArquivoAves(QWidget* parent)
    : BirdListScreen(Settings{.table = BirdListQueries::Archive(),
                              .className = QStringLiteral("frmArquivoAves"),
                              .caption = Caption,
                              .moveItemText = QStringLiteral("&Adicionar registos ao Plantel"),
                              .deleteQuestion = QStringLiteral("Tem a certeza que deseja eliminar esta ave do Arquivo, S/N?"),
                              .report = QStringLiteral("Arquivo.rpt"),
                              .failurePrefix = QStringLiteral("In Arquivo "),
                              .failureTitle = QStringLiteral("Aviso!"),
                              .moveFailureTitle = Caption,
                              .moveFailureIcon = QMessageBox::Critical,
                              .reportsLoadFailure = false,
                              .filterBarFullWidth = true,
                              .bottomMargin = 24},
                     parent)
{
}

// A visible card is not closed: it writes the bird it shows and loads this one.
void frmArquivoAves::openCard(const QString& identification)
{
    frmBI* card = frmBI::instance();
    card->IsArchive(true);
    card->SetNome(identification);
    if (card->isVisible())
        card->ReLoad();
    else
        card->show();
}
