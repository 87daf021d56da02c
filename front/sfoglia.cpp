#include "sfoglia.h"

#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>

#include "blocchi.h"
#include "colonne.h"
#include "console.h"
#include "righe.h"

namespace {

constexpr int unSecondo = 1000;

constexpr std::string_view tastiPerEsteso =
    "Spazio/Destra: avanti  b/Sinistra: indietro  Inizio/Fine  a: auto  q/Esc: fine";
constexpr std::string_view tastiInBreve = "Spazio: avanti  b: indietro  a: auto  q: fine";
constexpr std::string_view inAutomatico = "automatico: un passo al secondo; un tasto lo ferma";
constexpr std::string_view primoPasso = "Questo è il primo passo.  ";
constexpr std::string_view senzaEffetto = "Tasto senza effetto.  ";

// The line of the keys, cut to the console: in full where it fits.
std::string rigaDeiTasti(std::string_view avviso, const console::Aspetto& aspetto) {
  const std::string perEsteso = std::string(avviso) + std::string(tastiPerEsteso);
  if (console::colonne(perEsteso) <= colonneUtili(aspetto) || !avviso.empty()) {
    return rigaEntro(perEsteso, aspetto);
  }
  return rigaEntro(std::string(tastiInBreve), aspetto);
}

// Frame i of the frames, on the whole console, cleared first, and the line
// at its bottom.
void disegna(const std::vector<Fotogramma>& fotogrammi, std::size_t i, std::string_view riga) {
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
void sfogliaSullaConsole(const std::vector<Fotogramma>& fotogrammi) {
  const std::size_t ultimo = fotogrammi.size() - 1;
  std::size_t i = 0;
  bool automatico = false;
  std::string avviso;
  for (;;) {
    const console::Aspetto aspetto = console::aspetto();
    disegna(fotogrammi, i, automatico ? std::string(inAutomatico) : rigaDeiTasti(avviso, aspetto));
    avviso.clear();
    const int tasto = console::attendiTasto(automatico ? unSecondo : -1);
    if (tasto == 'q' || tasto == '\x1b' || tasto == console::fineTasti) {
      return;
    }
    if (tasto == console::ridisegna) {
      continue;
    }
    if (automatico) {
      // One frame a second, up to the last; any key stops it there.
      automatico = tasto == console::nessunTasto && i < ultimo;
      i += automatico ? 1 : 0;
      continue;
    }
    switch (tasto) {
      case ' ':
      case '\r':
      case '\n':
      case console::tastoDestra:
        if (i == ultimo) {
          return;
        }
        ++i;
        break;
      case 'b':
      case console::tastoSinistra:
        if (i == 0) {
          avviso = primoPasso;
        } else {
          --i;
        }
        break;
      case console::tastoInizio:
        i = 0;
        break;
      case console::tastoFine:
        i = ultimo;
        break;
      case 'a':
        automatico = i < ultimo;
        i += automatico ? 1 : 0;
        break;
      default:
        avviso = senzaEffetto;
        break;
    }
  }
}

}  // namespace

void sfoglia(const std::vector<Fotogramma>& fotogrammi) {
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
