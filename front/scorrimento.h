// The keys of the frames of step mode, without a console: where the viewer
// stands among an operation's frames, and what a key makes of it. sfoglia.h
// draws the frames and reads the keys.
//
//   Space, Enter, Right   the next frame; past the last, the screen goes on
//   Left, b               the frame before
//   Home, End             the first frame, the last
//   a                     the frames by themselves, one a second, up to the
//                         last; any key stops them there
//   q, Esc                the screen goes on at once
//
// A key that does nothing says so on the keys' row: any other key, Left, b
// or Home on the first frame, End or a on the last.
#ifndef FRONT_SCORRIMENTO_H
#define FRONT_SCORRIMENTO_H

#include <cstddef>
#include <string_view>

struct Scorrimento {
  std::size_t corrente = 0;  // the frame shown, from 0
  bool automatico = false;
  std::string_view avviso;  // for the keys' row, until the next key
  bool finito = false;      // the screen goes on
};

inline constexpr std::string_view avvisoPrimo = "Questo è il primo passo.  ";
inline constexpr std::string_view avvisoSenzaEffetto = "Tasto senza effetto.  ";

// Where the viewer goes with the key (console.h's codes: a character,
// tastoDestra..., nessunTasto when the second of the playing frames has
// passed, fineTasti), among totale frames.
Scorrimento conIlTasto(Scorrimento scorrimento, int tasto, std::size_t totale);

#endif  // FRONT_SCORRIMENTO_H
