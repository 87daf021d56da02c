// The menu and the loop that runs the screens it offers.
#ifndef FRONT_MENU_H
#define FRONT_MENU_H

#include <string>

#include "lista.h"

// Shows the menu (with the list's drawing, when it is on) and returns the
// key pressed, narrowed to a signed 8-bit character: '\0' for a key that
// sent several bytes, 'e' once the keyboard is gone.
signed char menu(Lista<std::string>& lista);

// Runs the screen of one menu key; other keys do nothing.
void eseguiScelta(signed char scelta, Lista<std::string>& lista);

// Shows the menu and runs the chosen screens until 'e'; returns 1, the
// program's exit status.
int cicloMenu(Lista<std::string>& lista);

#endif  // FRONT_MENU_H
