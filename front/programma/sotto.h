// What goes below a screen's text, before its key wait, where the command
// line asks for it (vista.h): the list's drawing, with what the screen
// touched marked. (Step mode's frames come earlier, as each operation ends:
// registratore.h.)
#ifndef FRONT_SOTTO_H
#define FRONT_SOTTO_H

#include "lista_di_parole.h"
#include "schermate.h"
#include "vista.h"

// Writes it to std::cout, in the rows the console has left below the
// screen's text (console.h, righeSottoIlCursore). The nodes are read in one
// walk of the list.
void mostraSotto(ListaDiParole& lista, const Tocco& tocco, const Vista& vista);

#endif  // FRONT_SOTTO_H
