// The menu and the loop that runs the screens it offers.
#ifndef FRONT_MENU_H
#define FRONT_MENU_H

#include "lista_di_parole.h"
#include "vista.h"

// Shows the menu and runs the chosen screens until 'e', with what the vista
// asks for below each of them (sotto.h). Returns 1, the program's exit
// status.
int cicloMenu(ListaDiParole& lista, const Vista& vista);

#endif  // FRONT_MENU_H
