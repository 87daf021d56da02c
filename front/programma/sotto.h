// What goes below a screen's text, before its key wait, where the command
// line asks for it (vista.h): the list's drawing, with what the screen
// touched marked. (Step mode's frames come earlier, as each operation
// ends.)
#ifndef FRONT_PROGRAMMA_SOTTO_H
#define FRONT_PROGRAMMA_SOTTO_H

#include <cstddef>

#include "lista_di_parole.h"
#include "riserva.h"
#include "schermate.h"
#include "vista.h"

class Sotto {
 public:
  explicit Sotto(const Vista& vista) : vista_(vista) {}

  // Writes it to std::cout, in the rows the console has left below the
  // screen's text (console.h, righeSottoIlCursore). The nodes are read in
  // one walk of the list; the drawing is made in memory of its own,
  // kept from one screen to the next (riserva.h).
  void mostra(ListaDiParole& lista, const Tocco& tocco);

 private:
  const Vista& vista_;
  Riserva riserva_{std::size_t{64} * 1024};
};

#endif  // FRONT_PROGRAMMA_SOTTO_H
