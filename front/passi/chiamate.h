// The calls an operation of the list is in, as step mode follows them: the
// operation's own function first, then each helper it has called, each
// with what it holds: its parameters, its counters, its pointers, named as
// the code names them (codice.h) and placed in the chain (catena.h).
//
// A step that names pointers names all those of its function in scope: the
// pointers it names replace those named before (not the parameters, which
// it may name again); a step that names none leaves them as they were.
#ifndef FRONT_PASSI_CHIAMATE_H
#define FRONT_PASSI_CHIAMATE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "registrazione.h"

class Chiamate {
 public:
  using Nodo = Valore::Nodo;

  // What a call holds, in the order a frame shows it.
  struct Chiamata {
    const char* funzione = "";
    std::array<Valore, 8> valori{};
    std::size_t parametri = 0;  // the first valori
    std::size_t numeri = 0;     // then the counters
    std::size_t puntatori = 0;  // then the pointers

    std::span<const Valore> tutti() const {
      return std::span<const Valore>(valori).first(parametri + numeri + puntatori);
    }
    // The first pointer in the chain (null included), and the first held
    // outside it: nothing where there is none.
    const Valore* nellaCatena() const;
    const Valore* fuori() const;
    // Its first counter, not a parameter.
    const Valore* contatore() const;
  };

  // An operation starts.
  void svuota() noexcept { quante_ = 0; }
  // A call starts; false, and nothing followed, deeper than step mode
  // shows.
  bool entra(const char* funzione) noexcept;
  void esce() noexcept;

  std::size_t quante() const noexcept { return quante_; }
  std::span<const Chiamata> tutte() const noexcept {
    return std::span<const Chiamata>(chiamate_).first(quante_);
  }
  Chiamata& ultima() noexcept { return chiamate_[quante_ - 1]; }
  const Chiamata& ultima() const noexcept { return chiamate_[quante_ - 1]; }

  // In the last call: a parameter, as the call starts; the pointers a step
  // names (replacing those it named before); a counter it names.
  void parametro(const Valore& valore) noexcept;
  void puntatori(std::span<const Valore> nominati) noexcept;
  void numero(std::string_view nome, std::int32_t valore) noexcept;

  // The node's memory is given back: every pointer at it, in every call,
  // now points at memory given back.
  void rilasciato(Nodo nodo) noexcept;
  // The word parameters of the last call are moved away.
  void paroleSpostate() noexcept;

 private:
  std::array<Chiamata, profonditaMassima> chiamate_{};
  std::size_t quante_ = 0;
};

#endif  // FRONT_PASSI_CHIAMATE_H
