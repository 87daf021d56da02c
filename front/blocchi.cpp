#include "blocchi.h"

#include <iostream>

#include "console.h"

void Blocchi::scrivi(const std::vector<RigaDelDisegno>& righe) {
  if (righe.empty()) {
    return;
  }
  bool primaRiga = true;
  if (riscrive_ && precedenti_ > 0) {
    console::cancellaRighe(static_cast<int>(precedenti_) - 1);
  } else {
    std::cout << '\n';
  }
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
  precedenti_ = righe.size();
}
