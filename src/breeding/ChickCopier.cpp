#include "breeding/ChickCopier.h"

#include "breeding/EggLines.h"
#include "breeding/data/ChickCopy.h"
#include "breeding/data/ClutchColumns.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "core/data/Steps.h"
#include "core/Dialogs.h"
#include "core/StopAndShow.h"
#include "core/grid/DataGrid.h"

#include <QCoreApplication>

namespace {
// Read when shown, after the translation is in place.
QString CopyTitle()
{
    return QCoreApplication::translate("ChickCopier", "Copiar Registo");
}
}

ChickCopier::ChickCopier(EggLines* eggs, std::function<QString()> speciesBox, QWidget* window)
    : QObject(window), m_eggs(eggs), m_speciesBox(std::move(speciesBox)), m_window(window)
{
}

void ChickCopier::CopyToStock()
{
    DataGrid* grid = m_eggs->grid();
    db::RecordSet& lines = m_eggs->lines();
    if (!lines.isOpen() || grid->bookmark() == db::NoBookmark)
        return;
    // The copy reads the line as stored: what is being typed into it is written first.
    if (!m_eggs->writePending())
        return;
    const QString clutch = grid->column(EggLineColumns::Ninhada).text().trimmed();
    if (clutch.isEmpty())
        return;
    if (grid->column(EggLineColumns::Identificacao).text().trimmed().isEmpty()) {
        Dialogs::inform(m_window, tr("Tem que defenir uma Identificação!"));
        return;
    }
    if (grid->column(EggLineColumns::Loc).text().trimmed() == QLatin1String("P")) {
        Dialogs::inform(m_window, tr("Registo já adicionado ao Plantel"), CopyTitle());
        return;
    }
    if (!Dialogs::ask(m_window, tr("Copiar Registo para Plantel ?"), CopyTitle()))
        return;
    bool hasCria = false;
    Steps::run([&] {
        hasCria = ChickCopy::hasCriaBreed(DbConnection::get(), ChickCopy::clutchSpecies(DbConnection::get(), clutch));
    });
    if (!hasCria) {
        Dialogs::inform(m_window, tr("Raça 'Cria' não existe para esta espécie!\nCrie a raça 'Cria' para a espécie ")
                                      + m_speciesBox() + tr(" no menu Aves,Raças."));
        return;
    }
    const int egg = grid->column(EggLineColumns::Ovo).value().toInt();
    // On the lines' own connection: the rows they hold are restored should the copy fail.
    if (!StopAndShow::run(m_window, FailureMessage::errorPrefixed(), [&] {
            lines.transact([&](const db::ConnectionPtr& c) {
                ChickCopy::copy(c, clutch, egg);
                return true;
            });
        }))
        return;
    // The line's mark, and other lines without a sex now holding "D": show them as stored.
    const int row = grid->currentRow();
    const int column = grid->currentColumn();
    Steps::run([&] { lines.requery(); });
    grid->setCurrentCell(row, column);
}
