// The moment right after a wait put the terminal back, held open until a
// Ctrl-Z has arrived (at most 20 s), so that a test can send it at exactly
// that point: the test build's lista_pausa links this in place of the
// program's empty hook.
#include <csignal>
#include <ctime>

#include "terminale_posix.h"

namespace console::terminale {

void dopoIlRipristino() {
  for (int giri = 0; giri < 20'000; ++giri) {
    sigset_t pendenti{};
    sigpending(&pendenti);
    if (sigismember(&pendenti, SIGTSTP) == 1) {
      return;
    }
    const timespec unMillisecondo{0, 1'000'000};
    nanosleep(&unMillisecondo, nullptr);
  }
}

}  // namespace console::terminale
