#include "stock/frmArquivoAves.h"

#include "core/Navigation.h"
#include "core/data/Steps.h"
#include "stock/StockRequests.h"

#include <QCoreApplication>

namespace {
// Read when shown, after the translation is in place.
QString Caption()
{
    return QCoreApplication::translate("frmArquivoAves", "Arquivo de Aves");
}
}

frmArquivoAves::frmArquivoAves(QWidget* parent)
    : BirdListScreen(Settings{.table = BirdListQueries::Archive(),
                              .className = QStringLiteral("frmArquivoAves"),
                              .caption = Caption(),
                              .moveItemText = tr("&Adicionar registos ao Plantel"),
                              .deleteQuestion = tr("Tem a certeza que deseja eliminar esta ave do Arquivo, S/N?"),
                              .report = QStringLiteral("Arquivo.rpt"),
                              .failure = {tr("Aviso!"), tr("In Arquivo "), QMessageBox::Critical},
                              .moveFailure = FailureMessage::errorPrefixed(Caption(), QMessageBox::Critical),
                              .filterBarFullWidth = true,
                              .bottomMargin = 24},
                     parent)
{
}

// The archive's load is a row of steps like any other: a list that cannot be
// read is skipped and logged, and the columns are set up on what the grid holds.
bool frmArquivoAves::readList(const std::function<void()>& read)
{
    Steps::run(read);
    return true;
}

void frmArquivoAves::openCard(const QString& identification)
{
    Navigation::send(ShowBird{identification, true});
}
