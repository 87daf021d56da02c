// The front end: the title, the menu and its loop, and the seven screens,
// one per menu key. Every screen clears the console, shows the title, does
// one operation on the list, shows the outcome and waits for one key.
#ifndef FRONT_SCHERMATE_H
#define FRONT_SCHERMATE_H

#include <string>

#include "lista/lista.h"

void titolo();

// Shows the menu and returns the key pressed, narrowed to a signed 8-bit
// character: '\0' for a key that sent several bytes, 'e' once the keyboard
// is gone.
signed char menu();

// Runs the screen of one menu key; other keys do nothing.
void eseguiScelta(signed char scelta, Lista<std::string>& lista);

// Shows the menu and runs the chosen screens until 'e'; returns 1, the
// program's exit status.
int cicloMenu(Lista<std::string>& lista);

// The screens that change the list take it by reference; the two that only
// read it take a copy that shares its nodes.
void aggiungiTesta(Lista<std::string>& lista);
void eliminaTesta(Lista<std::string>& lista);
void aggiungiCoda(Lista<std::string>& lista);
void eliminaCoda(Lista<std::string>& lista);
void cercaPosizione(Lista<std::string> lista);
void modificaDato(Lista<std::string>& lista);
void visualizza(Lista<std::string> lista);

#endif  // FRONT_SCHERMATE_H
