// The seven screens, one per menu key, and the title they start with. Every
// screen clears the console, shows the title, does one operation on the
// list, shows the outcome and waits for one key.
#ifndef FRONT_SCHERMATE_H
#define FRONT_SCHERMATE_H

#include <string>

#include "lista.h"

// Clears the console and writes the title.
void titolo();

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
