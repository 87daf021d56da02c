// The program's terminal on POSIX: /dev/tty, the controlling terminal, so
// that standard input may be redirected and still never gives nor loses a
// key; the mode of a wait; and the signals.
//
// The raw-mode recipe (entra, esci): the settings are saved, then ECHO and
// ICANON are cleared (ISIG stays, so Ctrl-C works), VMIN 1 and VTIME 0,
// set with TCSANOW so that keys typed ahead stay in the queue; a line being
// typed also gets CR untranslated; and bracketed paste on, for a key wait
// on a terminal that has it and for a line where readline wants it. (A
// Windows console marks no paste: there a paste is typed keys.) Only a key wait
// and a line being typed change the terminal, and the saved settings are
// put back the moment the key or the line is read. Signals during a wait:
//   - every catchable signal whose default action ends the process puts the
//     settings back, then ends the process by that same signal (with its
//     core dump where the default makes one);
//   - Ctrl-Z puts them back, then stops the process; SIGCONT sets the mode
//     again, when the process is in the foreground, and is noted, for
//     whoever waits to show the screen again;
//   - SIGWINCH is noted, for whoever waits to lay the screen out again;
//   - a signal that was ignored at start stays ignored.
// The settings are put back only while the terminal holds the mode that
// this program set: after a stop, the shell owns them. They are written with
// SIGTTOU blocked, so that no handler can stop the process in the
// background.
//
// In the background the program neither writes to the terminal nor changes
// its settings: started there, or continued there (the shell's bg), it
// stops its process group at once with SIGTTOU, as the kernel does to a
// background job that takes its terminal, so that the shell's fg (which
// sends no SIGCONT to a job that is running) continues it into the
// foreground, its mode set and its screen drawn again. (A Windows console
// has no jobs.)
//
// Escape sequences written: ESC [ ? 2004 h and l, bracketed paste on, off.
#include "terminale_posix.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

namespace console::terminale {
namespace {

// The signals whose default action ends the process, besides the real-time
// ones: on any of them the terminal is put back first. Those of POSIX and
// its XSI part, then those only some systems have, where their default
// ends the process (on Linux; SIGIO is ignored by default on the BSDs).
constexpr int segnaliFinali[] = {
    SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,  SIGFPE, SIGUSR1,   SIGSEGV,
    SIGUSR2, SIGPIPE,   SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGPROF, SIGSYS, SIGVTALRM,
#ifdef __linux__
    SIGIO,   SIGSTKFLT, SIGPWR,
#endif
};

// Shared with the signal handlers, so plain data only.
int tty = -1;  // /dev/tty
termios salvato{};
termios grezzo{};
volatile std::sig_atomic_t inAttesa = 0;
volatile std::sig_atomic_t continuato = 0;        // continued in the foreground
volatile std::sig_atomic_t contatoreRiprese = 0;  // how many times, for a paste in progress
// Bracketed paste is on in the terminal while a key or a line is waited
// for, where the wait asks for it, and goes off with the settings whenever
// they are put back.
volatile std::sig_atomic_t incollaAttivo = 0;
volatile std::sig_atomic_t nuovaMisura = 0;  // the terminal's size changed
sigset_t gestiti{};                          // every signal this file handles

bool uguali(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// ESC [ ? 2004 h and l: bracketed paste on and off.
constexpr char incollaSi[] = "\x1b[?2004h";
constexpr char incollaNo[] = "\x1b[?2004l";

// Writes the bytes of prima, then the settings when there are some, with
// SIGTTOU blocked: allowed in the background too, and never a stop. Safe in
// a signal handler.
void senzaFermarsi(std::string_view prima, const termios* impostazioni) {
  sigset_t ttou{};
  sigset_t maschera{};
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &maschera);
  while (!prima.empty()) {
    const ssize_t scritti = write(tty, prima.data(), prima.size());
    if (scritti > 0) {
      prima.remove_prefix(static_cast<std::size_t>(scritti));
    } else if (scritti < 0 && errno != EINTR) {
      break;
    }
  }
  if (impostazioni != nullptr) {
    tcsetattr(tty, TCSANOW, impostazioni);
  }
  sigprocmask(SIG_SETMASK, &maschera, nullptr);
}

// Bracketed paste on, while the wait wants it; as it goes off.
std::string_view incolla(bool si) { return incollaAttivo == 0 ? "" : si ? incollaSi : incollaNo; }

// Puts the saved settings back if the terminal holds the key mode that this
// program set; someone else's settings are left alone.
void rimettiSeNostro() {
  termios attuali{};
  if (inAttesa != 0 && tcgetattr(tty, &attuali) == 0 && uguali(attuali, grezzo)) {
    senzaFermarsi(incolla(false), &salvato);
  }
}

// Gives the signal its default action back; the handler's, in nostra.
void azionePredefinita(int segnale, struct sigaction* nostra = nullptr) {
  struct sigaction predefinita {};
  predefinita.sa_handler = SIG_DFL;
  sigemptyset(&predefinita.sa_mask);
  sigaction(segnale, &predefinita, nostra);
}

bool inPrimoPiano() { return tcgetpgrp(tty) == getpgrp(); }

// The signal that stops the process group in the background: SIGTTOU, as
// the kernel sends it, unless it was ignored at start (SIGSTOP then).
int segnaleDiFermata = SIGTTOU;

// In the background, stops the process group, once: an orphaned group
// (whose shell is gone) is not stopped by the kernel, and its reads and
// writes on the terminal then fail, so the program ends as on a closed
// terminal. Safe in a signal handler.
void fermatiSeInSecondoPiano() {
  const pid_t primoPiano = tcgetpgrp(tty);
  if (primoPiano > 0 && primoPiano != getpgrp()) {
    kill(0, segnaleDiFermata);
  }
}

extern "C" void allaFine(int segnale) {
  const int errnoSalvato = errno;
  rimettiSeNostro();
  azionePredefinita(segnale);
  // The signal is blocked while this runs: it ends the process as the
  // handler returns, with the status the shell expects.
  raise(segnale);
  errno = errnoSalvato;
}

extern "C" void allaSospensione(int segnale) {
  const int errnoSalvato = errno;
  rimettiSeNostro();
  struct sigaction nostra {};
  azionePredefinita(segnale, &nostra);
  sigset_t solo{};
  sigemptyset(&solo);
  sigaddset(&solo, segnale);
  sigprocmask(SIG_UNBLOCK, &solo, nullptr);
  raise(segnale);  // stops here until the process is continued
  sigprocmask(SIG_BLOCK, &solo, nullptr);
  sigaction(segnale, &nostra, nullptr);
  // SIGCONT, blocked until this returns, sets the key mode again.
  errno = errnoSalvato;
}

// Continued in the background, the process stops again here; the shell's
// fg continues it from here, in the foreground.
extern "C" void allaRipresa(int /*segnale*/) {
  const int errnoSalvato = errno;
  fermatiSeInSecondoPiano();
  if (inPrimoPiano()) {
    if (inAttesa != 0) {
      senzaFermarsi(incolla(true), &grezzo);
      contatoreRiprese = contatoreRiprese + 1;
    }
    continuato = 1;
  }
  errno = errnoSalvato;
}

extern "C" void allaNuovaMisura(int /*segnale*/) { nuovaMisura = 1; }

// A signal that was ignored when the program started stays ignored. While
// one handler runs, every other handled signal waits.
void gestisci(int segnale, void (*gestore)(int)) {
  struct sigaction attuale {};
  if (sigaction(segnale, nullptr, &attuale) != 0 || attuale.sa_handler == SIG_IGN) {
    return;
  }
  struct sigaction nuova {};
  nuova.sa_handler = gestore;
  nuova.sa_mask = gestiti;
  nuova.sa_flags = SA_RESTART;
  sigaction(segnale, &nuova, nullptr);
}

// Calls fai for every signal whose default action ends the process.
template <typename Fai>
void perOgniSegnaleFinale(Fai fai) {
  for (const int segnale : segnaliFinali) {
    fai(segnale);
  }
#ifdef SIGRTMIN  // Linux and a few others; POSIX does not ask for them
  for (int segnale = SIGRTMIN; segnale <= SIGRTMAX; ++segnale) {
    fai(segnale);
  }
#endif
}

}  // namespace

void gestisciSegnali() {
  sigemptyset(&gestiti);
  perOgniSegnaleFinale([](int segnale) { sigaddset(&gestiti, segnale); });
  sigaddset(&gestiti, SIGTSTP);
  sigaddset(&gestiti, SIGCONT);
  sigaddset(&gestiti, SIGWINCH);
  perOgniSegnaleFinale([](int segnale) { gestisci(segnale, allaFine); });
  gestisci(SIGTSTP, allaSospensione);
  gestisci(SIGCONT, allaRipresa);
  gestisci(SIGWINCH, allaNuovaMisura);
  struct sigaction ttou {};
  if (sigaction(SIGTTOU, nullptr, &ttou) == 0 && ttou.sa_handler == SIG_IGN) {
    segnaleDiFermata = SIGSTOP;
  }
  // Started in the background: nothing is written before fg.
  fermatiSeInSecondoPiano();
  ripreso();
}

namespace {

// Blocks the handled signals (and SIGTTOU) for the life of the object, so
// that a change of the terminal and of inAttesa is one step for every handler.
class SegnaliSospesi {
 public:
  SegnaliSospesi() {
    sigset_t tutti = gestiti;
    sigaddset(&tutti, SIGTTOU);
    sigprocmask(SIG_BLOCK, &tutti, &prima_);
  }
  ~SegnaliSospesi() { sigprocmask(SIG_SETMASK, &prima_, nullptr); }
  SegnaliSospesi(const SegnaliSospesi&) = delete;
  SegnaliSospesi& operator=(const SegnaliSospesi&) = delete;
  SegnaliSospesi(SegnaliSospesi&&) = delete;
  SegnaliSospesi& operator=(SegnaliSospesi&&) = delete;

 private:
  sigset_t prima_{};
};

}  // namespace

bool entra(Modo modo, bool conIncolla) {
  {
    const SegnaliSospesi sospesi;
    if (tcgetattr(tty, &salvato) != 0) {
      return false;
    }
    grezzo = salvato;
    grezzo.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
    if (modo == Modo::riga) {
      grezzo.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR);
    }
    grezzo.c_cc[VMIN] = 1;
    grezzo.c_cc[VTIME] = 0;
    inAttesa = 1;
    incollaAttivo = conIncolla ? 1 : 0;
  }
  // Not with the signals blocked: in the background this stops the
  // process (SIGTTOU), and a stopped process must still be able to end.
  // TCSANOW: keys typed ahead stay in the queue.
  tcsetattr(tty, TCSANOW, &grezzo);
  senzaFermarsi(incolla(true), nullptr);
  return true;
}

void esci() {
  const SegnaliSospesi sospesi;
  rimettiSeNostro();
  dopoIlRipristino();
  inAttesa = 0;
  incollaAttivo = 0;
}

// Above the standard descriptors: with one of them closed, the terminal
// must not take its number and become standard input or output.
bool apri() {
  const int aperto = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (aperto < 0) {
    return false;
  }
  tty = aperto > STDERR_FILENO ? aperto : fcntl(aperto, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  if (tty != aperto) {
    close(aperto);
  }
  return tty >= 0 && tcgetattr(tty, &salvato) == 0;
}

int descrittore() { return tty; }

bool ripreso() {
  const bool si = continuato != 0;
  continuato = 0;
  return si;
}

bool ridimensionato() {
  const bool si = nuovaMisura != 0;
  nuovaMisura = 0;
  return si;
}

long riprese() { return contatoreRiprese; }

}  // namespace console::terminale
