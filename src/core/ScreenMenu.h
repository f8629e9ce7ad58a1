#pragma once

class frmMDI;

// The screens the main menu opens.
namespace ScreenMenu {

enum class Screen {
    InfPessoal, Gaiolas, GenAutossomas, GenLigSexo, Especies, Racas, AvesEstado, Plantel,
    Criacoes, OvosPostos, Crias, EstadoCrias, Arquivo,
};

// Shows the screen's one window; a screen not in this build does nothing.
void open(frmMDI* mdi, Screen screen);
// Whether the screen is part of this build.
bool available(Screen screen);

}
