/*
 * Puts runs of text on std::cout in order, choosing for each between plain output and the
 * console's reverse video.
 */
#include "blocchi.h"

#include <iostream>

#include "console.h"

void scriviBlocco(const Righe& righe) {
  // An empty block leaves the output untouched, without even the new line.
  if (righe.empty()) {
    return;
  }
  std::cout << '\n';
  scriviRighe(righe);
}

void scriviRighe(const Righe& righe) {
  bool primaRiga = true;
  for (const auto& riga : righe) {
    if (!primaRiga) {
      std::cout << '\n';
    }
    primaRiga = false;
    for (const Pezzo& pezzo : riga) {
      if (pezzo.inverso) {
        console::scriviInverso(pezzo.testo);
      } else {
        std::cout << pezzo.testo;
      }
    }
  }
}
