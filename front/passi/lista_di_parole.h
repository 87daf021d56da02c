// The program's list: words, each operation's steps told to the observer it
// holds. In step mode (`lista --passo`) the observer hands them to the
// recorder of registratore.h; otherwise it holds none, and they go unseen.
//
// A long walk, once the recorder follows it inline (cammino.h), takes its
// steps here, at the list's own pace, before any call to the recorder.
#ifndef FRONT_PASSI_LISTA_DI_PAROLE_H
#define FRONT_PASSI_LISTA_DI_PAROLE_H

#include <string>

#include "cammino.h"
#include "lista.h"
#include "passi.h"

class Registratore;
struct AlRegistratore;

using ListaDiParole = Lista<std::string, AlRegistratore>;
using PassoDiParole = passi::Passo<ListaDiParole>;

// Hands a step to the recorder (registratore.cpp).
void registraPasso(Registratore& registratore, const PassoDiParole& passo) noexcept;

struct AlRegistratore {
  Registratore* registratore = nullptr;
  CamminoLungo<PassoDiParole>* cammino = nullptr;  // the recorder's

  // A template, as the list's type is not complete here.
  template <typename Passo>
  void osserva(const Passo& passo) const noexcept {
    if (registratore != nullptr && !cammino->prendi(passo)) {
      registraPasso(*registratore, passo);
    }
  }
};

#endif  // FRONT_PASSI_LISTA_DI_PAROLE_H
