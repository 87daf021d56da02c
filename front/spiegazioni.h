// What each step of the list does, in words true for the list it ran on:
// the explanation a frame of step mode shows beside the code.
#ifndef FRONT_SPIEGAZIONI_H
#define FRONT_SPIEGAZIONI_H

#include <cstdint>
#include <string>
#include <string_view>

#include "lista.h"

// What the words depend on: the position of the step's first pointer (-1:
// null), the count, and where the next of a node outside the chain points
// (-1: null).
struct Contesto {
  std::int32_t primo = -1;
  std::int32_t lunghezza = 0;
  std::int32_t seguitoAParte = -1;
};

std::string spiegazioneDi(passi::Azione azione, bool esito, const Contesto& contesto);

// What a call of the list's helper does, for the frame of the line that
// calls it.
std::string spiegazioneDellaChiamata(std::string_view funzione);

// True for the tests, each told with its value.
bool eUnaProva(passi::Azione azione);

#endif  // FRONT_SPIEGAZIONI_H
