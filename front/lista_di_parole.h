// The program's list: words, each operation's steps told to the observer it
// holds. In step mode (`lista --passo`) the observer hands them to the
// recorder of registratore.h; otherwise it holds none, and they go unseen.
//
// A walk past its first moves is followed here, inline, at the list's own
// pace (CamminoContato): its steps make no frame, and the recorder is told
// only of the test that stops it.
#ifndef FRONT_LISTA_DI_PAROLE_H
#define FRONT_LISTA_DI_PAROLE_H

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "lista.h"

class Registratore;
struct CamminoContato;

// True where the step is one of a walk being counted, and so taken by it.
template <typename Passo>
bool contaMossa(CamminoContato& cammino, const Passo& passo) noexcept;

struct AlRegistratore {
  Registratore* registratore = nullptr;
  CamminoContato* cammino = nullptr;  // the recorder's

  // A template, as the list's type is not complete here: the calls find
  // contaMossa and registraPasso, below, when the list makes them.
  template <typename Passo>
  void osserva(const Passo& passo) const noexcept {
    if (registratore != nullptr && (cammino == nullptr || !contaMossa(*cammino, passo))) {
      registraPasso(*registratore, passo);
    }
  }
};

using ListaDiParole = Lista<std::string, AlRegistratore>;

// Hands a step to the recorder (registratore.cpp).
void registraPasso(Registratore& registratore, const ListaDiParole::Passo& passo) noexcept;

// A walk past its first moves: where its pointer stands and stood before
// its last move, the counter that follows it, the moves made. That is all
// the frames of its end need: its last move is made of the same steps as
// every other (registratore.h).
struct CamminoContato {
  using Nodo = ListaDiParole::const_iterator;

  struct Tappa {
    Nodo nodo;
    std::int32_t posizione = -1;  // -1: null
  };

  bool attivo = false;
  std::int32_t mosse = 0;
  Tappa cammino;
  Tappa prima;  // where the pointer stood before its last move
  std::int32_t contatore = -1;

  // The pointer one node on.
  void avanza(Nodo nodo) noexcept {
    ++mosse;
    prima = cammino;
    cammino = {nodo, nodo == Nodo{} ? -1 : cammino.posizione + 1};
  }
};

template <typename Passo>
inline bool contaMossa(CamminoContato& cammino, const Passo& passo) noexcept {
  if (!cammino.attivo) {
    return false;
  }
  using enum passi::Azione;
  switch (passo.azione) {
    case provaScorri:
      if (passo.esito) {
        // The for's step, before each of its tests but the first.
        cammino.avanza(std::next(cammino.cammino.nodo));
      }
      return passo.esito;
    case provaSeguito:
    case provaPenultimo:
    case provaCerca:
      return passo.esito;  // false: the walk stops, and the recorder shows its end
    case avanza:
      cammino.avanza(passo.nodi[0]);
      return true;
    case contatorePiuUno:
    case posizionePiuUno:
      cammino.contatore = passo.numero;
      return true;
    case parolaScritta:
      return true;
    default:
      return false;
  }
}

#endif  // FRONT_LISTA_DI_PAROLE_H
