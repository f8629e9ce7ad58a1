#include "stock/PedigreePrint.h"

#include "core/Dialogs.h"
#include "core/Navigation.h"
#include "core/StopAndShow.h"
#include "core/data/DbConnection.h"
#include "core/data/DbError.h"
#include "stock/data/ParentLookup.h"
#include "stock/data/Pedigree.h"

#include <QWidget>

#include <exception>

namespace {

void reportFailure(QWidget* card, const QString& description)
{
    StopAndShow::show(card,
                      FailureMessage::errorPrefixed(card ? card->windowTitle() : Dialogs::AppTitle, QMessageBox::Critical),
                      description);
}

} // namespace

void PrintPedigree(QWidget* card, ParentLookup& lookup, const QString& identificacao, const QString& anilhaAsTyped)
{
    try {
        Pedigree::Walk(lookup, identificacao, anilhaAsTyped).Store(DbConnection::get());
        Navigation::send(ShowReport{QStringLiteral("rptArvoreGene.rpt")});
    } catch (const db::Error& e) {
        reportFailure(card, e.description());
    } catch (const std::exception& e) {
        reportFailure(card, QString::fromLocal8Bit(e.what()));
    }
}

void PrintPedigree(QWidget* card, const QString& identificacao, const QString& anilhaAsTyped)
{
    try {
        ParentLookup lookup(DbConnection::get());
        PrintPedigree(card, lookup, identificacao, anilhaAsTyped);
    } catch (const db::Error& e) {
        reportFailure(card, e.description());
    }
}
