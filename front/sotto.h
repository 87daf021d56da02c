// What goes below a screen's text, before its key wait, where the command
// line asks for it (vista.h): in step mode the frames of the operations the
// screen did, then the list's drawing, with what the screen touched marked.
#ifndef FRONT_SOTTO_H
#define FRONT_SOTTO_H

#include "lista_di_parole.h"
#include "passi.h"
#include "schermate.h"
#include "vista.h"

// Writes them to std::cout, in the rows the console has left below the
// screen's text (console.h, righeSottoIlCursore).
void mostraSotto(ListaDiParole& lista, const Tocco& tocco, const Vista& vista, Passi& passi);

#endif  // FRONT_SOTTO_H
