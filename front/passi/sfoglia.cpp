#include "sfoglia.h"

#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "blocchi.h"
#include "colonne.h"
#include "console.h"
#include "impaginazione.h"
#include "montaggio.h"
#include "righe.h"
#include "scorrimento.h"

namespace {

// The keys, from the whole list down to the fewest, the first that fits.
constexpr std::string_view tastiPerEsteso =
    "Spazio/Invio/Destra: avanti  b/Sinistra: indietro  Inizio/Fine  "
    "numero e Invio: quel passo  a: auto  q/Esc: fine";
constexpr std::string_view tastiInParte =
    "Spazio/Invio: avanti  b: indietro  numero e Invio: quel passo  a: auto  q: fine";
constexpr std::string_view tastiInBreve = "Spazio: avanti  b: indietro  a: auto  q: fine";

// The line of the keys after what a key said, if anything: as many keys as
// fit, and the fewest, cut to the console, where none do.
std::string rigaDeiTasti(std::string_view avviso, const console::Aspetto& aspetto) {
  for (const std::string_view tasti : {tastiPerEsteso, tastiInParte, tastiInBreve}) {
    std::string riga = std::string(avviso) + std::string(tasti);
    if (console::colonne(riga) <= colonneUtili(aspetto)) {
      return riga;
    }
  }
  return std::string(rigaEntro(std::string(avviso) + std::string(tastiInBreve), aspetto));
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

// The columns of a handout: COLUMNS where it names a width a frame can
// take, else 80.
int colonneDelFoglio() {
  constexpr int solite = 80;
  constexpr int massime = 1000;
  const char* colonne = std::getenv("COLUMNS");
  if (colonne == nullptr) {
    return solite;
  }
  int lette = 0;
  const char* fine = colonne + std::strlen(colonne);
  const auto [dove, errore] = std::from_chars(colonne, fine, lette);
  if (errore != std::errc() || dove != fine || lette < colonneMinime || lette > massime) {
    return solite;
  }
  return lette;
}

// The rows a frame may take on a console: all but the keys' row.
int righeDeiFotogrammi(const console::Aspetto& aspetto) { return std::max(aspetto.righe - 1, 1); }

// Frame i, on the whole console, cleared first, and the line at its bottom.
void disegna(const Impaginazione& impaginazione, std::size_t i, std::string_view riga,
             const console::Aspetto& aspetto) {
  console::pulisci();
  const auto righe = impaginazione.righe(i);
  scriviRighe(righe);
  if (aspetto.righe > 1) {
    std::cout << std::string(static_cast<std::size_t>(aspetto.righe) - righe.size(), '\n')
              << rigaEntro(std::string(riga), aspetto);
  }
  std::cout.flush();
}

}  // namespace

// Waits for the keys on the frames, from the first; returns once the last
// is left behind, or at q, Esc or the end of the keyboard. The frames are
// laid out again when the console changes size; each is drawn in memory of
// its own, given back once it is on the console.
void Visore::sfogliaSullaConsole(const Fotogrammi& operazione) {
  const std::size_t totale = operazione.fotogrammi.size();
  Scorrimento scorrimento;
  console::Aspetto aspetto = console::aspetto();
  std::optional<Impaginazione> impaginazione;
  impaginazione.emplace(operazione, aspetto, righeDeiFotogrammi(aspetto));
  while (!scorrimento.finito) {
    if (const console::Aspetto ora = console::aspetto();
        ora.colonne != aspetto.colonne || ora.righe != aspetto.righe) {
      aspetto = ora;
      impaginazione.emplace(operazione, aspetto, righeDeiFotogrammi(aspetto));
    }
    perIlFotogramma_.usa([&] {
      disegna(*impaginazione, scorrimento.corrente, rigaInBasso(scorrimento, aspetto), aspetto);
    });
    const int tasto = console::attendiTasto(
        scorrimento.automatico ? velocita[scorrimento.velocita].millisecondi : -1);
    if (tasto != console::ridisegna) {
      scorrimento = conIlTasto(scorrimento, tasto, totale);
    }
  }
}

void Visore::mostra(const Registrazione& registrazione) {
  perLOperazione_.usa([&] { mostraFotogrammi(montaFotogrammi(registrazione)); });
}

void Visore::mostraRifiuto(const PosizioneRifiutata& rifiuto) {
  perLOperazione_.usa([&] {
    std::vector<ParolaDelPosto> parole;
    mostraFotogrammi(fotogrammaDelRifiuto(rifiuto, parole));
  });
}

// A redirected output is a handout: every frame with its function whole and
// every node at once, in 80 columns (COLUMNS, where it says otherwise), a
// line between frames.
void Visore::scriviSulFoglio(const Fotogrammi& operazione) {
  console::Aspetto foglio;
  foglio.colonne = colonneDelFoglio();
  const Impaginazione impaginazione(operazione, foglio, righeSenzaLimite);
  for (std::size_t i = 0; i < operazione.fotogrammi.size(); ++i) {
    if (i > 0) {
      std::cout << '\n' << std::string(static_cast<std::size_t>(foglio.colonne - 1), '-');
    }
    perIlFotogramma_.usa([&] { scriviBlocco(impaginazione.righe(i)); });
  }
}

void Visore::mostraFotogrammi(const Fotogrammi& operazione) {
  if (operazione.fotogrammi.empty()) {
    return;
  }
  const console::Aspetto aspetto = console::aspetto();
  if (!aspetto.console) {
    scriviSulFoglio(operazione);
    return;
  }
  if (!aspetto.riscrive) {
    const Impaginazione impaginazione(operazione, aspetto, aspetto.righe - 1);
    for (std::size_t i = 0; i < operazione.fotogrammi.size(); ++i) {
      perIlFotogramma_.usa([&] { scriviBlocco(impaginazione.righe(i)); });
    }
    return;
  }
  const console::SchermataTenuta tenuta;
  sfogliaSullaConsole(operazione);
}
