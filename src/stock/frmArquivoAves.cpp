#include "stock/frmArquivoAves.h"

#include "core/Screens.h"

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

void frmArquivoAves::openCard(const QString& identification)
{
    Screens::table().showBird(identification, true);
}
