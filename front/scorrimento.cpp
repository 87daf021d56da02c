/*
 * Computes the viewer's next state from a copy of the present one, a key and the number of frames,
 * touching no console and keeping nothing between calls.
 */
#include "scorrimento.h"

#include "console.h"

Scorrimento conIlTasto(Scorrimento scorrimento, int tasto, std::size_t totale) {
  // With no frames this stays 0, since totale - 1 would wrap around.
  const std::size_t ultimo = totale == 0 ? 0 : totale - 1;
  std::size_t& i = scorrimento.corrente;
  scorrimento.avviso = {};
  // Tested before automatic play, so these keys also end the screen while the frames are playing.
  if (tasto == 'q' || tasto == '\x1b' || tasto == console::fineTasti) {
    scorrimento.finito = true;
    return scorrimento;
  }
  if (scorrimento.automatico) {
    // One frame a second, up to the last; any key stops it there.
    scorrimento.automatico = tasto == console::nessunTasto && i < ultimo;
    i += scorrimento.automatico ? 1 : 0;
    return scorrimento;
  }
  switch (tasto) {
    case ' ':
    case '\r':
    case '\n':
    case console::tastoDestra:
      // With totale 3, ultimo is 2: from frame 1 the key moves to 2, and from 2 it sets finito and
      // leaves i in place.
      scorrimento.finito = i == ultimo;
      i += scorrimento.finito ? 0 : 1;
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
    default:
      scorrimento.avviso = avvisoSenzaEffetto;
      break;
  }
  return scorrimento;
}
