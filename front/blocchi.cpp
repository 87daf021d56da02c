/*
 * Prints rows to std::cout and keeps how many the last block had, so that the next can take its
 * place.
 */
#include "blocchi.h"

#include <iostream>

#include "console.h"

void Blocchi::scrivi(const std::vector<RigaDelDisegno>& righe) {
  if (righe.empty()) {
    return;
  }
  if (riscrive_ && precedenti_ > 0) {
    // The last row was ended by no new line: after a block of 3 rows, 2 is passed.
    console::cancellaRighe(static_cast<int>(precedenti_) - 1);
  } else {
    std::cout << '\n';
  }
  scriviRighe(righe);
  precedenti_ = righe.size();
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
