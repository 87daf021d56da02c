// A position the look-up or the replacement screen refused, as step mode
// frames the screen's own check, before the screen's message: what was
// typed, why it is refused, the positions the list has, in words, and the
// list as it is.
//
//   controllaPosizione, passo 1 di 1 : posizione 7 : rifiutata
//       (la lista ha 3 nodi: posizioni da 0 a 2)
//   lista.length() : 3   controllaPosizione | posizione : 7
//           +[0]--+---+   +[1]--+---+   +[2]--+---+
//   testa ->| uno | o-+-->| due | o-+-->| tre | o-+--> null
//           +-----+---+   +-----+---+   +-----+---+
//
// The check is the screen's, not the list's: no listing of the list's code.
#ifndef FRONT_PASSI_RIFIUTO_H
#define FRONT_PASSI_RIFIUTO_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fotogramma.h"
#include "parole.h"

struct PosizioneRifiutata {
  std::optional<std::int32_t> numero;  // the number read, where one was
  std::string letta;                   // else what was typed, its first characters
  bool fuoriLimiti = false;            // digits, but past what a position can be
  std::int32_t lunghezza = 0;
  std::vector<std::string> parole;  // the list's first words, a page at most
};

// The frame of the refusal; its words go in parole, which must outlive it.
Fotogrammi fotogrammaDelRifiuto(const PosizioneRifiutata& rifiuto,
                                std::vector<ParolaDelPosto>& parole);

#endif  // FRONT_PASSI_RIFIUTO_H
