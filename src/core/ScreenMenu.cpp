#include "ScreenMenu.h"

#include "frmMDI.h"

// Each screen joins the menu as soon as its window class exists.
#if __has_include("frmInfPessoal.h")
#include "frmInfPessoal.h"
#define HAVE_frmInfPessoal 1
#endif
#if __has_include("frmGaiolas.h")
#include "frmGaiolas.h"
#define HAVE_frmGaiolas 1
#endif
#if __has_include("frmGeneticaAutossomas.h")
#include "frmGeneticaAutossomas.h"
#define HAVE_frmGeneticaAutossomas 1
#endif
#if __has_include("frmGeneticaLigSexo.h")
#include "frmGeneticaLigSexo.h"
#define HAVE_frmGeneticaLigSexo 1
#endif
#if __has_include("frmEspecies.h")
#include "frmEspecies.h"
#define HAVE_frmEspecies 1
#endif
#if __has_include("frmRacas.h")
#include "frmRacas.h"
#define HAVE_frmRacas 1
#endif
#if __has_include("frmAvesEstado.h")
#include "frmAvesEstado.h"
#define HAVE_frmAvesEstado 1
#endif
#if __has_include("frmAves.h")
#include "frmAves.h"
#define HAVE_frmAves 1
#endif
#if __has_include("frmCriacoes.h")
#include "frmCriacoes.h"
#define HAVE_frmCriacoes 1
#endif
#if __has_include("frmOvosPostos.h")
#include "frmOvosPostos.h"
#define HAVE_frmOvosPostos 1
#endif
#if __has_include("frmCrias.h")
#include "frmCrias.h"
#define HAVE_frmCrias 1
#endif
#if __has_include("frmEstadoCrias.h")
#include "frmEstadoCrias.h"
#define HAVE_frmEstadoCrias 1
#endif
#if __has_include("frmArquivoAves.h")
#include "frmArquivoAves.h"
#define HAVE_frmArquivoAves 1
#endif

namespace ScreenMenu {

namespace {

template <class W>
bool show(frmMDI* mdi)
{
    if (mdi)
        mdi->ShowChild<W>();
    return true;
}

bool dispatch([[maybe_unused]] frmMDI* mdi, Screen screen)
{
    switch (screen) {
#ifdef HAVE_frmInfPessoal
    case Screen::InfPessoal: return show<frmInfPessoal>(mdi);
#endif
#ifdef HAVE_frmGaiolas
    case Screen::Gaiolas: return show<frmGaiolas>(mdi);
#endif
#ifdef HAVE_frmGeneticaAutossomas
    case Screen::GenAutossomas: return show<frmGeneticaAutossomas>(mdi);
#endif
#ifdef HAVE_frmGeneticaLigSexo
    case Screen::GenLigSexo: return show<frmGeneticaLigSexo>(mdi);
#endif
#ifdef HAVE_frmEspecies
    case Screen::Especies: return show<frmEspecies>(mdi);
#endif
#ifdef HAVE_frmRacas
    case Screen::Racas: return show<frmRacas>(mdi);
#endif
#ifdef HAVE_frmAvesEstado
    case Screen::AvesEstado: return show<frmAvesEstado>(mdi);
#endif
#ifdef HAVE_frmAves
    case Screen::Plantel: return show<frmAves>(mdi);
#endif
#ifdef HAVE_frmCriacoes
    case Screen::Criacoes: return show<frmCriacoes>(mdi);
#endif
#ifdef HAVE_frmOvosPostos
    case Screen::OvosPostos: return show<frmOvosPostos>(mdi);
#endif
#ifdef HAVE_frmCrias
    case Screen::Crias: return show<frmCrias>(mdi);
#endif
#ifdef HAVE_frmEstadoCrias
    case Screen::EstadoCrias: return show<frmEstadoCrias>(mdi);
#endif
#ifdef HAVE_frmArquivoAves
    case Screen::Arquivo: return show<frmArquivoAves>(mdi);
#endif
    default:
        return false;
    }
}

} // namespace

void open(frmMDI* mdi, Screen screen)
{
    dispatch(mdi, screen);
}

bool available(Screen screen)
{
    return dispatch(nullptr, screen);
}

} // namespace ScreenMenu
