// The buffers put between the standard streams and the terminal at start,
// on POSIX; flussi_posix.cpp draws the chain.
#ifndef CONSOLE_FLUSSI_POSIX_H
#define CONSOLE_FLUSSI_POSIX_H

#include "visibile.h"

namespace console::flussi {

// What each standard stream is, as the console found it at start.
struct Terminali {
  bool uscitaTerminale = false;  // standard output is a terminal
  bool uscitaNostra = false;     // ... and the program's own, the one its keys come from
  bool erroriNostri = false;     // standard error is the program's terminal
  bool ingressoNostro = false;   // standard input is the program's terminal
  bool conSequenze = false;      // TERM is set and not "dumb"
};

// Puts the buffers in place for the rest of the run. Returns the filter on
// standard output, or null where standard output is not a terminal.
FiltroVisibile* collega(const Terminali& terminali);

}  // namespace console::flussi

#endif  // CONSOLE_FLUSSI_POSIX_H
