// The program's list: words, each operation's steps reported to the
// observer it holds. In step mode (`lista --passo`) the observer hands them
// to the recorder of passi.h; otherwise it holds none, and they go unseen.
#ifndef FRONT_LISTA_DI_PAROLE_H
#define FRONT_LISTA_DI_PAROLE_H

#include <string>

#include "lista.h"

class Passi;

struct OsservatorePassi {
  Passi* passi = nullptr;

  // A template, as the list's type is not complete here: the call finds
  // registraPasso, below, when the list calls it.
  template <typename Passo>
  void passo(const Passo& passo) const noexcept {
    if (passi != nullptr) {
      registraPasso(*passi, passo);
    }
  }
};

using ListaDiParole = Lista<std::string, OsservatorePassi>;

// Hands a step to the recorder (passi.cpp).
void registraPasso(Passi& passi, const ListaDiParole::Passo& passo) noexcept;

#endif  // FRONT_LISTA_DI_PAROLE_H
