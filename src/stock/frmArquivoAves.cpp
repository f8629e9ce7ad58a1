#include "stock/frmArquivoAves.h"

#include "core/Dialogs.h"

namespace {
const QString Caption = QStringLiteral("Arquivo de Aves");
}

frmArquivoAves::frmArquivoAves(QWidget* parent)
    : BirdListScreen(Settings{BirdListQueries::Archive(), QStringLiteral("frmArquivoAves"), Caption,
                              QStringLiteral("&Adicionar registos ao Plantel"),
                              QStringLiteral("Tem a certeza que deseja eliminar esta ave do Arquivo, S/N?"),
                              QStringLiteral("Arquivo.rpt"), false, true, 24},
                     parent)
{
}

void frmArquivoAves::reportFailure(const QString& text)
{
    Dialogs::critical(this, QStringLiteral("In Arquivo ") + text, QStringLiteral("Aviso!"));
}

void frmArquivoAves::reportMoveFailure(const QString& text)
{
    Dialogs::critical(this, QStringLiteral("ERRO:-> ") + text, Caption);
}

void frmArquivoAves::openCard(const QString&)
{
}
