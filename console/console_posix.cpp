// The console on POSIX systems: keys are read from the controlling terminal,
// /dev/tty, so that standard input may be redirected and still never gives
// nor loses a key.
//
// Only the key wait and a line being typed at a prompt change the terminal:
// they clear ECHO and ICANON (ISIG stays, so Ctrl-C works), and the saved
// settings are put back the moment the key or the line is read. Signals
// during a wait:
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
// set and not "dumb"), each prompt's line is typed with GNU readline, in the
// key wait's mode and under its rules (see "Prompts" below); elsewhere the
// terminal's own line mode stays. (A Windows console edits its lines
// itself.)
//
// On a terminal, standard output goes through the filter of visibile.h.
// The terminal's bytes are the program's: UTF-8 in, UTF-8 out. (The Windows
// layer does the same through the console's UTF-16 calls; its Ctrl-C ends
// the program with STATUS_CONTROL_C_EXIT where this one ends by SIGINT.)
//
// Escape sequences written (besides readline's own, to draw a line):
//   ESC [ H    cursor to the top left corner
//   ESC [ 2 J  erase the whole screen
//   ESC [ 7 m, ESC [ 27 m   reverse video on, off
//   ESC [ ? 2004 h, ESC [ ? 2004 l   bracketed paste on, off
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

#include <readline/history.h>
#include <readline/readline.h>

#include "colonne.h"
#include "console.h"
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
int tty = -1;
termios salvato{};
termios grezzo{};
volatile std::sig_atomic_t inAttesa = 0;
volatile std::sig_atomic_t ripreso = 0;  // continued during a wait, in the foreground
// Bracketed paste is on in the terminal while a line is typed, and goes off
// with the settings whenever they are put back.
volatile std::sig_atomic_t incollaAttivo = 0;
volatile std::sig_atomic_t ridimensionato = 0;  // the terminal's size changed
sigset_t gestiti{};                             // every signal this file handles

// A byte read while a key was being decoded that belongs to the next key.
int rimandato = -1;
bool tastiFiniti = false;

bool uguali(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// ESC [ ? 2004 h and l: bracketed paste on and off.
constexpr char incollaSi[] = "\x1b[?2004h";
constexpr char incollaNo[] = "\x1b[?2004l";

// Writes settings, after the bytes of prima, with SIGTTOU blocked: allowed
// in the background too, and never a stop. Safe in a signal handler.
void impostaSenzaFermarsi(const termios& impostazioni, std::string_view prima = {}) {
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
  tcsetattr(tty, TCSANOW, &impostazioni);
  sigprocmask(SIG_SETMASK, &maschera, nullptr);
}

// The bytes that go with the saved settings: bracketed paste off, when a
// line being typed had turned it on.
std::string_view uscendo() { return incollaAttivo != 0 ? incollaNo : ""; }

// Puts the saved settings back if the terminal holds the key mode that this
// program set; someone else's settings are left alone.
void rimettiSeNostro() {
  termios attuali{};
  if (inAttesa != 0 && tcgetattr(tty, &attuali) == 0 && uguali(attuali, grezzo)) {
    impostaSenzaFermarsi(salvato, uscendo());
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
    impostaSenzaFermarsi(grezzo, incollaAttivo != 0 ? incollaSi : "");
    ripreso = 1;
  }
  errno = errnoSalvato;
}

extern "C" void allaNuovaMisura(int /*segnale*/) { ridimensionato = 1; }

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

// What a wait reads: one key, or a line typed at a prompt.
enum class Modo { tasto, riga };

// Saves the settings and sets the key mode; false when the terminal has no
// settings to save. A line also gets Enter as the terminal sends it, CR,
// untranslated, as readline expects: LF ends a Ctrl-R search without taking
// the line.
bool entra(Modo modo = Modo::tasto) {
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

// Puts the saved settings back after entra.
void esci() {
  const SegnaliSospesi sospesi;
  rimettiSeNostro();
#ifdef LISTA_PROVA_PAUSA_DOPO_RIPRISTINO
  pausaDiProva();
#endif
  inAttesa = 0;
  incollaAttivo = 0;
}

// Non-canonical, no-echo mode for the length of one key wait.
class ModoTasto {
 public:
  ModoTasto() : attivo_(entra()) {}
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

// A byte read that starts the next key.
void rimanda(int byte) { rimandato = byte; }

// One byte from the terminal, waiting at most attesaMs (forever when < 0).
// Returns -1 on a timeout; on the end of the terminal also marks the keys
// as finished.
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
int seguito() { return leggiByteDelTasto(attesaSeguitoMs); }

// CSI: parameters and intermediates up to a final byte from '@' to '~'.
// Two forms carry more: the Linux console's function keys, ESC [ [ and a
// letter; and old-style mouse reports, ESC [ M and three bytes.
void restoCsi() {
  int byte = seguito();
  if (byte == '[') {
    seguito();
    return;
  }
  const bool vecchioMouse = byte == 'M';
  while (byte >= 0 && !(byte >= '@' && byte <= '~')) {
    byte = seguito();
  }
  if (vecchioMouse) {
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
  const int primo = leggiByteDelTasto(-1);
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

// The last line the program has written on the terminal, from its start:
// what a prompt's line holds, which readline takes as its prompt. Fed with
// every byte that reaches the terminal through the standard streams.
class UltimaRiga {
 public:
  void scritto(std::string_view byte) {
    for (const char c : byte) {
      aggiungi(c);
    }
  }
  void svuota() { *this = UltimaRiga{}; }

  // The line as the terminal shows it, tabs as the blanks up to the next
  // multiple of 8 columns; empty when it grew too long to keep.
  std::string comeMostrata() const {
    std::string mostrata;
    std::size_t colonna = 0;
    std::mbstate_t stato{};
    for (std::size_t i = 0; i < testo_.size();) {
      if (testo_[i] == '\t') {
        const std::size_t fino = (colonna / 8 + 1) * 8;
        mostrata.append(fino - colonna, ' ');
        colonna = fino;
        ++i;
        continue;
      }
      wchar_t carattere = 0;
      const std::size_t quanti = std::mbrtowc(&carattere, &testo_[i], testo_.size() - i, &stato);
      const bool valido = quanti != 0 && quanti < static_cast<std::size_t>(-2);
      const std::size_t lunghezza = valido ? quanti : 1;
      const int larghezza = valido ? wcwidth(carattere) : 1;
      if (!valido) {
        stato = std::mbstate_t{};
      }
      colonna += static_cast<std::size_t>(std::max(larghezza, 0));
      mostrata.append(testo_, i, lunghezza);
      i += lunghezza;
    }
    return mostrata;
  }

 private:
  static constexpr std::size_t massimo = 512;  // a prompt's line is far shorter

  void aggiungi(char byte) {
    if (inSequenza_) {
      inSequenza_ = !(byte >= '@' && byte <= '~' && byte != '[');
    } else if (byte == '\x1b') {
      inSequenza_ = true;
    } else if (byte == '\n' || byte == '\r') {
      svuota();
    } else if (!troppoLunga_) {
      testo_ += byte;
      troppoLunga_ = testo_.size() > massimo;
      if (troppoLunga_) {
        testo_.clear();
      }
    }
  }

  std::string testo_;
  bool troppoLunga_ = false;
  bool inSequenza_ = false;  // within ESC [ ... final
};

UltimaRiga ultimaRiga;

// Prompts: each line typed at a prompt on the terminal is read by GNU
// readline through its callback interface. This file stays the one owner of
// the terminal and of the signals:
//   - readline's terminal preparation is ours: the key wait's mode and
//     guard (entra, esci), with bracketed paste switched on and off there,
//     so that every signal rule above holds while a line is typed;
//   - readline installs no signal handler; the wait below tells it of a new
//     size after SIGWINCH and has it draw the line again after SIGCONT;
//   - readline reads one byte at a time, through leggiByteDelTasto, and
//     only when the wait says one is there: nothing past the Enter that
//     ends the line is read, so keys typed after it stay for the key wait
//     or the next prompt.
// The prompt is already on the terminal, written by the screen: readline is
// told so, and given the terminal's last line to know the column it starts
// at. Its echo goes to the terminal, whatever standard output is. Lines are
// kept for Up, Down and Ctrl-R for the run; no history file is written.
// Tab inserts itself. The user's inputrc is read as usual.

FILE* ingressoReadline = nullptr;
FILE* uscitaReadline = nullptr;
int terminaleDiRiserva = -1;  // the terminal and /dev/null, for allineaReadline
int nulla = -1;
bool incollaVoluto = false;  // enable-bracketed-paste, readline's own setting

// What readline's handler received when a line ended: the line, or null at
// the end of input.
bool rigaFinita = false;
char* rigaLetta = nullptr;

extern "C" void allaFineDellaRiga(char* riga) {
  rigaLetta = riga;
  rigaFinita = true;
  rl_callback_handler_remove();
}

// Bytes above 127 typed at a prompt go into the line here rather than
// through readline's own insertion, which loses a byte that starts no
// well-formed UTF-8 character (a Latin-1 'é' typed on a terminal set for
// Latin-1, say). A well-formed character goes in whole; a byte that starts
// none goes in as it is, and so do the first bytes of a character cut short
// by the next key. Every byte typed is stored as typed.
std::array<char, MB_LEN_MAX> sospesi{};  // the first bytes of a character
std::size_t quantiSospesi = 0;

void inserisciSospesi(std::size_t quanti) {
  std::array<char, MB_LEN_MAX + 1> testo{};
  std::copy_n(sospesi.begin(), quanti, testo.begin());
  rl_insert_text(testo.data());
  std::copy(sospesi.begin() + static_cast<std::ptrdiff_t>(quanti),
            sospesi.begin() + static_cast<std::ptrdiff_t>(quantiSospesi), sospesi.begin());
  quantiSospesi -= quanti;
}

extern "C" int inserisciByte(int /*volte*/, int byte) {
  sospesi[quantiSospesi++] = static_cast<char>(byte);
  while (quantiSospesi > 0) {
    std::mbstate_t stato{};
    wchar_t carattere = 0;
    const std::size_t esito = std::mbrtowc(&carattere, sospesi.data(), quantiSospesi, &stato);
    if (esito == static_cast<std::size_t>(-2) && quantiSospesi < sospesi.size()) {
      return 0;  // the rest of the character is still to come
    }
    const bool carattereIntero = esito != 0 && esito <= quantiSospesi;
    inserisciSospesi(carattereIntero ? esito : 1);
  }
  return 0;
}

extern "C" int byteDelTerminale(FILE* /*flusso*/) {
  const int byte = leggiByteDelTasto(-1);
  if (quantiSospesi > 0 && (byte < 0 || !continuazione(static_cast<unsigned char>(byte)))) {
    inserisciSospesi(quantiSospesi);
  }
  return byte < 0 ? EOF : byte;
}

extern "C" void preparaTerminale(int /*otto bit*/) {
  if (entra(Modo::riga)) {
    rl_tty_set_echoing(1);
    if (incollaVoluto) {
      incollaAttivo = 1;
      impostaSenzaFermarsi(grezzo, incollaSi);
    }
  }
}

extern "C" void rimettiTerminale() {
  if (inAttesa != 0) {
    esci();
  }
}

// Waits until a byte can be read (or the terminal is gone: the read will
// tell). SIGCONT and SIGWINCH are let in only while waiting, so that none
// is missed: after a continue the line is drawn again, after a resize
// readline measures the terminal again and draws the line to fit.
void attendiByte() {
  sigset_t questi{};
  sigset_t prima{};
  sigemptyset(&questi);
  sigaddset(&questi, SIGCONT);
  sigaddset(&questi, SIGWINCH);
  sigprocmask(SIG_BLOCK, &questi, &prima);
  for (;;) {
    if (ripreso != 0) {
      ripreso = 0;
      std::fputc('\r', uscitaReadline);
      rl_forced_update_display();
    }
    if (ridimensionato != 0) {
      ridimensionato = 0;
      rl_resize_terminal();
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

// Readline 8.2 takes a prompt already shown (rl_already_prompted) with the
// display attributes of the previous line left behind past its end, and its
// first redraw, as a line starts, would write part of the prompt again.
// That redraw goes into nothing instead, drawing the prompt and the line
// whole, so that readline's picture of the line agrees with the terminal.
extern "C" void primoRidisegno() {
  const int descrittore = fileno(uscitaReadline);
  rl_redisplay_function = rl_redisplay;
  std::fflush(uscitaReadline);
  if (dup3(nulla, descrittore, O_CLOEXEC) < 0) {
    rl_redisplay();
    return;
  }
  rl_forced_update_display();
  std::fflush(uscitaReadline);
  dup3(terminaleDiRiserva, descrittore, O_CLOEXEC);
}

struct LiberaConFree {
  // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): readline's lines come from malloc
  void operator()(char* p) const { std::free(p); }
};

// Readline's initialisation, at the first line rather than at start, which
// it would slow down: the terminal's description, the inputrc, the keys.
// It sets LC_CTYPE from the environment; the program's choice (scegliLocale)
// is put back after it.
void inizializzaReadline() {
  const std::string locale = std::setlocale(LC_CTYPE, nullptr);
  rl_initialize();
  std::setlocale(LC_CTYPE, locale.c_str());
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    rl_bind_key_in_map(byte, inserisciByte, emacs_standard_keymap);
    rl_bind_key_in_map(byte, inserisciByte, vi_insertion_keymap);
  }
  const char* incolla = rl_variable_value("enable-bracketed-paste");
  incollaVoluto = incolla != nullptr && std::strcmp(incolla, "on") == 0;
  // Readline rings its bell on standard error; a redirected standard
  // error gets the program's own bytes only.
  if (!eIlTerminale(STDERR_FILENO)) {
    rl_variable_bind("bell-style", "none");
  }
}

// Reads one line with readline into riga, with its new line. False at the
// end of input: Ctrl-D on an empty line, or the terminal gone.
bool leggiRiga(std::string& riga) {
  if (tastiFiniti && rimandato < 0) {
    return false;
  }
  [[maybe_unused]] static const bool inizializzata = (inizializzaReadline(), true);
  ripreso = 0;
  ridimensionato = 0;
  rl_reset_screen_size();
  const std::string prompt = ultimaRiga.comeMostrata();
  rigaFinita = false;
  rigaLetta = nullptr;
  rl_redisplay_function = primoRidisegno;
  rl_callback_handler_install(prompt.c_str(), allaFineDellaRiga);
  rl_redisplay_function = rl_redisplay;
  while (!rigaFinita) {
    attendiByte();
    rl_callback_read_char();
  }
  const std::unique_ptr<char, LiberaConFree> letta(rigaLetta);
  ultimaRiga.svuota();
  // A line cut short by the terminal's end is not a line typed.
  if (letta == nullptr || tastiFiniti) {
    return false;
  }
  if (*letta != '\0') {
    add_history(letta.get());
  }
  riga = letta.get();
  riga += '\n';
  return true;
}

// Standard input's buffer when standard input is the terminal: each line
// comes from readline, and the stream's own reads take it from here.
class IngressoDaReadline : public std::streambuf {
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

// Readline's streams and settings, at start.
bool preparaReadline() {
  const int ingresso = fcntl(tty, F_DUPFD_CLOEXEC, 0);
  const int uscita = fcntl(tty, F_DUPFD_CLOEXEC, 0);
  terminaleDiRiserva = fcntl(tty, F_DUPFD_CLOEXEC, 0);
  nulla = open("/dev/null", O_WRONLY | O_CLOEXEC);
  ingressoReadline = ingresso < 0 ? nullptr : fdopen(ingresso, "r");
  uscitaReadline = uscita < 0 ? nullptr : fdopen(uscita, "w");
  if (ingressoReadline == nullptr || uscitaReadline == nullptr || terminaleDiRiserva < 0 ||
      nulla < 0) {
    return false;
  }
  rl_instream = ingressoReadline;
  rl_outstream = uscitaReadline;
  rl_readline_name = "lista";
  rl_catch_signals = 0;
  rl_catch_sigwinch = 0;
  rl_change_environment = 0;
  rl_prep_term_function = preparaTerminale;
  rl_deprep_term_function = rimettiTerminale;
  rl_getc_function = byteDelTerminale;
  rl_inhibit_completion = 1;
  rl_already_prompted = 1;
  return true;
}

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

// Passes every byte on to a stream buffer of the terminal, keeping track of
// the line it ends on: readline's prompt.
class Tracciato : public std::streambuf {
 public:
  explicit Tracciato(std::streambuf* destinazione) : destinazione_(destinazione) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    const char byte = traits_type::to_char_type(c);
    ultimaRiga.scritto(std::string_view(&byte, 1));
    return destinazione_->sputc(byte);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    ultimaRiga.scritto(std::string_view(s, static_cast<std::size_t>(n)));
    return destinazione_->sputn(s, n);
  }
  int sync() override { return destinazione_->pubsync(); }

 private:
  std::streambuf* destinazione_;
};

// What standard output is, decided once at start: a terminal at all (a
// word's control characters then pass the filter); the program's own
// terminal, whose size it measures; and that terminal able to move its
// cursor (TERM set and not "dumb"), where the screen is cleared and a node
// shown in reverse video.
struct Schermo {
  bool terminale = false;
  bool ilTerminale = false;
  bool conCursore = false;
};
Schermo schermo;

// The filter on standard output, when it is a terminal.
FiltroVisibile* filtro = nullptr;

// Every stream on the terminal, and standard input when it is the terminal
// (on a terminal that can move its cursor), get their buffers for the run.
void preparaFlussi() {
  const bool conSequenze = terminaleConSequenze();
  schermo.terminale = isatty(STDOUT_FILENO) != 0;
  schermo.ilTerminale = eIlTerminale(STDOUT_FILENO);
  schermo.conCursore = schermo.ilTerminale && conSequenze;
  if (schermo.ilTerminale) {
    static const Sostituto<Tracciato> uscita(std::cout, std::cout.rdbuf());
  }
  if (eIlTerminale(STDERR_FILENO)) {
    static const Sostituto<Tracciato> errori(std::cerr, std::cerr.rdbuf());
  }
  if (schermo.terminale) {
    filtro = &filtra(std::cout);
  }
  if (eIlTerminale(STDIN_FILENO) && conSequenze && preparaReadline()) {
    static const Sostituto<IngressoDaReadline> ingresso(std::cin);
  }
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

bool apri() {
  tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0 || tcgetattr(tty, &salvato) != 0) {
    std::cerr << testoSenzaConsole;
    return false;
  }
  scegliLocale();
  gestisciSegnali();
  preparaFlussi();
  return true;
}

void pulisci() {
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
  risultato.inverso = schermo.conCursore;
  return risultato;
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

int leggiTasto() {
  std::cout.flush();
  if (tastiFiniti && rimandato < 0) {
    return fineTasti;
  }
  const ModoTasto modo;
  return leggiTastoGrezzo();
}

}  // namespace console
