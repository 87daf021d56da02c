// The program's terminal on POSIX, for the rest of the POSIX console layer:
// its descriptor, the mode of a wait (the raw-mode recipe) and the signals.
// terminale_posix.cpp tells the rules; byte_terminale_posix.h reads it.
#ifndef CONSOLE_TERMINALE_POSIX_H
#define CONSOLE_TERMINALE_POSIX_H

namespace console::terminale {

// Opens /dev/tty; false when the process has no terminal.
bool apri();
int descrittore();

// Installs the handlers that put the terminal back, once, after apri; then,
// started in the background, stops until the shell's fg.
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

// What the signals noted, each told once: the process was continued in the
// foreground (during a wait, its mode is set again: whoever waits shows
// the screen or the line again); the terminal's size changed.
bool ripreso();
bool ridimensionato();

// How many times the process has been continued in the foreground during a
// wait: a paste in progress is cut short by a stop (byte_terminale_posix.h).
long riprese();

}  // namespace console::terminale

#endif  // CONSOLE_TERMINALE_POSIX_H
