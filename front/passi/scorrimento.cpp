/*
 * Works out the viewer's next state from the current one and a key, with no input or output of its
 * own. State comes in and goes out by value, so the caller must keep the result. Keys are tried in
 * a fixed order: leaving, then playing by itself, then a number being typed, then the plain
 * commands; each stage sees only what the earlier ones let through.
 */
#include "scorrimento.h"

#include "console.h"

namespace {

// Digits enough for any number of frames.
constexpr std::size_t numeroMassimo = 99999;

bool cifra(int tasto) { return tasto >= '0' && tasto <= '9'; }
bool invio(int tasto) { return tasto == '\r' || tasto == '\n'; }
bool indietroDiUno(int tasto) { return tasto == '\b' || tasto == 0x7f; }

// + and -: the frames by themselves faster or slower, as far as there are
// speeds.
void cambiaVelocita(Scorrimento& scorrimento, int tasto) {
  std::size_t& v = scorrimento.velocita;
  if (tasto == '+' && v + 1 < velocita.size()) {
    ++v;
  } else if (tasto == '-' && v > 0) {
    --v;
  }
}

// A digit, Backspace or Enter while a frame's number is typed.
Scorrimento conIlNumero(Scorrimento scorrimento, int tasto, std::size_t totale) {
  std::size_t& numero = *scorrimento.numero;
  if (cifra(tasto)) {
    // The limit is 9999 before a digit is added, so 9999 can become 99999, while at 10000 further
    // digits are dropped.
    if (numero <= numeroMassimo / 10) {
      numero = numero * 10 + static_cast<std::size_t>(tasto - '0');
    }
  } else if (indietroDiUno(tasto)) {
    numero /= 10;
    // Taking back the last digit ends the typing, so a following Enter moves on as usual.
    if (numero == 0) {
      scorrimento.numero.reset();
    }
  } else {  // Enter
    // Typed numbers count from 1, frames from 0: 3 goes to index 2. Zero and numbers past the
    // total leave the frame where it is.
    if (numero >= 1 && numero <= totale) {
      scorrimento.corrente = numero - 1;
    } else {
      scorrimento.avviso = avvisoNumero;
    }
    scorrimento.numero.reset();
  }
  return scorrimento;
}

}  // namespace

Scorrimento conIlTasto(Scorrimento scorrimento, int tasto, std::size_t totale) {
  // With no frames, stops totale - 1 from wrapping round to a huge index.
  const std::size_t ultimo = totale == 0 ? 0 : totale - 1;
  std::size_t& i = scorrimento.corrente;
  scorrimento.avviso = {};
  if (tasto == 'q' || tasto == '\x1b' || tasto == console::fineTasti) {
    scorrimento.finito = true;
    return scorrimento;
  }
  if (scorrimento.automatico) {
    // One frame at each tick, up to the last; + and - change the speed,
    // any other key stops it there.
    if (tasto == '+' || tasto == '-') {
      cambiaVelocita(scorrimento, tasto);
      return scorrimento;
    }
    // A tick on the last frame ends the playing: of 4 frames, the tick at index 2 shows 3 and
    // still plays, the next one stops there.
    scorrimento.automatico = tasto == console::nessunTasto && i < ultimo;
    i += scorrimento.automatico ? 1 : 0;
    return scorrimento;
  }
  if (scorrimento.numero && (cifra(tasto) || indietroDiUno(tasto) || invio(tasto))) {
    return conIlNumero(scorrimento, tasto, totale);
  }
  // Any other key drops the number and then does its own work below.
  scorrimento.numero.reset();
  if (cifra(tasto)) {
    scorrimento.numero = static_cast<std::size_t>(tasto - '0');
    return scorrimento;
  }
  switch (tasto) {
    case '\r':
    case '\n':
      // Decided before i moves; otherwise reaching the last frame would already leave the screen.
      scorrimento.finito = i == ultimo;
      i += scorrimento.finito ? 0 : 1;
      break;
    case ' ':
    case console::tastoDestra:
      if (i == ultimo) {
        scorrimento.avviso = avvisoUltimo;
      } else {
        ++i;
      }
      break;
    case 'b':
    case console::tastoSinistra:
      if (i == 0) {
        scorrimento.avviso = avvisoPrimo;
      } else {
        --i;
      }
      break;
    case console::tastoInizio:
      scorrimento.avviso = i == 0 ? avvisoPrimo : std::string_view();
      i = 0;
      break;
    case console::tastoFine:
      scorrimento.avviso = i == ultimo ? avvisoSenzaEffetto : std::string_view();
      i = ultimo;
      break;
    case 'a':
      scorrimento.automatico = i < ultimo;
      i += scorrimento.automatico ? 1 : 0;
      if (!scorrimento.automatico) {
        scorrimento.avviso = avvisoSenzaEffetto;
      }
      break;
    case '+':
    case '-':
      cambiaVelocita(scorrimento, tasto);
      scorrimento.avviso = velocita[scorrimento.velocita].avviso;
      break;
    default:
      scorrimento.avviso = avvisoSenzaEffetto;
      break;
  }
  return scorrimento;
}
