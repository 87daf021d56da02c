// The program's list: words, each operation's steps told to the observer it
// holds. In step mode (`lista --passo`) the observer hands them to the
// recorder of registratore.h; otherwise it holds none, and they go unseen.
#ifndef FRONT_LISTA_DI_PAROLE_H
#define FRONT_LISTA_DI_PAROLE_H

#include <string>

#include "lista.h"

class Registratore;

struct AlRegistratore {
  Registratore* registratore = nullptr;

  // A template, as the list's type is not complete here: the call finds
  // registraPasso, below, when the list calls it.
  template <typename Passo>
  void osserva(const Passo& passo) const noexcept {
    if (registratore != nullptr) {
      registraPasso(*registratore, passo);
    }
  }
};

using ListaDiParole = Lista<std::string, AlRegistratore>;

// Hands a step to the recorder (registratore.cpp).
void registraPasso(Registratore& registratore, const ListaDiParole::Passo& passo) noexcept;

#endif  // FRONT_LISTA_DI_PAROLE_H
