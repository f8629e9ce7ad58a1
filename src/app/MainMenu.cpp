#include "app/MainMenu.h"

#include "agenda/frmAgenda.h"
#include "breeding/frmCriacoes.h"
#include "breeding/frmCrias.h"
#include "breeding/frmOvosPostos.h"
#include "exchange/frmImportarAves.h"
#include "genetics/frmCalculadora.h"
#include "genetics/frmPlaneador.h"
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
        opens<frmInfPessoal>(nullptr, "mnuInfPessoal", "&Informação Pessoal"),

        menu(nullptr, "mnuTabelas", "&Tabelas"),
        opens<frmGaiolas>("mnuTabelas", "mnuTabGaiolas", "&Gaiolas"),
        separator("mnuTabelas"),
        opens<frmCalculadora>("mnuTabelas", "mnuCalculadora", "&Calculadora genética"),

        hiddenMenu(nullptr, "mnuTabGenetica", "&Genética"),
        opens<frmGeneticaAutossomas>("mnuTabGenetica", "mnuGenAutossomas", "&Autossomais"),
        opens<frmGeneticaLigSexo>("mnuTabGenetica", "mnuGenSexo", "&Ligados ao Sexo"),

        menu(nullptr, "mnuAves", "&Aves"),
        opens<frmEspecies>("mnuAves", "mnuTabEspecies", "&Espécies"),
        opens<frmRacas>("mnuAves", "mnuRaças", "&Raças"),
        opens<frmAvesEstado>("mnuAves", "mnuTabAvEstado", "&Estado"),
        separator("mnuAves"),
        opens<frmAves>("mnuAves", "mnuAvPlantel", "&Plantel"),
        opens<frmImportarAves>("mnuAves", "mnuAvImportar", "&Importar aves…"),
        separator("mnuAves"),
        menu("mnuAves", "mnuAvCria", "&Criações"),
        opens<frmCriacoes>("mnuAvCria", "mnuAvCri", "Registo de Criações"),
        opens<frmOvosPostos>("mnuAvCria", "mnuAvCriOvPostos", "Ovos Postos"),
        opens<frmCrias>("mnuAvCria", "mnuAvCriCrias", "&Crias"),
        opens<frmPlaneador>("mnuAvCria", "mnuAvCriPlaneador", "&Planeador de casais"),
        opens<frmEpocas>("mnuAvCria", "mnuAvCriEpocas", "Épocas co&mparadas"),
        separator("mnuAvCria"),
        opens<frmEstadoCrias>("mnuAvCria", "mnuAvCriECri", "Estado Das Crias"),
        separator("mnuAves"),
        opens<frmAgenda>("mnuAves", "mnuAvAgenda", "A&genda"),

        menu(nullptr, "mnuArquivo", "Ar&quivo"),
        opens<frmArquivoAves>("mnuArquivo", "mnuAvArq", "&Aves"),
        separator("mnuArquivo"),
        command("mnuArquivo", "mnuImportarBD", "&Importar base de dados…", Command::ImportDatabase),

        hiddenMenu(nullptr, "mnuFerramentas", "&Ferramentas"),
        command("mnuFerramentas", "mnuFerOptions", "&Opções", Command::Options),

        menu(nullptr, "mnuHelp", "&Ajuda"),
        command("mnuHelp", "mnuAjuda", "&Ajuda", Command::Help),
        separator("mnuHelp"),
        command("mnuHelp", "mnuHelpAbout", "Sobre...", Command::About),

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
