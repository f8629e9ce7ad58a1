#include "app/ScreenMenu.h"

#include "agenda/frmAgenda.h"
#include "breeding/frmCriacoes.h"
#include "breeding/frmCrias.h"
#include "breeding/frmOvosPostos.h"
#include "exchange/frmImportarAves.h"
#include "genetics/frmCalculadora.h"
#include "genetics/frmPlaneador.h"
#include "phone/frmTelemovel.h"
#include "reports/frmInfPessoal.h"
#include "reports/frmViewer.h"
#include "statistics/frmEstat.h"
#include "stock/frmArquivoAves.h"
#include "stock/frmAves.h"
#include "tables/frmAvesEstado.h"
#include "tables/frmEspecies.h"
#include "tables/frmEstadoCrias.h"
#include "tables/frmGaiolas.h"
#include "tables/frmGeneticaAutossomas.h"
#include "tables/frmGeneticaLigSexo.h"
#include "tables/frmRacas.h"

#include <array>

namespace ScreenMenu {

namespace {

template <class W>
Entry screen(const char* menuItem)
{
    return {menuItem, W::staticMetaObject.className(), [] { return static_cast<MdiChild*>(new W); }};
}

const auto& table()
{
    static const std::array entries{
        screen<frmInfPessoal>("mnuInfPessoal"),
        screen<frmGaiolas>("mnuTabGaiolas"),
        screen<frmGeneticaAutossomas>("mnuGenAutossomas"),
        screen<frmGeneticaLigSexo>("mnuGenSexo"),
        screen<frmCalculadora>("mnuCalculadora"),
        screen<frmEspecies>("mnuTabEspecies"),
        screen<frmRacas>("mnuRaças"),
        screen<frmAvesEstado>("mnuTabAvEstado"),
        screen<frmEstadoCrias>("mnuAvCriECri"),
        screen<frmOvosPostos>("mnuAvCriOvPostos"),
        screen<frmCrias>("mnuAvCriCrias"),
        screen<frmPlaneador>("mnuAvCriPlaneador"),
        screen<frmAves>("mnuAvPlantel"),
        screen<frmImportarAves>("mnuAvImportar"),
        screen<frmArquivoAves>("mnuAvArq"),
        screen<frmCriacoes>("mnuAvCri"),
        screen<frmAgenda>("mnuAvAgenda"),
        screen<frmTelemovel>("mnuAvTelemovel"),
        screen<frmViewer>(nullptr),
        screen<frmEstat>(nullptr),
    };
    return entries;
}

} // namespace

const Entry* find(const QString& menuItem)
{
    for (const Entry& entry : table()) {
        if (entry.menuItem && menuItem == QString::fromUtf8(entry.menuItem))
            return &entry;
    }
    return nullptr;
}

const Entry* window(const QString& className)
{
    for (const Entry& entry : table()) {
        if (className == QLatin1String(entry.className))
            return &entry;
    }
    return nullptr;
}

} // namespace ScreenMenu
