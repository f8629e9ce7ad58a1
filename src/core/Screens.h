#pragma once

#include "core/data/BreedingSelection.h"

#include <QString>
#include <QStringList>

#include <functional>

class BirdPanel;
class MdiChild;
class QWidget;

// How one screen opens another without including it: it asks the screen
// table for what it wants shown, and the table knows which window shows it.
// The application fills the table in (app/ScreenTable) and installs it at
// start; each request is one call, for example
//     Screens::table().showStatistics({species, year, male, female});
namespace Screens {

class Table {
public:
    virtual ~Table() = default;

    // The main window, parent of the shared pop-ups; null when there is none.
    virtual QWidget* mainWindow() const = 0;
    // The one window of a screen of the main window, by its class name
    // ("frmEstat"): made on first use, else brought to the front. Null when
    // no screen has that name or there is no main window.
    virtual MdiChild* open(const QString& className) = 0;

    // The record card on a bird of the stock or of the archive.
    virtual void showBird(const QString& identification, bool archive) = 0;
    // The contacts, modal over the card, on the contact of that code (all of
    // them when blank); the code chosen or saved, blank when none.
    virtual QString chooseContact(QWidget* card, const QString& code) = 0;
    // The photo viewer on a stored photograph; `closed` runs when it closes.
    virtual QWidget* showPhoto(const QString& caption, const QString& path, std::function<void()> closed) = 0;
    // The report viewer on a template of the Listagens folder ("Plantel.rpt").
    virtual void showReport(const QString& name) = 0;
    // The same for a template that prints what the user chose (cage cards).
    virtual void showReport(const QString& name, const QStringList& selection, int cardsPerSheet) = 0;
    // The statistics of a breeding selection.
    virtual void showStatistics(const BreedingSelection& selection) = 0;
    // The breeding register on a species, year and couple (either bird may be blank).
    virtual void showRegister(const BreedingSelection& selection) = 0;
    // The genetic calculator on a couple of a species.
    virtual void showCouple(const QString& species, const QString& male, const QString& female) = 0;
    // Cage cards: the layout asked for, then the cards of the birds, or of a clutch's couple.
    virtual void printBirds(QWidget* parent, const QStringList& identifications) = 0;
    virtual void printCouple(QWidget* parent, const QString& clutch) = 0;
    // The record card's panel of the bird's genes, made for that parent; null when there is none.
    virtual BirdPanel* genesPanel(QWidget* parent) = 0;
};

// The application's table (null: none). The caller keeps it alive.
void install(Table* table);
// The table installed; without one, a table that shows nothing.
Table& table();

}
