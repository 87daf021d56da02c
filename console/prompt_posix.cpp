// The lines typed at prompts on a POSIX terminal, with GNU readline. See
// the comment on "Prompts" below.
#include "prompt_posix.h"

#include <fcntl.h>
#include <readline/history.h>
#include <readline/readline.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

#include "byte_terminale_posix.h"
#include "colonne.h"
#include "riscrittura_posix.h"
#include "sostituto.h"
#include "terminale_posix.h"
#include "tracciato_posix.h"

namespace console::prompt {
namespace {

// Prompts: each line typed at a prompt on the terminal is read by GNU
// readline through its callback interface. This file stays the one owner of
// the terminal and of the signals:
//   - readline's terminal preparation is ours: the mode of a wait and its
//     guard (terminale_posix.h), with bracketed paste switched on and off
//     there, so that every signal rule of the terminal holds while a line is
//     typed;
//   - readline installs no signal handler; the wait below tells it of a new
//     size after SIGWINCH and has it draw the line again after SIGCONT;
//   - readline reads one byte at a time, from the terminal's byte source, and
//     only when the wait says one is there: nothing past the Enter that
//     ends the line is read, so keys typed after it stay for the key wait
//     or the next prompt.
// The prompt is already on the terminal, written by the screen: readline is
// told so, and given the terminal's last line to know the column it starts
// at. Its echo goes to the terminal, whatever standard output is. Lines are
// kept for Up, Down and Ctrl-R for the run; no history file is written.
// Tab inserts itself. The user's inputrc is read as usual.

FILE* ingressoReadline = nullptr;
bool erroriSulTerminale = false;
FILE* uscitaReadline = nullptr;
bool muto = false;           // what readline writes goes nowhere: primoRidisegno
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
std::array<char, 4> sospesi{};  // the first bytes of a character
std::size_t quantiSospesi = 0;

void inserisciSospesi(std::size_t quanti) {
  std::array<char, 5> testo{};
  std::copy_n(sospesi.begin(), quanti, testo.begin());
  rl_insert_text(testo.data());
  std::copy(sospesi.begin() + static_cast<std::ptrdiff_t>(quanti),
            sospesi.begin() + static_cast<std::ptrdiff_t>(quantiSospesi), sospesi.begin());
  quantiSospesi -= quanti;
}

extern "C" int inserisciByte(int /*volte*/, int byte) {
  sospesi[quantiSospesi++] = static_cast<char>(byte);
  while (quantiSospesi > 0) {
    switch (comeInizia(std::string_view(sospesi.data(), quantiSospesi))) {
      case InizioUtf8::incompleto:
        return 0;  // the rest of the character is still to come
      case InizioUtf8::intero:
        inserisciSospesi(quantiSospesi);
        break;
      case InizioUtf8::malformato:
        inserisciSospesi(1);
        break;
    }
  }
  return 0;
}

// A NUL byte is dropped alone: readline takes a paste as a C string, and
// would lose all of it after a NUL.
extern "C" int byteDelTerminale(FILE* /*flusso*/) {
  int byte = 0;
  do {
    byte = terminale::byteDelTerminale().leggi(-1);
  } while (byte == 0);
  if (quantiSospesi > 0 && (byte < 0 || !continuazione(static_cast<unsigned char>(byte)))) {
    inserisciSospesi(quantiSospesi);
  }
  return byte < 0 ? EOF : byte;
}

bool terminalePreparato = false;

extern "C" void preparaTerminale(int /*otto bit*/) {
  terminalePreparato = terminale::entra(terminale::Modo::riga, incollaVoluto);
  if (terminalePreparato) {
    rl_tty_set_echoing(1);
  }
}

extern "C" void rimettiTerminale() {
  if (terminalePreparato) {
    terminale::esci();
    terminalePreparato = false;
  }
}

// Readline 8.2 divides by zero as it draws a line on a terminal of one row
// and two columns. It is told of two rows wherever the terminal has one, and
// draws as if the line could go on below; elsewhere it measures the
// terminal itself. ridisegna: after a resize, with the line drawn again.
void misuraIlTerminale(bool ridisegna) {
  winsize misure{};
  if (ioctl(terminale::descrittore(), TIOCGWINSZ, &misure) != 0 || misure.ws_row != 1) {
    if (ridisegna) {
      rl_resize_terminal();
    } else {
      rl_reset_screen_size();
    }
    return;
  }
  rl_set_screen_size(2, misure.ws_col);
  if (ridisegna) {
    std::fputc('\r', uscitaReadline);
    rl_forced_update_display();
  }
}

// The screen's bytes as the line began, up to its prompt: written again
// after a continue, with the line drawn again after them.
std::size_t primaDellaRiga = 0;

// Waits until a byte can be read (or the terminal is gone: the read will
// tell): after a continue (fg) the screen and the line are drawn again,
// after a resize readline measures the terminal again and draws the line
// to fit.
void attendiByte() {
  for (;;) {
    switch (terminale::attendiByte(-1)) {
      case terminale::Attesa::ripresa:
        riscriviSchermata(primaDellaRiga);
        std::fputc('\r', uscitaReadline);
        rl_forced_update_display();
        break;
      case terminale::Attesa::ridimensionata:
        misuraIlTerminale(true);
        break;
      case terminale::Attesa::byte:
      case terminale::Attesa::scaduta:
        return;
    }
  }
}

// Readline 8.2 takes a prompt already shown (rl_already_prompted) with the
// display attributes of the previous line left behind past its end, and its
// first redraw, as a line starts, would write part of the prompt again.
// That redraw goes into nothing instead, drawing the prompt and the line
// whole, so that readline's picture of the line agrees with the terminal.
extern "C" void primoRidisegno() {
  rl_redisplay_function = rl_redisplay;
  std::fflush(uscitaReadline);
  muto = true;
  rl_forced_update_display();
  std::fflush(uscitaReadline);
  muto = false;
}

// Readline's output: to the terminal, and to the terminal's cursor model,
// which so follows the echo whatever the inputrc makes of it (a byte above
// 127 as an octal form with output-meta off, a mode string before the
// prompt...). Nothing while muto.
ssize_t scriviEco(void* /*biscotto*/, const char* byte, std::size_t quanti) {
  if (muto) {
    return static_cast<ssize_t>(quanti);
  }
  std::string_view resto(byte, quanti);
  while (!resto.empty()) {
    const ssize_t scritti = write(terminale::descrittore(), resto.data(), resto.size());
    if (scritti < 0 && errno == EINTR) {
      continue;
    }
    if (scritti <= 0) {
      break;
    }
    tracciato::eco(resto.substr(0, static_cast<std::size_t>(scritti)));
    resto.remove_prefix(static_cast<std::size_t>(scritti));
  }
  return resto.size() == quanti ? -1 : static_cast<ssize_t>(quanti - resto.size());
}

#ifdef __GLIBC__
FILE* apriEco() {
  cookie_io_functions_t funzioni{};
  funzioni.write = scriviEco;
  return fopencookie(nullptr, "w", funzioni);
}
#else
// The BSDs and macOS: funopen.
int scriviEcoBsd(void* biscotto, const char* byte, int quanti) {
  return static_cast<int>(scriviEco(biscotto, byte, static_cast<std::size_t>(quanti)));
}
FILE* apriEco() { return funopen(nullptr, nullptr, scriviEcoBsd, nullptr, nullptr); }
#endif

struct LiberaConFree {
  // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): readline's lines come from malloc
  void operator()(char* p) const { std::free(p); }
};

// Readline's initialisation, at the first line rather than at start, which
// it would slow down: the terminal's description, the inputrc, the keys.
// Readline sets LC_CTYPE from the environment here and at every line; the
// console has put its choice of locale in the environment, so they agree.
void inizializzaReadline() {
  rl_initialize();
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    rl_bind_key_in_map(byte, inserisciByte, emacs_standard_keymap);
    rl_bind_key_in_map(byte, inserisciByte, vi_insertion_keymap);
  }
  const char* incolla = rl_variable_value("enable-bracketed-paste");
  incollaVoluto = incolla != nullptr && std::strcmp(incolla, "on") == 0;
  // Readline rings its bell on standard error; a redirected standard
  // error gets the program's own bytes only.
  if (!erroriSulTerminale) {
    rl_variable_bind("bell-style", "none");
  }
}

// Reads one line with readline into riga, with its new line. False at the
// end of input: Ctrl-D on an empty line, or the terminal gone.
bool leggiRiga(std::string& riga) {
  if (terminale::byteDelTerminale().finiti()) {
    return false;
  }
  [[maybe_unused]] static const bool inizializzata = (inizializzaReadline(), true);
  terminale::ripreso();  // what happened before this line is no news to it
  terminale::ridimensionato();
  misuraIlTerminale(false);
  const std::string prompt = tracciato::ultimaRiga();
  primaDellaRiga = tracciato::schermataScritta().size();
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
  tracciato::rigaLetta();
  // A line cut short by the terminal's end is not a line typed.
  if (letta == nullptr || terminale::byteDelTerminale().finiti()) {
    return false;
  }
  if (*letta != '\0') {
    add_history(letta.get());
  }
  riga = letta.get();
  riga += '\n';
  return true;
}

}  // namespace

// Readline's streams and settings, at start.
bool preparaReadline(bool erroriAlTerminale) {
  erroriSulTerminale = erroriAlTerminale;
  const int ingresso = fcntl(terminale::descrittore(), F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  ingressoReadline = ingresso < 0 ? nullptr : fdopen(ingresso, "r");
  uscitaReadline = apriEco();
  if (ingressoReadline == nullptr || uscitaReadline == nullptr) {
    return false;
  }
  // Line by line, as a stream on a terminal is.
  std::setvbuf(uscitaReadline, nullptr, _IOLBF, 0);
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

RigheDaReadline::int_type RigheDaReadline::underflow() {
  if (gptr() == egptr()) {
    if (!leggiRiga(riga_)) {
      return traits_type::eof();
    }
    setg(riga_.data(), riga_.data(), riga_.data() + riga_.size());
  }
  return traits_type::to_int_type(*gptr());
}

}  // namespace console::prompt
