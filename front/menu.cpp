// The menu and its loop. The menu's texts are the program's own, written as
// they must appear, typos included ("aggingi in coda"): do not correct them.
#include "menu.h"

#include <iostream>
#include <string>

#include "console.h"
#include "disegno.h"
#include "schermate.h"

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

// Shows the menu (with the list's drawing, when it is on) and returns the
// key pressed, narrowed to a signed 8-bit character: '\0' for a key that
// sent several bytes, 'e' once the keyboard is gone.
signed char menu(Lista<std::string>& lista) {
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
  disegna(lista);
  return sceltaDelTasto(console::leggiTasto());
}

// Runs the screen of one menu key; other keys do nothing.
void eseguiScelta(signed char scelta, Lista<std::string>& lista) {
  switch (scelta) {
    case '1':
      aggiungiTesta(lista);
      break;
    case '2':
      eliminaTesta(lista);
      break;
    case '3':
      aggiungiCoda(lista);
      break;
    case '4':
      eliminaCoda(lista);
      break;
    case '5':
      cercaPosizione(lista);
      break;
    case '6':
      modificaDato(lista);
      break;
    case 'v':
      visualizza(lista);
      break;
    default:
      break;
  }
}

}  // namespace

int cicloMenu(Lista<std::string>& lista) {
  signed char scelta = 0;
  do {
    scelta = menu(lista);
    eseguiScelta(scelta, lista);
  } while (scelta != 'e');
  return 1;
}
