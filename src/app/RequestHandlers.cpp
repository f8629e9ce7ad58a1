#include "app/RequestHandlers.h"

#include "app/frmMDI.h"
#include "breeding/BreedingRequests.h"
#include "breeding/frmCriacoes.h"
#include "core/Navigation.h"
#include "core/grid/DataGrid.h"
#include "core/grid/GridExport.h"
#include "exchange/frmExportar.h"
#include "genetics/BirdGenesPanel.h"
#include "genetics/frmCalculadora.h"
#include "reports/frmCartoes.h"
#include "reports/frmViewer.h"
#include "statistics/frmEstat.h"
#include "stock/StockRequests.h"
#include "stock/frmBI.h"
#include "stock/frmContactos.h"
#include "stock/frmImg.h"

namespace RequestHandlers {

void install()
{
    using Navigation::answer;
    answer<OpenScreen>([](const OpenScreen& r) -> MdiChild* {
        frmMDI* main = frmMDI::instance();
        return main ? main->openScreen(r.className, r.species) : nullptr;
    });
    answer<FindMainWindow>([](const FindMainWindow&) -> QWidget* { return frmMDI::instance(); });
    answer<ShowReport>([](const ShowReport& r) {
        if (r.cardsPerSheet > 0 || !r.selection.isEmpty())
            frmViewer::ShowReport(r.name, r.selection, r.cardsPerSheet);
        else
            frmViewer::ShowReport(r.name);
    });
    answer<ShowBird>([](const ShowBird& r) { frmBI::showBird(r.identification, r.archive); });
    answer<ChooseContact>([](const ChooseContact& r) { return frmContactos::choose(r.card, r.code); });
    answer<ShowPhoto>([](const ShowPhoto& r) -> QWidget* {
        frmImg* viewer = frmImg::showPhoto(frmMDI::instance(), r.caption, r.path);
        QObject::connect(viewer, &frmImg::closed, viewer, [closed = r.closed] {
            if (closed)
                closed();
        });
        return viewer;
    });
    answer<ShowStatistics>([](const ShowStatistics& r) { frmEstat::show(r.selection); });
    answer<ShowRegister>([](const ShowRegister& r) {
        if (auto* breeding = qobject_cast<frmCriacoes*>(Navigation::send(OpenScreen{QStringLiteral("frmCriacoes")})))
            breeding->ShowSelection(r.selection);
    });
    answer<ShowCouple>([](const ShowCouple& r) {
        if (auto* calculator = qobject_cast<frmCalculadora*>(Navigation::send(OpenScreen{QStringLiteral("frmCalculadora")})))
            calculator->showCouple(r.species, r.male, r.female);
    });
    answer<PrintBirds>([](const PrintBirds& r) { frmCartoes::printBirds(r.parent, r.identifications); });
    answer<PrintCouple>([](const PrintCouple& r) { frmCartoes::printCouple(r.parent, r.clutch); });
    answer<GenesPanel>([](const GenesPanel& r) -> BirdPanel* { return new BirdGenesPanel(r.parent); });
    answer<ExportGrid>(&frmExportar::run);
    // A grid whose screen pops up no menu of its own offers the export on a right click.
    DataGrid::setMenuOffer(&GridExport::offerMenu);
}

}
