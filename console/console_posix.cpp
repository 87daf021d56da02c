// The console on POSIX systems: keys are read from the controlling terminal,
// /dev/tty, so that standard input may be redirected and still never gives
// nor loses a key.
//
// Only the key wait changes the terminal: it clears ECHO and ICANON (ISIG
// stays, so Ctrl-C works) and a guard puts the saved settings back the
// moment the key is read. Signals during a wait:
//   - every catchable signal whose default action ends the process puts the
//     settings back, then ends the process by that same signal (with its
//     core dump where the default makes one);
//   - Ctrl-Z puts them back, then stops the process; SIGCONT sets the key
//     mode again, when the process is in the foreground;
//   - a signal that was ignored at start stays ignored.
// The settings are put back only while the terminal holds the key mode that
// this program set: after a stop, the shell owns them. They are written with
// SIGTTOU blocked, so that no handler can stop the process in the
// background. A key wait started in the background still stops on SIGTTOU,
// as a full-screen program does, and goes on after fg.
//
// When standard input is the terminal (one that can move its cursor: TERM
// set and not "dumb"), each prompt's line is typed through the line editor
// of editor.h, in the key wait's mode and under its rules; elsewhere the
// terminal's own line mode stays. (A Windows console edits its lines
// itself.)
//
// On a terminal, standard output goes through the filter of visibile.h.
// The terminal's bytes are the program's: UTF-8 in, UTF-8 out. (The Windows
// layer does the same through the console's UTF-16 calls; its Ctrl-C ends
// the program with STATUS_CONTROL_C_EXIT where this one ends by SIGINT.)
//
// Escape sequences written (the line editor's are in editor.h):
//   ESC [ H    cursor to the top left corner
//   ESC [ 2 J  erase the whole screen
//   ESC [ 7 m, ESC [ 27 m   reverse video on, off
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "colonne.h"
#include "console.h"
#include "editor.h"
#include "sostituto.h"
#include "visibile.h"

namespace console {
namespace {

// How long the rest of a key may lag behind its first byte. A lone ESC is
// told from the start of an escape sequence (or from Alt with a key) by this
// wait, so it is also how long a lone ESC takes. 100 ms, as vim's
// ttimeoutlen and most full-screen programs: a sequence split on a slow
// link still arrives whole, and a person does not notice the wait.
constexpr int attesaSeguitoMs = 100;

constexpr unsigned char esc = 0x1b;
constexpr unsigned char bel = 0x07;

// The signals whose default action ends the process, besides the real-time
// ones: on any of them the terminal is put back first.
constexpr int segnaliFinali[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,  SIGFPE, SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGPROF, SIGSYS, SIGIO,   SIGVTALRM,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

// Shared with the signal handlers, so plain data only.
int tty = -1;
termios salvato{};
termios grezzo{};
volatile std::sig_atomic_t inAttesa = 0;
volatile std::sig_atomic_t ripreso = 0;  // continued during a wait, in the foreground
sigset_t gestiti{};                      // every signal this file handles

// A byte read while a key was being decoded that belongs to the next key.
int rimandato = -1;
bool tastiFiniti = false;
// The bytes of the key being read (its first ones, for a long one): what the
// line editor needs to tell one key from another.
std::string tastoLetto;
constexpr std::size_t massimoTasto = 32;

bool uguali(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// Writes settings with SIGTTOU blocked: allowed in the background too, and
// never a stop.
void impostaSenzaFermarsi(const termios& impostazioni) {
  sigset_t ttou{};
  sigset_t prima{};
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &prima);
  tcsetattr(tty, TCSANOW, &impostazioni);
  sigprocmask(SIG_SETMASK, &prima, nullptr);
}

// Puts the saved settings back if the terminal holds the key mode that this
// program set; someone else's settings are left alone.
void rimettiSeNostro() {
  termios attuali{};
  if (inAttesa != 0 && tcgetattr(tty, &attuali) == 0 && uguali(attuali, grezzo)) {
    impostaSenzaFermarsi(salvato);
  }
}

bool inPrimoPiano() { return tcgetpgrp(tty) == getpgrp(); }

extern "C" void allaFine(int segnale) {
  const int errnoSalvato = errno;
  rimettiSeNostro();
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
  rimettiSeNostro();
  struct sigaction predefinita {};
  predefinita.sa_handler = SIG_DFL;
  sigemptyset(&predefinita.sa_mask);
  struct sigaction nostra {};
  sigaction(segnale, &predefinita, &nostra);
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

extern "C" void allaRipresa(int /*segnale*/) {
  const int errnoSalvato = errno;
  if (inAttesa != 0 && inPrimoPiano()) {
    impostaSenzaFermarsi(grezzo);
    ripreso = 1;
  }
  errno = errnoSalvato;
}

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
  for (int segnale = SIGRTMIN; segnale <= SIGRTMAX; ++segnale) {
    fai(segnale);
  }
}

void gestisciSegnali() {
  sigemptyset(&gestiti);
  perOgniSegnaleFinale([](int segnale) { sigaddset(&gestiti, segnale); });
  sigaddset(&gestiti, SIGTSTP);
  sigaddset(&gestiti, SIGCONT);
  perOgniSegnaleFinale([](int segnale) { gestisci(segnale, allaFine); });
  gestisci(SIGTSTP, allaSospensione);
  gestisci(SIGCONT, allaRipresa);
}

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

// Saves the settings and sets the key mode; false when the terminal has no
// settings to save.
bool entra() {
  {
    const SegnaliSospesi sospesi;
    if (tcgetattr(tty, &salvato) != 0) {
      return false;
    }
    grezzo = salvato;
    grezzo.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
    grezzo.c_cc[VMIN] = 1;
    grezzo.c_cc[VTIME] = 0;
    inAttesa = 1;
  }
  // Not with the signals blocked: in the background this stops the
  // process (SIGTTOU), and a stopped process must still be able to end.
  // TCSANOW: keys typed ahead stay in the queue.
  tcsetattr(tty, TCSANOW, &grezzo);
  return true;
}

#ifdef LISTA_PROVA_PAUSA_DOPO_RIPRISTINO
// Test builds only: holds the restore open until a Ctrl-Z has arrived (at
// most 20 s), so that a test can send it at exactly that point.
void pausaDiProva() {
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
#endif

// Non-canonical, no-echo mode for the length of one key wait.
class ModoTasto {
 public:
  ModoTasto() : attivo_(entra()) {}
  ~ModoTasto() {
    if (attivo_) {
      const SegnaliSospesi sospesi;
      rimettiSeNostro();
#ifdef LISTA_PROVA_PAUSA_DOPO_RIPRISTINO
      pausaDiProva();
#endif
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
int leggiByteDelTasto(int attesaMs);

int leggiByte(int attesaMs) {
  const int byte = leggiByteDelTasto(attesaMs);
  if (byte >= 0 && tastoLetto.size() < massimoTasto) {
    tastoLetto += static_cast<char>(byte);
  }
  return byte;
}

// A byte read that starts the next key.
void rimanda(int byte) {
  rimandato = byte;
  if (!tastoLetto.empty() && tastoLetto.size() < massimoTasto) {
    tastoLetto.pop_back();
  }
}

int leggiByteDelTasto(int attesaMs) {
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

// Each byte of the rest of a key, each within the wait of the one before.
int seguito() { return leggiByte(attesaSeguitoMs); }

// CSI: parameters and intermediates up to a final byte from '@' to '~'.
// Two forms carry more: the Linux console's function keys, ESC [ [ and a
// letter; and old-style mouse reports, ESC [ M and three bytes.
void restoCsi() {
  int byte = seguito();
  if (byte == '[') {
    seguito();
    return;
  }
  const bool senzaParametri = byte == 'M';
  while (byte >= 0 && !(byte >= '@' && byte <= '~')) {
    byte = seguito();
  }
  if (senzaParametri) {
    for (int i = 0; i < 3 && seguito() >= 0; ++i) {
    }
  }
}

// SS3 (ESC O): parameters, as in ESC O 1;2P, then one final byte.
void restoSs3() {
  int byte = seguito();
  while (byte >= 0x20 && byte <= 0x3F) {
    byte = seguito();
  }
}

// A terminal's answer string (OSC, DCS, APC, PM, SOS) runs to BEL or to
// ESC \; a pause in the middle ends it too.
void restoStringa() {
  for (int byte = seguito(); byte >= 0; byte = seguito()) {
    if (byte == bel) {
      return;
    }
    if (byte == esc) {
      const int dopo = seguito();
      if (dopo != '\\' && dopo >= 0) {
        rimanda(dopo);
      }
      return;
    }
  }
}

bool apreStringa(int byte) {
  return byte == ']' || byte == 'P' || byte == '_' || byte == '^' || byte == 'X';
}

int leggiTastoDa(int primo);

// What follows ESC within the wait makes one key with it: an escape sequence,
// a terminal's answer string, or Alt with a key. ESC alone, with nothing
// after it within the wait, is a key of its own.
int dopoEscape() {
  const int secondo = seguito();
  if (secondo < 0) {
    return esc;
  }
  if (secondo == '[') {
    restoCsi();
  } else if (secondo == 'O') {
    restoSs3();
  } else if (apreStringa(secondo)) {
    restoStringa();
  } else {
    leggiTastoDa(secondo);  // Alt with a key, Alt with an arrow included
  }
  return tastoEsteso;
}

// The continuation bytes of a UTF-8 character whose first byte is primo.
int restoUtf8(int primo) {
  const std::size_t quanti = lunghezzaUtf8(static_cast<unsigned char>(primo)) - 1;
  for (std::size_t i = 0; i < quanti; ++i) {
    const int byte = seguito();
    if (byte < 0) {
      break;
    }
    if (!continuazione(static_cast<unsigned char>(byte))) {
      rimanda(byte);
      break;
    }
  }
  return tastoEsteso;
}

// The key that starts with the byte primo.
int leggiTastoDa(int primo) {
  if (primo == esc) {
    return dopoEscape();
  }
  if (primo >= 0xC2 && primo <= 0xF4) {
    return restoUtf8(primo);
  }
  return primo;
}

int leggiTastoGrezzo() {
  tastoLetto.clear();
  const int primo = leggiByte(-1);
  if (primo < 0) {
    return fineTasti;
  }
  return leggiTastoDa(primo);
}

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

// The line editor of the prompts, used when standard input is the terminal.
// It reads keys as the key wait does, in the same mode and under the same
// signal rules, and never past the Enter that ends its line: what follows
// stays for the key wait or the next prompt. Its echo goes to the terminal,
// whatever standard output is.

RigaSulTerminale rigaTerminale;
std::vector<std::string> storia;

// The terminal's size; 80 columns by 24 rows where it gives none.
Aspetto misureDelTerminale() {
  Aspetto misure;
  winsize lette{};
  if (ioctl(tty, TIOCGWINSZ, &lette) != 0) {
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

int larghezzaTerminale() { return misureDelTerminale().colonne; }

void scriviSulTerminale(std::string_view byte) {
  while (!byte.empty()) {
    const ssize_t scritti = write(tty, byte.data(), byte.size());
    if (scritti > 0) {
      byte.remove_prefix(static_cast<std::size_t>(scritti));
    } else if (scritti < 0 && errno != EINTR) {
      return;
    }
  }
}

// Waits until a key can be read (or the terminal is gone: the read will
// tell), showing the line again whenever the program is continued after a
// stop meanwhile. SIGCONT is let in only while waiting, so none is missed.
void attendiIngresso(Editor& editor, std::string_view prompt) {
  sigset_t ripresa{};
  sigset_t prima{};
  sigemptyset(&ripresa);
  sigaddset(&ripresa, SIGCONT);
  sigprocmask(SIG_BLOCK, &ripresa, &prima);
  for (;;) {
    if (ripreso != 0) {
      ripreso = 0;
      std::string uscita;
      editor.ridisegnaDaCapo(prompt, larghezzaTerminale(), uscita);
      scriviSulTerminale(uscita);
    }
    if (rimandato >= 0) {
      break;
    }
    fd_set pronti;
    FD_ZERO(&pronti);
    FD_SET(tty, &pronti);
    const int esito = pselect(tty + 1, &pronti, nullptr, nullptr, nullptr, &prima);
    if (esito >= 0 || errno != EINTR) {
      break;
    }
  }
  sigprocmask(SIG_SETMASK, &prima, nullptr);
}

// Reads one line through the editor into riga, with its new line. False at
// the end of input: Ctrl-D on an empty line, or the terminal gone.
bool leggiRiga(std::string& riga) {
  if (tastiFiniti && rimandato < 0) {
    return false;
  }
  const ModoTasto modo;
  ripreso = 0;
  const std::string prompt = rigaTerminale.testo();
  std::string uscita;
  Editor editor(storia, rigaTerminale.colonne(), larghezzaTerminale(), uscita);
  for (;;) {
    scriviSulTerminale(uscita);
    uscita.clear();
    attendiIngresso(editor, prompt);
    if (leggiTastoGrezzo() == fineTasti) {
      return false;
    }
    switch (editor.applica(tastoLetto, larghezzaTerminale(), uscita)) {
      case Editor::Esito::riga:
        scriviSulTerminale(uscita);
        rigaTerminale = RigaSulTerminale{};
        riga = editor.testo() + '\n';
        return true;
      case Editor::Esito::fineIngresso:
        return false;
      case Editor::Esito::continua:
        break;
    }
  }
}

// Standard input's buffer when standard input is the terminal: each line
// comes from the editor, and the stream's own reads take it from here.
class IngressoDallEditor : public std::streambuf {
 protected:
  int_type underflow() override {
    if (gptr() == egptr()) {
      if (!leggiRiga(riga_)) {
        return traits_type::eof();
      }
      setg(riga_.data(), riga_.data(), riga_.data() + riga_.size());
    }
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string riga_;
};

// Passes every byte on to a stream buffer of the terminal, keeping track of
// the line it ends on: the editor starts from there.
class Tracciato : public std::streambuf {
 public:
  explicit Tracciato(std::streambuf* destinazione) : destinazione_(destinazione) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    const char byte = traits_type::to_char_type(c);
    rigaTerminale.scritto(std::string_view(&byte, 1));
    return destinazione_->sputc(byte);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    rigaTerminale.scritto(std::string_view(s, static_cast<std::size_t>(n)));
    return destinazione_->sputn(s, n);
  }
  int sync() override { return destinazione_->pubsync(); }

 private:
  std::streambuf* destinazione_;
};

// The filter on standard output, when it is a terminal.
FiltroVisibile* filtro = nullptr;

bool puoPulire() { return isatty(STDOUT_FILENO) != 0 && terminaleConSequenze(); }

// Every stream on the terminal, and standard input when it is the terminal
// (on a terminal that can move its cursor), get their buffers for the run.
void preparaFlussi() {
  if (eIlTerminale(STDOUT_FILENO)) {
    static const Sostituto<Tracciato> uscita(std::cout, std::cout.rdbuf());
  }
  if (eIlTerminale(STDERR_FILENO)) {
    static const Sostituto<Tracciato> errori(std::cerr, std::cerr.rdbuf());
  }
  if (isatty(STDOUT_FILENO) != 0) {
    filtro = &filtra(std::cout);
  }
  if (eIlTerminale(STDIN_FILENO) && terminaleConSequenze()) {
    static const Sostituto<IngressoDallEditor> ingresso(std::cin);
  }
}

}  // namespace

bool apri() {
  tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0 || tcgetattr(tty, &salvato) != 0) {
    std::cerr << testoSenzaConsole;
    return false;
  }
  gestisciSegnali();
  preparaFlussi();
  return true;
}

void pulisci() {
  static const bool pulibile = puoPulire();
  if (pulibile) {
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
  if (!eIlTerminale(STDOUT_FILENO)) {
    return {};
  }
  Aspetto risultato = misureDelTerminale();
  risultato.inverso = terminaleConSequenze();
  return risultato;
}

// ESC [ 7 m and ESC [ 27 m: reverse video on and off, around the filter.
void scriviInverso(std::string_view testo) {
  if (filtro == nullptr || !eIlTerminale(STDOUT_FILENO) || !terminaleConSequenze()) {
    std::cout << testo;
    return;
  }
  filtro->scriviGrezzo("\x1b[7m");
  std::cout << testo;
  filtro->scriviGrezzo("\x1b[27m");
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
