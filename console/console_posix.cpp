// The console on POSIX systems. Its parts, each in a file of its own:
//   terminale_posix       the terminal (/dev/tty, so that standard input may
//                         be redirected and still never gives nor loses a
//                         key), the raw-mode recipe of a wait and the
//                         signals' rules, job control included;
//   byte_terminale_posix  the terminal's bytes, and the wait for one;
//   tasti                 one key press from the bytes a terminal sends;
//   flussi_posix          the buffers put in front of the standard streams,
//                         and the chain they make;
//   prompt_posix          the lines typed at prompts, with GNU readline (when
//                         standard input is the terminal and TERM is set and
//                         not "dumb"; elsewhere the terminal's own line mode
//                         stays, eco_posix, and a Windows console edits its
//                         lines itself);
//   tracciato_posix       what reached the terminal: the last line, the
//                         cursor model (cursore.h) the rows left free come
//                         from, and the screen's bytes to write it again.
// This file is the console's API: the check that there is a terminal, the
// clear, the key wait, what standard output can show and the rows it has
// left below its cursor, and the screen written again.
//
// On a terminal, standard output goes through the filter of visibile.h.
// The terminal's bytes are the program's: UTF-8 in, UTF-8 out. (The Windows
// layer does the same through the console's UTF-16 calls; its Ctrl-C ends
// the program with STATUS_CONTROL_C_EXIT where this one ends by SIGINT.)
//
// Escape sequences written here:
//   ESC [ H    cursor to the top left corner
//   ESC [ 2 J  erase the whole screen
//   ESC [ 7 m, ESC [ 27 m   reverse video on, off
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "byte_terminale_posix.h"
#include "console.h"
#include "flussi_posix.h"
#include "riscrittura_posix.h"
#include "tasti.h"
#include "terminale_posix.h"
#include "tracciato_posix.h"
#include "visibile.h"

namespace console {
namespace {

// A terminal that understands escape sequences: not a dumb one.
bool terminaleConSequenze() {
  const char* terminale = std::getenv("TERM");
  return terminale != nullptr && *terminale != '\0' && std::strcmp(terminale, "dumb") != 0;
}

// True when the descriptor is the terminal the keys come from: the
// controlling terminal of this process's session (/dev/tty).
bool eIlTerminale(int descrittore) {
  const pid_t sessione = tcgetsid(descrittore);
  return sessione != -1 && sessione == getsid(0);
}

// The terminal's size; 80 columns by 24 rows where it gives none.
Aspetto misureDelTerminale() {
  Aspetto misure;
  winsize lette{};
  if (ioctl(terminale::descrittore(), TIOCGWINSZ, &lette) != 0) {
    return misure;
  }
  if (lette.ws_col >= 2) {
    misure.colonne = lette.ws_col;
  }
  if (lette.ws_row > 0) {
    misure.righe = lette.ws_row;
  }
  return misure;
}

// What standard output is, decided once at start: a terminal at all (a
// word's control characters then pass the filter); the program's own
// terminal, whose size it measures; and that terminal able to move its
// cursor (TERM set and not "dumb"), where the screen is cleared and a node
// shown in reverse video.
struct Schermo {
  bool terminale = false;
  bool ilTerminale = false;
  bool conCursore = false;
  bool incollaNeiTasti = false;  // the terminal brackets pastes: TERM set and not "dumb"
};
Schermo schermo;

// The filter on standard output, when it is a terminal.
FiltroVisibile* filtro = nullptr;

// What the standard streams are, and their buffers for the run
// (flussi_posix.cpp).
void preparaFlussi() {
  const bool conSequenze = terminaleConSequenze();
  schermo.terminale = isatty(STDOUT_FILENO) != 0;
  schermo.ilTerminale = eIlTerminale(STDOUT_FILENO);
  schermo.conCursore = schermo.ilTerminale && conSequenze;
  schermo.incollaNeiTasti = conSequenze;
  filtro = flussi::collega({.uscitaTerminale = schermo.terminale,
                            .uscitaNostra = schermo.ilTerminale,
                            .erroriNostri = eIlTerminale(STDERR_FILENO),
                            .ingressoNostro = eIlTerminale(STDIN_FILENO),
                            .conSequenze = conSequenze});
}

// Characters as the terminal has them: LC_CTYPE from the environment, and
// C.UTF-8 where that gives the C or POSIX locale (as Python does). The
// variables say so too, since readline reads them on every line. The C++
// streams keep the classic locale, so no byte read or written changes.
void scegliLocale() {
  const char* scelto = std::setlocale(LC_CTYPE, "");
  if (scelto != nullptr && std::strcmp(scelto, "C") != 0 && std::strcmp(scelto, "POSIX") != 0) {
    return;
  }
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
    return;
  }
  setenv("LC_CTYPE", "C.UTF-8", 1);
  if (const char* tutte = std::getenv("LC_ALL"); tutte != nullptr && *tutte != '\0') {
    setenv("LC_ALL", "C.UTF-8", 1);
  }
}

}  // namespace

void preparaUscite() {}

std::vector<std::string> argomenti(int argc, char* argv[]) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

int erroreDiScrittura(int codice) { return codice; }

bool apri() {
  if (!terminale::apri()) {
    std::cerr << testoSenzaConsole;
    return false;
  }
  scegliLocale();
  terminale::gestisciSegnali();
  preparaFlussi();
  return true;
}

// A screen drawn from here on needs no drawing again for a continue
// (fg) noted before it.
void pulisci() {
  terminale::ripreso();
  const Aspetto misure = misureDelTerminale();
  tracciato::nuovaSchermata(misure.colonne, misure.righe);
  if (schermo.conCursore) {
    // Into the stream, so the clear and the screen after it go out in one
    // write; around the filter, which would show it instead.
    constexpr char sequenza[] = "\x1b[H\x1b[2J";
    if (filtro != nullptr) {
      filtro->scriviGrezzo(sequenza);
    } else {
      std::cout << sequenza;
    }
  }
}

Aspetto aspetto() {
  if (!schermo.ilTerminale) {
    return {};
  }
  Aspetto risultato = misureDelTerminale();
  risultato.console = true;
  risultato.inverso = schermo.conCursore;
  risultato.riscrive = schermo.conCursore;
  return risultato;
}

// Counted from what reached the terminal since the screen began; none after
// the terminal's width changed, as the rows wrapped at the old width.
std::optional<int> righeSottoIlCursore() {
  if (!schermo.ilTerminale) {
    return std::nullopt;
  }
  const Aspetto misure = misureDelTerminale();
  const Cursore& cursore = tracciato::cursore();
  if (cursore.larghezza() != misure.colonne) {
    return 0;
  }
  return std::max(misure.righe - 1 - cursore.riga(), 0);
}

void congeda() {
  if (schermo.terminale) {
    std::cout << '\n' << std::flush;
  }
}

// ESC [ 7 m and ESC [ 27 m: reverse video on and off, around the filter.
void scriviInverso(std::string_view testo) {
  if (filtro == nullptr || !schermo.conCursore) {
    std::cout << testo;
    return;
  }
  filtro->scriviGrezzo("\x1b[7m");
  std::cout << testo;
  filtro->scriviGrezzo("\x1b[27m");
}

// A continue in the foreground (fg) shows the screen again, which the
// shell's lines have covered; a change of size changes nothing here.
int leggiTasto() {
  std::cout.flush();
  auto& fonte = terminale::byteDelTerminale();
  if (fonte.finiti()) {
    return fineTasti;
  }
  const terminale::ModoTasto modo(schermo.incollaNeiTasti);
  for (;;) {
    switch (terminale::attendiByte(-1)) {
      case terminale::Attesa::ripresa:
        riscriviSchermata();
        continue;
      case terminale::Attesa::ridimensionata:
        continue;
      case terminale::Attesa::byte:
      case terminale::Attesa::scaduta:
        break;
    }
    return decodificaTasto(fonte).codice;
  }
}

// A change of size comes as SIGWINCH, a continue as SIGCONT, both noted by
// the terminal layer and told here once (the Windows console tells a change
// of size among its key events, and has no stop).
int attendiTasto(int attesaMs) {
  std::cout.flush();
  auto& fonte = terminale::byteDelTerminale();
  if (fonte.finiti()) {
    return fineTasti;
  }
  const terminale::ModoTasto modo(schermo.incollaNeiTasti);
  switch (terminale::attendiByte(attesaMs)) {
    case terminale::Attesa::scaduta:
      return nessunTasto;
    case terminale::Attesa::ripresa:
    case terminale::Attesa::ridimensionata:
      return ridisegna;
    case terminale::Attesa::byte:
      break;
  }
  return codiceConNome(decodificaTasto(fonte));
}

namespace {

// Clears the terminal by writing again bytes that start with the clear of
// a screen, as the screen kept them: the screen is made again.
void scriviDiNuovo(const std::string& schermata) {
  std::cout.flush();
  const Aspetto misure = misureDelTerminale();
  tracciato::nuovaSchermata(misure.colonne, misure.righe);
  filtro->scriviGrezzo(schermata);
  std::cout.flush();
}

}  // namespace

void riscriviSchermata(std::size_t fino) {
  if (!schermo.conCursore || filtro == nullptr) {
    return;
  }
  std::cout.flush();
  scriviDiNuovo(tracciato::schermataScritta().substr(0, fino));
}

// What the terminal shows is what reached it since the screen began
// (tracciato_posix.h): kept, and written again after a clear. After a
// change of size the terminal lays it out at its new width, as it did the
// first time.
struct SchermataTenuta::Contenuto {
  std::string scritto;
};

SchermataTenuta::SchermataTenuta() {
  if (!schermo.conCursore || filtro == nullptr) {
    return;
  }
  std::cout.flush();
  contenuto_ = std::make_unique<Contenuto>(Contenuto{tracciato::schermataScritta()});
}

SchermataTenuta::~SchermataTenuta() {
  if (contenuto_ != nullptr) {
    scriviDiNuovo(contenuto_->scritto);
  }
}

}  // namespace console
