#include "sfoglia.h"

#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>

#include "blocchi.h"
#include "colonne.h"
#include "console.h"
#include "righe.h"
#include "scorrimento.h"

namespace {

constexpr std::string_view tastiPerEsteso =
    "Spazio/Destra: avanti  b/Sinistra: indietro  Inizio/Fine  a: auto  q/Esc: fine";
constexpr std::string_view tastiInBreve = "Spazio: avanti  b: indietro  a: auto  q: fine";

// The line of the keys, cut to the console: in full where it fits.
std::string rigaDeiTasti(std::string_view avviso, const console::Aspetto& aspetto) {
  const std::string perEsteso = std::string(avviso) + std::string(tastiPerEsteso);
  if (console::colonne(perEsteso) <= colonneUtili(aspetto) || !avviso.empty()) {
    return rigaEntro(perEsteso, aspetto);
  }
  return rigaEntro(std::string(tastiInBreve), aspetto);
}

// The line at the bottom: the frames playing and their speed, the number
// being typed, or the keys.
std::string rigaInBasso(const Scorrimento& scorrimento, const console::Aspetto& aspetto) {
  if (scorrimento.automatico) {
    return "automatico: " + std::string(velocita[scorrimento.velocita].nome) +
           "; un tasto lo ferma; + e -: velocità";
  }
  if (scorrimento.numero) {
    return "al passo " + std::to_string(*scorrimento.numero) + ": Invio per andarci";
  }
  return rigaDeiTasti(scorrimento.avviso, aspetto);
}

// Frame i of the frames, on the whole console, cleared first, and the line
// at its bottom.
void disegna(std::span<const Fotogramma> fotogrammi, std::size_t i, std::string_view riga) {
  const console::Aspetto aspetto = console::aspetto();
  console::pulisci();
  const auto righe = righeDelFotogramma(fotogrammi[i], i + 1, fotogrammi.size(), aspetto,
                                        std::max(aspetto.righe - 1, 1));
  scriviRighe(righe);
  if (aspetto.righe > 1) {
    std::cout << std::string(static_cast<std::size_t>(aspetto.righe) - righe.size(), '\n')
              << rigaEntro(std::string(riga), aspetto);
  }
  std::cout.flush();
}

// Waits for the keys on the frames, from the first; returns once the last
// is left behind, or at q, Esc or the end of the keyboard.
void sfogliaSullaConsole(std::span<const Fotogramma> fotogrammi) {
  Scorrimento scorrimento;
  while (!scorrimento.finito) {
    const console::Aspetto aspetto = console::aspetto();
    disegna(fotogrammi, scorrimento.corrente, rigaInBasso(scorrimento, aspetto));
    const int tasto = console::attendiTasto(
        scorrimento.automatico ? velocita[scorrimento.velocita].millisecondi : -1);
    if (tasto != console::ridisegna) {
      scorrimento = conIlTasto(scorrimento, tasto, fotogrammi.size());
    }
  }
}

}  // namespace

void sfoglia(std::span<const Fotogramma> fotogrammi) {
  if (fotogrammi.empty()) {
    return;
  }
  const console::Aspetto aspetto = console::aspetto();
  if (!aspetto.riscrive) {
    for (std::size_t i = 0; i < fotogrammi.size(); ++i) {
      scriviBlocco(
          righeDelFotogramma(fotogrammi[i], i + 1, fotogrammi.size(), aspetto, aspetto.righe - 1));
    }
    return;
  }
  const console::SchermataTenuta tenuta;
  sfogliaSullaConsole(fotogrammi);
}
