// Step by step (`lista --passo`): the recorder of the list's steps. Each
// operation the list does is recorded as it runs, one moment for each step
// of its own algorithm (registrazione.h): each statement, each test with
// its value, each call of a helper at the line that calls it. When the
// operation ends, before the screen goes on, the record is handed over to
// be shown (sfoglia.h), and what the list wrote meanwhile (its message)
// comes after it (uscita_trattenuta.h).
//
// The list tells the nodes its pointers point at; the recorder takes their
// names from the line that tells them (codice.h), keeps them in the calls
// they belong to (chiamate.h), and places the nodes in the chain as the
// steps change it (catena.h), with no walk of the list at each step. It
// reads the words a drawing of the frames may show (parole.h). Everything
// it keeps is plain values, in storage the next operation reuses, so that
// recording makes and frees next to nothing between the list's nodes.
//
// A walk of up to 8 moves is recorded whole; a longer one keeps its first
// two moves and its last, and stands for those between in one moment
// ("... avanza di 9995 nodi ..."): past its first moves, the walk is
// followed inline, at its own pace (cammino.h).
#ifndef FRONT_PASSI_REGISTRATORE_H
#define FRONT_PASSI_REGISTRATORE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cammino.h"
#include "catena.h"
#include "chiamate.h"
#include "codice.h"
#include "lista_di_parole.h"
#include "parole.h"
#include "registrazione.h"
#include "uscita_trattenuta.h"

class Registratore {
 public:
  using Mostra = std::function<void(const Registrazione&)>;

  // mostra receives each operation's record once it has ended; the steps
  // come from the code of lista.h as built into the program, or another.
  explicit Registratore(Mostra mostra, const Codice& codice = codiceDellaLista());

  // A step of the list (lista_di_parole.h hands them here).
  void osserva(const PassoDiParole& passo) noexcept;

  // The observer of a list whose steps this recorder takes.
  AlRegistratore osservatore() { return {this, &cammino_.lungo}; }

 private:
  using Nodo = Valore::Nodo;

  void inizia(const PassoDiParole& passo);
  void chiama(const PassoDiParole& passo);
  void entra(const PassoDiParole& passo);
  void finisci() noexcept;
  void passo(const PassoDiParole& passo);
  void tieni(const PassoDiParole& passo);
  Valore puntatore(std::string_view nome, Nodo nodo);
  bool dentroUnCammino(const PassoDiParole& passo);
  void chiudiIlCammino();
  Istante& ricorda(const PassoDiParole& passo, std::size_t livelli);
  std::int32_t postoDi(std::int32_t posizione) const { return posizione - catena_.spostamento(); }

  Mostra mostra_;
  const Codice& codice_;
  Chiamate chiamate_;
  std::size_t profondita_ = 0;  // the calls under way, those past what Chiamate holds too
  Catena catena_;
  ParoleDeiPosti parole_;
  UscitaTrattenuta uscita_;
  bool guasto_ = false;  // memory ran out: this operation shows nothing
  Registro registro_;
  // The walk under way: the line of its test, the moves made, where the
  // record stood after its second move; past its first moves, followed
  // inline (lungo).
  struct Cammino {
    std::uint_least32_t riga = 0;
    std::int32_t mosse = 0;
    Registro::Segno dopoDue;
    bool contato = false;
    CamminoLungo<PassoDiParole> lungo;
  };
  Cammino cammino_;
};

#endif  // FRONT_PASSI_REGISTRATORE_H
