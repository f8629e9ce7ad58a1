#include "app/ScreenTable.h"

#include "app/ScreenMenu.h"
#include "app/frmMDI.h"
#include "breeding/frmCriacoes.h"
#include "core/grid/GridExport.h"
#include "exchange/frmExportar.h"
#include "genetics/BirdGenesPanel.h"
#include "genetics/frmCalculadora.h"
#include "reports/frmCartoes.h"
#include "reports/frmViewer.h"
#include "statistics/frmEstat.h"
#include "stock/frmBI.h"
#include "stock/frmContactos.h"
#include "stock/frmImg.h"

void ScreenTable::connectParts()
{
    static ScreenTable screens;
    Screens::install(&screens);
    GridExport::setExporter(&frmExportar::run);
}

QWidget* ScreenTable::mainWindow() const
{
    return frmMDI::instance();
}

MdiChild* ScreenTable::open(const QString& className)
{
    frmMDI* mdi = frmMDI::instance();
    const ScreenMenu::Entry* entry = ScreenMenu::window(className);
    if (!mdi || !entry)
        return nullptr;
    return mdi->ShowChild(className, entry->create);
}

void ScreenTable::showBird(const QString& identification, bool archive)
{
    frmBI::showBird(identification, archive);
}

QString ScreenTable::chooseContact(QWidget* card, const QString& code)
{
    return frmContactos::choose(card, code);
}

QWidget* ScreenTable::showPhoto(const QString& caption, const QString& path, std::function<void()> closed)
{
    frmImg* viewer = frmImg::showPhoto(mainWindow(), caption, path);
    QObject::connect(viewer, &frmImg::closed, viewer, [closed = std::move(closed)] {
        if (closed)
            closed();
    });
    return viewer;
}

void ScreenTable::showReport(const QString& name)
{
    frmViewer::ShowReport(name);
}

void ScreenTable::showReport(const QString& name, const QStringList& selection, int cardsPerSheet)
{
    frmViewer::ShowReport(name, selection, cardsPerSheet);
}

void ScreenTable::showStatistics(const BreedingSelection& selection)
{
    frmEstat::show(selection);
}

void ScreenTable::showRegister(const BreedingSelection& selection)
{
    if (auto* breeding = qobject_cast<frmCriacoes*>(open(QStringLiteral("frmCriacoes"))))
        breeding->ShowSelection(selection);
}

void ScreenTable::showCouple(const QString& species, const QString& male, const QString& female)
{
    if (auto* calculator = qobject_cast<frmCalculadora*>(open(QStringLiteral("frmCalculadora"))))
        calculator->showCouple(species, male, female);
}

void ScreenTable::printBirds(QWidget* parent, const QStringList& identifications)
{
    frmCartoes::printBirds(parent, identifications);
}

void ScreenTable::printCouple(QWidget* parent, const QString& clutch)
{
    frmCartoes::printCouple(parent, clutch);
}

BirdPanel* ScreenTable::genesPanel(QWidget* parent)
{
    return new BirdGenesPanel(parent);
}
