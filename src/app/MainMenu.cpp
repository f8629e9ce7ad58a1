#include "app/MainMenu.h"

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
#include "statistics/frmEpocas.h"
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

#include <QCoreApplication>

namespace MainMenu {

namespace {

using Kind = Item::Kind;

template <class W>
Item opens(const char* menu, const char* name, const char* caption)
{
    return {Kind::Screen, menu, name, caption, W::staticMetaObject.className(),
            [] { return static_cast<MdiChild*>(new W); }};
}

// A screen that other screens open, with no item of its own.
template <class W>
Item unlisted()
{
    return opens<W>(nullptr, nullptr, nullptr);
}

Item menu(const char* parent, const char* name, const char* caption)
{
    return {Kind::Menu, parent, name, caption};
}

Item hiddenMenu(const char* parent, const char* name, const char* caption)
{
    return {Kind::HiddenMenu, parent, name, caption};
}

Item separator(const char* menu)
{
    return {Kind::Separator, menu};
}

Item command(const char* menu, const char* name, const char* caption, Command what)
{
    return {Kind::Command, menu, name, caption, nullptr, {}, what};
}

} // namespace

const std::vector<Item>& items()
{
    static const std::vector<Item> all{
        opens<frmInfPessoal>(nullptr, "mnuInfPessoal", QT_TRANSLATE_NOOP("frmMDI", "&Informação Pessoal")),

        menu(nullptr, "mnuTabelas", QT_TRANSLATE_NOOP("frmMDI", "&Tabelas")),
        opens<frmGaiolas>("mnuTabelas", "mnuTabGaiolas", QT_TRANSLATE_NOOP("frmMDI", "&Gaiolas")),
        separator("mnuTabelas"),
        opens<frmCalculadora>("mnuTabelas", "mnuCalculadora", QT_TRANSLATE_NOOP("frmMDI", "&Calculadora genética")),

        hiddenMenu(nullptr, "mnuTabGenetica", QT_TRANSLATE_NOOP("frmMDI", "&Genética")),
        opens<frmGeneticaAutossomas>("mnuTabGenetica", "mnuGenAutossomas", QT_TRANSLATE_NOOP("frmMDI", "&Autossomais")),
        opens<frmGeneticaLigSexo>("mnuTabGenetica", "mnuGenSexo", QT_TRANSLATE_NOOP("frmMDI", "&Ligados ao Sexo")),

        menu(nullptr, "mnuAves", QT_TRANSLATE_NOOP("frmMDI", "&Aves")),
        opens<frmEspecies>("mnuAves", "mnuTabEspecies", QT_TRANSLATE_NOOP("frmMDI", "&Espécies")),
        opens<frmRacas>("mnuAves", "mnuRaças", QT_TRANSLATE_NOOP("frmMDI", "&Raças")),
        opens<frmAvesEstado>("mnuAves", "mnuTabAvEstado", QT_TRANSLATE_NOOP("frmMDI", "&Estado")),
        separator("mnuAves"),
        opens<frmAves>("mnuAves", "mnuAvPlantel", QT_TRANSLATE_NOOP("frmMDI", "&Plantel")),
        opens<frmImportarAves>("mnuAves", "mnuAvImportar", QT_TRANSLATE_NOOP("frmMDI", "&Importar aves…")),
        separator("mnuAves"),
        menu("mnuAves", "mnuAvCria", QT_TRANSLATE_NOOP("frmMDI", "&Criações")),
        opens<frmCriacoes>("mnuAvCria", "mnuAvCri", QT_TRANSLATE_NOOP("frmMDI", "Registo de Criações")),
        opens<frmOvosPostos>("mnuAvCria", "mnuAvCriOvPostos", QT_TRANSLATE_NOOP("frmMDI", "Ovos Postos")),
        opens<frmCrias>("mnuAvCria", "mnuAvCriCrias", QT_TRANSLATE_NOOP("frmMDI", "&Crias")),
        opens<frmPlaneador>("mnuAvCria", "mnuAvCriPlaneador", QT_TRANSLATE_NOOP("frmMDI", "&Planeador de casais")),
        opens<frmEpocas>("mnuAvCria", "mnuAvCriEpocas", QT_TRANSLATE_NOOP("frmMDI", "Épocas co&mparadas")),
        separator("mnuAvCria"),
        opens<frmEstadoCrias>("mnuAvCria", "mnuAvCriECri", QT_TRANSLATE_NOOP("frmMDI", "Estado Das Crias")),
        separator("mnuAves"),
        opens<frmAgenda>("mnuAves", "mnuAvAgenda", QT_TRANSLATE_NOOP("frmMDI", "A&genda")),
        opens<frmTelemovel>("mnuAves", "mnuAvTelemovel", QT_TRANSLATE_NOOP("frmMDI", "&Telemóvel no aviário")),

        menu(nullptr, "mnuArquivo", QT_TRANSLATE_NOOP("frmMDI", "Ar&quivo")),
        opens<frmArquivoAves>("mnuArquivo", "mnuAvArq", QT_TRANSLATE_NOOP("frmMDI", "&Aves")),
        separator("mnuArquivo"),
        command("mnuArquivo", "mnuImportarBD", QT_TRANSLATE_NOOP("frmMDI", "&Importar base de dados…"), Command::ImportDatabase),

        hiddenMenu(nullptr, "mnuFerramentas", QT_TRANSLATE_NOOP("frmMDI", "&Ferramentas")),
        command("mnuFerramentas", "mnuFerOptions", QT_TRANSLATE_NOOP("frmMDI", "&Opções"), Command::Options),

        menu(nullptr, "mnuHelp", QT_TRANSLATE_NOOP("frmMDI", "&Ajuda")),
        command("mnuHelp", "mnuAjuda", QT_TRANSLATE_NOOP("frmMDI", "&Ajuda"), Command::Help),
        separator("mnuHelp"),
        command("mnuHelp", "mnuHelpAbout", QT_TRANSLATE_NOOP("frmMDI", "Sobre..."), Command::About),

        unlisted<frmViewer>(),
        unlisted<frmEstat>(),
    };
    return all;
}

const Item* find(const QString& menuItem)
{
    for (const Item& item : items()) {
        if (item.kind == Item::Kind::Screen && item.name && menuItem == QString::fromUtf8(item.name))
            return &item;
    }
    return nullptr;
}

const Item* screen(const QString& className)
{
    for (const Item& item : items()) {
        if (item.kind == Item::Kind::Screen && className == QLatin1String(item.className))
            return &item;
    }
    return nullptr;
}

} // namespace MainMenu
