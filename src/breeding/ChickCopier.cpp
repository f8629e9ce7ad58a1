#include "breeding/ChickCopier.h"

#include "breeding/EggLines.h"
#include "breeding/data/ChickCopy.h"
#include "breeding/data/ClutchColumns.h"
#include "breeding/data/EggLineEdits.h"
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
    const int egg = grid->column(EggLineColumns::Ovo).value().toInt();
    // The checks the phone's page makes too, on the line as stored.
    EggLineEdits::CopyCheck check = EggLineEdits::CopyCheck::Missing;
    if (!Steps::run([&] { check = EggLineEdits::copyCheck(DbConnection::get(), clutch, egg); }))
        return;
    if (check == EggLineEdits::CopyCheck::Missing)
        return;
    if (check != EggLineEdits::CopyCheck::Ok) {
        Dialogs::inform(m_window, EggLineEdits::copyCheckMessage(check, clutch, egg),
                        check == EggLineEdits::CopyCheck::AlreadyInStock ? CopyTitle() : Dialogs::AppTitle);
        return;
    }
    if (!Dialogs::ask(m_window, tr("Copiar Registo para Plantel ?"), CopyTitle()))
        return;
    bool hasCria = false;
    Steps::run([&] {
        hasCria = ChickCopy::hasCriaBreed(DbConnection::get(), ChickCopy::clutchSpecies(DbConnection::get(), clutch));
    });
    if (!hasCria) {
        Dialogs::inform(m_window, EggLineEdits::noCriaBreedMessage(m_speciesBox()));
        return;
    }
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
