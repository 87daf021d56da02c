// The seven screens, one per menu key, and the title they start with. Each
// screen writes its own text, does one operation on the list, shows the
// outcome and returns what it touched; the menu loop clears the console
// and writes the title before it, and the drawing and the key wait after.
#ifndef FRONT_SCHERMATE_H
#define FRONT_SCHERMATE_H

#include <cstdint>
#include <optional>
#include <string>

#include "lista_di_parole.h"
#include "vista.h"

// What a screen did to the list, for whatever shows it afterwards (the
// drawing marks it).
struct Tocco {
  std::optional<std::int32_t> posizione;  // the node inserted, looked up or replaced
  std::optional<std::string> tolto;       // the word of the node removed
};

// Clears the console and writes the title.
void titolo();

// The screens that change the list take it by reference; the two that only
// read it take a copy that shares its nodes.
Tocco aggiungiTesta(ListaDiParole& lista, const Vista& vista = {});
Tocco eliminaTesta(ListaDiParole& lista);
Tocco aggiungiCoda(ListaDiParole& lista, const Vista& vista = {});
Tocco eliminaCoda(ListaDiParole& lista);
// In step mode (vista.rifiuto), a position they refuse is framed first; into
// a handout (vista.ricopia) what they read is written after its prompt.
Tocco cercaPosizione(ListaDiParole lista, const Vista& vista = {});
Tocco modificaDato(ListaDiParole& lista, const Vista& vista = {});
Tocco visualizza(ListaDiParole lista);

#endif  // FRONT_SCHERMATE_H
