// A long walk of the list's algorithms, as step mode follows it past its
// first moves: at the list's own pace, inline, with no frame for each move.
//
// A walk is a test told again and again from one line (while (...)), each
// true test followed by the steps of one move: the walking pointer one
// node on (avanza), a counter, a word written. Once the recorder has shown
// a walk's first moves whole, it hands the walk here (segui), and from then
// on every step of it comes here first (prendi): each move is counted, and
// the last one's steps are kept as they came, each by what it tells (the
// nodes, the counter, the test's value: a few stores a step); what every
// step of a walk shares (its function, its list, the count) is kept once.
// The test that stops the walk is not taken: the recorder then shows the
// moves counted in one frame, and the last move's own steps (ultimaMossa),
// recorded as every other step.
#ifndef FRONT_PASSI_CAMMINO_H
#define FRONT_PASSI_CAMMINO_H

#include <array>
#include <cstddef>
#include <cstdint>

#include "passi.h"

template <typename Passo>
class CamminoLungo {
 public:
  using Nodo = typename Passo::Nodo;

  // Where a walking pointer stands: its node, its position in the chain
  // (-1: null).
  struct Tappa {
    Nodo nodo{};
    std::int32_t posizione = -1;
  };

  // The walk goes on here from prova, the test that starts its next move;
  // its pointer stands at dove, after mosse moves.
  void segui(const Passo& prova, Tappa dove, std::int32_t mosse) noexcept {
    comune_ = prova;
    cammino_ = dove;
    prima_ = dove;
    mosse_ = mosse;
    quanti_ = 0;
    attivo_ = true;
  }

  // True where the step is the walk's, and so taken here: a test from its
  // line that goes on, and the steps of a move. The test that stops it, or
  // any other step, ends the walk and is left to the recorder.
  bool prendi(const Passo& passo) noexcept {
    if (!attivo_) {
      return false;
    }
    if (passo.riga == comune_.riga && passo.esito) {
      // A new move: the one before is all counted.
      prima_ = cammino_;
      quanti_ = 0;
      tieni(passo);
      return true;
    }
    if (passo.riga == comune_.riga || !dellaMossa(passo.azione)) {
      attivo_ = false;
      return false;
    }
    if (passo.azione == passi::Azione::avanza) {
      ++mosse_;
      cammino_ = {passo.nodi[0], passo.nodi[0] == Nodo{} ? -1 : cammino_.posizione + 1};
    }
    tieni(passo);
    return true;
  }

  bool attivo() const noexcept { return attivo_; }
  std::int32_t mosse() const noexcept { return mosse_; }
  // Where the pointer stands, and where it stood before the last move.
  Tappa dove() const noexcept { return cammino_; }
  Tappa primaDellUltimaMossa() const noexcept { return prima_; }

  // The steps of the last move, its test first, as they came.
  std::size_t passiDellUltimaMossa() const noexcept { return quanti_; }
  Passo passoDellUltimaMossa(std::size_t i) const noexcept {
    const Fatto& fatto = fatti_[i];
    Passo passo = comune_;
    passo.azione = fatto.azione;
    passo.riga = fatto.riga;
    passo.nodi = fatto.nodi;
    passo.quantiNodi = fatto.quantiNodi;
    passo.conNumero = fatto.conNumero;
    passo.numero = fatto.numero;
    passo.prova = fatto.prova;
    passo.esito = fatto.esito;
    return passo;
  }

 private:
  // What a step of a move tells.
  struct Fatto {
    passi::Azione azione{};
    std::uint_least32_t riga = 0;
    std::array<Nodo, 2> nodi{};
    std::int32_t quantiNodi = 0;
    std::int32_t numero = 0;
    bool conNumero = false;
    bool prova = false;
    bool esito = false;
  };

  // The steps a move is made of, after its test.
  static bool dellaMossa(passi::Azione azione) noexcept {
    return azione == passi::Azione::avanza || azione == passi::Azione::contatorePiuUno ||
           azione == passi::Azione::parolaScritta;
  }

  // What the step tells, field by field: only what it has (a test no
  // node, a step its nodes one by one).
  void tieni(const Passo& passo) noexcept {
    if (quanti_ == fatti_.size()) {
      return;
    }
    Fatto& fatto = fatti_[quanti_++];
    fatto.azione = passo.azione;
    fatto.riga = passo.riga;
    fatto.quantiNodi = passo.quantiNodi;
    fatto.conNumero = passo.conNumero;
    fatto.numero = passo.numero;
    fatto.prova = passo.prova;
    fatto.esito = passo.esito;
    if (passo.quantiNodi > 0) {
      fatto.nodi[0] = passo.nodi[0];
    }
    if (passo.quantiNodi > 1) {
      fatto.nodi[1] = passo.nodi[1];
    }
  }

  bool attivo_ = false;
  Passo comune_{};  // the test that started the walk: what its steps share
  std::int32_t mosse_ = 0;
  Tappa cammino_;
  Tappa prima_;
  std::array<Fatto, 4> fatti_{};
  std::size_t quanti_ = 0;
};

#endif  // FRONT_PASSI_CAMMINO_H
