// The keys of the frames of step mode, without a console: where the viewer
// stands among an operation's frames, and what a key makes of it. sfoglia.h
// draws the frames and reads the keys.
//
//   Space, Right          the next frame; on the last, it says it is the last
//   Enter                 the next frame; on the last, the screen goes on
//   Left, b               the frame before
//   Home, End             the first frame, the last
//   a                     the frames by themselves, up to the last; + and -
//                         change their speed, any other key stops them
//   + , -                 the frames by themselves faster, slower
//   digits, then Enter    the frame of that number (Backspace takes a digit
//                         back; any other key forgets the number)
//   q, Esc                the screen goes on at once
//
// A key that does nothing says so on the keys' row: any other key, Left, b
// or Home on the first frame, End or a on the last.
#ifndef FRONT_SCORRIMENTO_H
#define FRONT_SCORRIMENTO_H

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The speeds of the frames that play by themselves, from the slowest.
struct Velocita {
  int millisecondi;         // between two frames
  std::string_view nome;    // for the row of the playing frames
  std::string_view avviso;  // for the keys' row, when + or - sets it
};

inline constexpr std::array<Velocita, 5> velocita = {{
    {4000, "un passo ogni 4 secondi", "Automatico: un passo ogni 4 secondi.  "},
    {2000, "un passo ogni 2 secondi", "Automatico: un passo ogni 2 secondi.  "},
    {1000, "un passo ogni secondo", "Automatico: un passo ogni secondo.  "},
    {500, "un passo ogni mezzo secondo", "Automatico: un passo ogni mezzo secondo.  "},
    {250, "un passo ogni quarto di secondo", "Automatico: un passo ogni quarto di secondo.  "},
}};
inline constexpr std::size_t velocitaIniziale = 2;

struct Scorrimento {
  std::size_t corrente = 0;  // the frame shown, from 0
  bool automatico = false;
  std::size_t velocita = velocitaIniziale;  // of the frames by themselves
  std::optional<std::size_t> numero;        // a frame's number, as typed so far
  std::string_view avviso;                  // for the keys' row, until the next key
  bool finito = false;                      // the screen goes on
};

inline constexpr std::string_view avvisoPrimo = "Questo è il primo passo.  ";
inline constexpr std::string_view avvisoUltimo =
    "Questo è l'ultimo passo: Invio, q o Esc per andare oltre.  ";
inline constexpr std::string_view avvisoSenzaEffetto = "Tasto senza effetto.  ";
inline constexpr std::string_view avvisoNumero = "Nessun passo con quel numero.  ";

// Where the viewer goes with the key (console.h's codes: a character,
// tastoDestra..., nessunTasto when the time of a playing frame has passed,
// fineTasti), among totale frames.
Scorrimento conIlTasto(Scorrimento scorrimento, int tasto, std::size_t totale);

#endif  // FRONT_SCORRIMENTO_H
