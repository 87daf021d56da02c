// What each step of the list does, in words true for the list it ran on:
// the explanation a frame of step mode shows beside the code. The names in
// it are those the code gives (codice.h).
#ifndef FRONT_PASSI_SPIEGAZIONI_H
#define FRONT_PASSI_SPIEGAZIONI_H

#include <cstdint>
#include <string>
#include <string_view>

#include "passi.h"

// What the words depend on, in the call the step is in: its first pointer
// in the chain (its name, its position; -1: null), the pointer it holds
// outside the chain, its counter and the counter's value; the count;
// where the next of the node outside the chain points (-1: null).
struct Contesto {
  std::string_view puntatore;
  std::int32_t posizione = -1;
  std::string_view aParte;
  std::string_view contatore;
  std::int32_t valoreDelContatore = 0;
  std::int32_t lunghezza = 0;
  std::int32_t seguitoAParte = -1;
};

std::string spiegazioneDi(passi::Azione azione, bool esito, const Contesto& contesto);

// What a helper does, said by a step of its own, for the frame of the line
// that calls it ("libera il nodo tolto"); nothing for a step that says
// nothing of the whole call.
std::string cosaFa(passi::Azione azione, const Contesto& contesto);

#endif  // FRONT_PASSI_SPIEGAZIONI_H
