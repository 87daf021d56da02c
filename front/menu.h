// The menu and the loop that runs the screens it offers.
#ifndef FRONT_MENU_H
#define FRONT_MENU_H

#include "lista_di_parole.h"
#include "passi.h"
#include "vista.h"

// Shows the menu and runs the chosen screens until 'e', with what the vista
// asks for below each of them (sotto.h); passi holds the frames the list's
// observer records. Returns 1, the program's exit status.
int cicloMenu(ListaDiParole& lista, const Vista& vista, Passi& passi);

#endif  // FRONT_MENU_H
