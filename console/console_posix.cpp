// The console on POSIX systems: keys are read from the controlling terminal,
// /dev/tty, so that standard input may be redirected and still never gives
// nor loses a key.
//
// Only the key wait changes the terminal: it clears ECHO and ICANON (ISIG
// stays, so Ctrl-C works) and a guard puts the saved settings back the
// moment the key is read. Signal handlers put them back too when a signal
// ends or stops the process in the middle of a wait.
//
// Escape sequences written:
//   ESC [ H    cursor to the top left corner
//   ESC [ 2 J  erase the whole screen
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "console/console.h"

namespace console {
namespace {

// How long the rest of a key may lag behind its first byte. A lone ESC is
// told from the start of an arrow key's sequence by this wait.
constexpr int attesaSeguitoMs = 50;

constexpr unsigned char esc = 0x1b;

// Shared with the signal handlers, so plain data only.
int tty = -1;
termios salvato{};
termios grezzo{};
volatile std::sig_atomic_t inAttesa = 0;

// A byte read while a key was being decoded that belongs to the next key.
int rimandato = -1;
bool tastiFiniti = false;

extern "C" void allaFine(int segnale) {
  const int errnoSalvato = errno;
  if (inAttesa != 0) {
    tcsetattr(tty, TCSANOW, &salvato);
  }
  struct sigaction predefinita {};
  predefinita.sa_handler = SIG_DFL;
  sigemptyset(&predefinita.sa_mask);
  sigaction(segnale, &predefinita, nullptr);
  // The signal is blocked while this runs: it ends the process as the
  // handler returns, with the status the shell expects.
  raise(segnale);
  errno = errnoSalvato;
}

extern "C" void allaSospensione(int segnale) {
  const int errnoSalvato = errno;
  const bool inTasto = inAttesa != 0;
  if (inTasto) {
    tcsetattr(tty, TCSANOW, &salvato);
  }
  struct sigaction predefinita {};
  predefinita.sa_handler = SIG_DFL;
  sigemptyset(&predefinita.sa_mask);
  struct sigaction nostra {};
  sigaction(segnale, &predefinita, &nostra);
  sigset_t solo{};
  sigemptyset(&solo);
  sigaddset(&solo, segnale);
  sigprocmask(SIG_UNBLOCK, &solo, nullptr);
  raise(segnale);  // stops here until the shell continues the process
  sigprocmask(SIG_BLOCK, &solo, nullptr);
  sigaction(segnale, &nostra, nullptr);
  if (inTasto) {
    tcsetattr(tty, TCSANOW, &grezzo);
  }
  errno = errnoSalvato;
}

// A signal that was ignored when the program started stays ignored.
void gestisci(int segnale, void (*gestore)(int)) {
  struct sigaction attuale {};
  sigaction(segnale, nullptr, &attuale);
  if (attuale.sa_handler == SIG_IGN) {
    return;
  }
  struct sigaction nuova {};
  nuova.sa_handler = gestore;
  sigemptyset(&nuova.sa_mask);
  nuova.sa_flags = SA_RESTART;
  sigaction(segnale, &nuova, nullptr);
}

void gestisciSegnali() {
  for (const int segnale : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
    gestisci(segnale, allaFine);
  }
  gestisci(SIGTSTP, allaSospensione);
}

// Non-canonical, no-echo mode for the length of one key wait.
class ModoTasto {
 public:
  ModoTasto() {
    if (tcgetattr(tty, &salvato) != 0) {
      return;
    }
    grezzo = salvato;
    grezzo.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
    grezzo.c_cc[VMIN] = 1;
    grezzo.c_cc[VTIME] = 0;
    inAttesa = 1;
    // TCSANOW: keys typed ahead stay in the queue.
    tcsetattr(tty, TCSANOW, &grezzo);
    attivo_ = true;
  }
  ~ModoTasto() {
    if (attivo_) {
      tcsetattr(tty, TCSANOW, &salvato);
      inAttesa = 0;
    }
  }
  ModoTasto(const ModoTasto&) = delete;
  ModoTasto& operator=(const ModoTasto&) = delete;
  ModoTasto(ModoTasto&&) = delete;
  ModoTasto& operator=(ModoTasto&&) = delete;

 private:
  bool attivo_ = false;
};

// One byte from the terminal, waiting at most attesaMs (forever when < 0).
// Returns -1 on a timeout; on the end of the terminal also marks the keys
// as finished.
int leggiByte(int attesaMs) {
  if (rimandato >= 0) {
    const int byte = rimandato;
    rimandato = -1;
    return byte;
  }
  for (;;) {
    if (attesaMs >= 0) {
      pollfd pronto{tty, POLLIN, 0};
      const int esito = poll(&pronto, 1, attesaMs);
      if (esito == 0) {
        return -1;
      }
      if (esito < 0 && errno == EINTR) {
        continue;
      }
    }
    unsigned char byte = 0;
    const ssize_t letti = read(tty, &byte, 1);
    if (letti == 1) {
      return byte;
    }
    if (letti < 0 && (errno == EINTR || errno == EAGAIN)) {
      continue;
    }
    tastiFiniti = true;
    return -1;
  }
}

// The bytes after ESC: "[" or "O" start a sequence that is one key; anything
// else, or nothing within the wait, leaves ESC a key of its own.
int dopoEscape() {
  const int secondo = leggiByte(attesaSeguitoMs);
  if (secondo == 'O') {
    leggiByte(attesaSeguitoMs);
    return tastoEsteso;
  }
  if (secondo == '[') {
    // Parameters and intermediates run up to a final byte from '@' to '~'.
    for (;;) {
      const int byte = leggiByte(attesaSeguitoMs);
      if (byte < 0 || (byte >= '@' && byte <= '~')) {
        return tastoEsteso;
      }
    }
  }
  if (secondo >= 0) {
    rimandato = secondo;
  }
  return esc;
}

// The continuation bytes of a UTF-8 character whose first byte is primo.
int restoUtf8(int primo) {
  const int seguito = primo < 0xE0 ? 1 : primo < 0xF0 ? 2 : 3;
  for (int i = 0; i < seguito; ++i) {
    const int byte = leggiByte(attesaSeguitoMs);
    if (byte < 0) {
      break;
    }
    if ((byte & 0xC0) != 0x80) {
      rimandato = byte;
      break;
    }
  }
  return tastoEsteso;
}

int leggiTastoGrezzo() {
  const int primo = leggiByte(-1);
  if (primo < 0) {
    return fineTasti;
  }
  if (primo == esc) {
    return dopoEscape();
  }
  if (primo >= 0xC2 && primo <= 0xF4) {
    return restoUtf8(primo);
  }
  return primo;
}

bool puoPulire() {
  if (isatty(STDOUT_FILENO) == 0) {
    return false;
  }
  const char* terminale = std::getenv("TERM");
  return terminale != nullptr && *terminale != '\0' && std::strcmp(terminale, "dumb") != 0;
}

}  // namespace

bool apri() {
  tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0 || tcgetattr(tty, &salvato) != 0) {
    std::cerr << testoSenzaConsole;
    return false;
  }
  gestisciSegnali();
  return true;
}

void pulisci() {
  static const bool pulibile = puoPulire();
  if (pulibile) {
    // Into the stream, so the clear and the screen after it go out in one write.
    std::cout << "\x1b[H\x1b[2J";
  }
}

int leggiTasto() {
  std::cout.flush();
  if (tastiFiniti && rimandato < 0) {
    return fineTasti;
  }
  const ModoTasto modo;
  return leggiTastoGrezzo();
}

}  // namespace console
