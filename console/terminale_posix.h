// The program's terminal on POSIX, for the rest of the POSIX console layer:
// its descriptor, the mode of a wait (the raw-mode recipe), the signals, and
// the terminal as the source of the keys' bytes. terminale_posix.cpp tells
// the rules.
#ifndef CONSOLE_TERMINALE_POSIX_H
#define CONSOLE_TERMINALE_POSIX_H

#include <string>
#include <string_view>

#include "tasti.h"

namespace console::terminale {

// Opens /dev/tty; false when the process has no terminal.
bool apri();
int descrittore();

// Installs the handlers that put the terminal back, once, after apri.
void gestisciSegnali();

// What a wait reads: one key, or a line typed at a prompt.
enum class Modo { tasto, riga };

// Saves the settings and sets the mode of a wait (with bracketed paste on,
// when incolla); false when the terminal has no settings to save. esci puts
// the saved settings back, after an entra that returned true.
bool entra(Modo modo, bool incolla = false);
void esci();

// Called by esci right after the settings are put back, with the signals
// held: nothing in the program (dopo_ripristino.cpp). A test build of the
// program holds that moment open instead (tests/pausa_dopo_ripristino.cpp),
// so that a test can send Ctrl-Z at exactly that point.
void dopoIlRipristino();

// The mode of a key wait for the life of the object, with bracketed paste
// on when incolla (a paste is then one key: tasti.h).
class ModoTasto {
 public:
  explicit ModoTasto(bool incolla) : attivo_(entra(Modo::tasto, incolla)) {}
  ~ModoTasto() {
    if (attivo_) {
      esci();
    }
  }
  ModoTasto(const ModoTasto&) = delete;
  ModoTasto& operator=(const ModoTasto&) = delete;
  ModoTasto(ModoTasto&&) = delete;
  ModoTasto& operator=(ModoTasto&&) = delete;

 private:
  bool attivo_ = false;
};

// What the signals noted during a wait, each told once: the process was
// continued in the foreground (the mode is set again: show the line again);
// the terminal's size changed.
bool ripreso();
bool ridimensionato();

// Waits at most attesaMs (forever when < 0) for a byte to read from the
// terminal (or for the terminal to be gone: the read will tell), unless the
// process is continued or the terminal's size changes first: each is told
// once, the continue first. SIGCONT and SIGWINCH are let in only while it
// waits, so that none is missed.
enum class Attesa { byte, scaduta, ripresa, ridimensionata };
Attesa attendiByte(int attesaMs);

// The terminal as a source of bytes, with the byte a key gave back. It
// follows the bracketed pastes that pass through it: a stop (Ctrl-Z) empties
// the terminal's input queue, and with it the closing marker of a paste
// still arriving, so when the process is continued in the middle of a paste
// the closing marker is given in its place, and whoever reads the paste
// (the key decoder, readline) ends it there.
class ByteDelTerminale : public FonteDiByte {
 public:
  int leggi(int attesaMs) override;
  void rimanda(int byte) override { rimandato_ = byte; }
  // A byte is waiting, given back or in place of a marker: no need to wait
  // for the terminal.
  bool haRimandato() const { return rimandato_ >= 0 || !dati_.empty(); }
  // The terminal is gone: reads end at once.
  bool finiti() const { return finiti_ && !haRimandato(); }

 private:
  // Waits at most attesaMs (forever when < 0) for a byte to read; 0 when
  // none came in time, 1 when one can be read, -1 when the process was
  // continued in the middle of a paste.
  int attendi(int attesaMs);
  bool continuatoNellIncollato();
  void segui(char byte);

  int rimandato_ = -1;
  bool finiti_ = false;
  std::string ultimi_;        // the last bytes read, for the paste's markers
  bool inIncollato_ = false;  // between a paste's markers
  long ripreseViste_ = 0;     // the continues the paste knows of
  std::string_view dati_;     // a closing marker given in place of the lost one
};
ByteDelTerminale& byteDelTerminale();

}  // namespace console::terminale

#endif  // CONSOLE_TERMINALE_POSIX_H
