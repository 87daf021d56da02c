// The menu and its loop. The menu's texts are the program's own, written as
// they must appear, typos included ("aggingi in coda"): do not correct them.
#include "menu.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <string>

#include "console.h"
#include "schermate.h"
#include "sotto.h"

namespace {

// The menu reads one-byte codes only: a key of several bytes has no code of
// its own and selects nothing, and the end of the keyboard ends the run as
// 'e' does.
signed char sceltaDelTasto(int tasto) {
  if (tasto == console::fineTasti) {
    return 'e';
  }
  if (tasto < 0 || tasto > 0xFF) {
    return '\0';
  }
  return static_cast<signed char>(tasto);
}

// What the loop hands to each screen and to what goes below it.
struct Ciclo {
  ListaDiParole& lista;
  Sotto& sotto;
  const Vista& vista;
};

// Shows the menu (with the list's drawing, when it is on) and returns the
// key pressed, narrowed to a signed 8-bit character: '\0' for a key that
// sent several bytes, 'e' once the keyboard is gone.
signed char menu(const Ciclo& ciclo) {
  titolo();
  std::cout << "\n\n\t\tMenu'\n"
            << "\n\t1 - aggiungi in testa\n"
            << "\n\t2 - elimina in testa\n"
            << "\n\t3 - aggingi in coda\n"
            << "\n\t4 - elimina in coda\n"
            << "\n\t5 - cerca per posizione\n"
            << "\n\t6 - modifica alla posizione\n"
            << "\n\tv - visualizza\n"
            << "\n\te - esci\n"
            << "\n\tdigita la scelta : ";
  ciclo.sotto.mostra(ciclo.lista, {});
  return sceltaDelTasto(console::leggiTasto());
}

// The menu's keys and their screens. The look-up and the show screens take
// a copy of the list that shares its nodes, as they are declared to.
struct Voce {
  signed char tasto;
  Tocco (*schermata)(ListaDiParole&, const Vista&);
};
constexpr Voce voci[] = {
    {'1', [](ListaDiParole& lista, const Vista& vista) { return aggiungiTesta(lista, vista); }},
    {'2', [](ListaDiParole& lista, const Vista&) { return eliminaTesta(lista); }},
    {'3', [](ListaDiParole& lista, const Vista& vista) { return aggiungiCoda(lista, vista); }},
    {'4', [](ListaDiParole& lista, const Vista&) { return eliminaCoda(lista); }},
    {'5', [](ListaDiParole& lista, const Vista& vista) { return cercaPosizione(lista, vista); }},
    {'6', [](ListaDiParole& lista, const Vista& vista) { return modificaDato(lista, vista); }},
    {'v', [](ListaDiParole& lista, const Vista&) { return visualizza(lista); }},
};

// What every screen repeats: the title before it, then its own text and
// operation (in step mode, its frames as it ends), then what goes below it
// (the drawing of what it touched) and the key wait.
void eseguiSchermata(const Voce& voce, const Ciclo& ciclo) {
  titolo();
  const Tocco tocco = voce.schermata(ciclo.lista, ciclo.vista);
  ciclo.sotto.mostra(ciclo.lista, tocco);
  console::leggiTasto();
}

}  // namespace

int cicloMenu(ListaDiParole& lista, const Vista& vista) {
  Sotto sotto(vista);
  const Ciclo ciclo{lista, sotto, vista};
  for (;;) {
    const signed char scelta = menu(ciclo);
    if (scelta == 'e') {
      return 1;
    }
    const auto* const voce = std::find_if(std::begin(voci), std::end(voci),
                                          [scelta](const Voce& v) { return v.tasto == scelta; });
    if (voce != std::end(voci)) {
      eseguiSchermata(*voce, ciclo);
    }
  }
}
