// The menu and the loop that runs the screens it offers.
#ifndef FRONT_MENU_H
#define FRONT_MENU_H

#include <string>

#include "lista_di_parole.h"

// Shows the menu and runs the chosen screens until 'e'; returns 1, the
// program's exit status.
int cicloMenu(ListaDiParole& lista);

#endif  // FRONT_MENU_H
