// A long walk of the list's algorithms, as step mode follows it past its
// first moves: at the list's own pace, inline, with no frame for each move.
//
// A walk is a test told again and again from one line (while (...)), each
// true test followed by the steps of one move: the walking pointer one
// node on (avanza), a counter, a word written. Once the recorder has shown
// a walk's first moves whole, it hands the walk here (segui), and from then
// on every step of it comes here first (prendi): each move is counted, and
// only the last one's steps are kept, as they came. The test that stops
// the walk is not taken: the recorder then shows the moves counted in one
// frame, and the last move's own steps (ultimaMossa), recorded as every
// other step.
#ifndef FRONT_PASSI_CAMMINO_H
#define FRONT_PASSI_CAMMINO_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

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

  // The walk goes on here from the test that starts its next move, told
  // from riga; its pointer stands at dove, after mosse moves.
  void segui(std::uint_least32_t riga, Tappa dove, std::int32_t mosse) noexcept {
    riga_ = riga;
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
    if (passo.riga == riga_ && passo.esito) {
      // A new move: the one before is all counted.
      prima_ = cammino_;
      quanti_ = 0;
      tieni(passo);
      return true;
    }
    if (passo.riga == riga_ || !dellaMossa(passo.azione)) {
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
  std::span<const Passo> ultimaMossa() const noexcept {
    return std::span<const Passo>(mossa_).first(quanti_);
  }

 private:
  // The steps a move is made of, after its test.
  static bool dellaMossa(passi::Azione azione) noexcept {
    return azione == passi::Azione::avanza || azione == passi::Azione::contatorePiuUno ||
           azione == passi::Azione::parolaScritta;
  }

  void tieni(const Passo& passo) noexcept {
    if (quanti_ < mossa_.size()) {
      mossa_[quanti_++] = passo;
    }
  }

  bool attivo_ = false;
  std::uint_least32_t riga_ = 0;  // of the walk's test
  std::int32_t mosse_ = 0;
  Tappa cammino_;
  Tappa prima_;
  std::array<Passo, 4> mossa_{};
  std::size_t quanti_ = 0;
};

#endif  // FRONT_PASSI_CAMMINO_H
