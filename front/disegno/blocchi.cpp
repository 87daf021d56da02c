#include "blocchi.h"

#include <iostream>

#include "console.h"

void scriviBlocco(const std::vector<RigaDelDisegno>& righe) {
  if (righe.empty()) {
    return;
  }
  std::cout << '\n';
  scriviRighe(righe);
}

void scriviRighe(const std::vector<RigaDelDisegno>& righe) {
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
