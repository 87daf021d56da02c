// The console on Windows. Keys are read as the console's own key events, so
// standard input may be redirected and still never gives nor loses a key,
// and the console's modes are never changed: nothing needs putting back.
//
// A paste reaches a console as plain key events, with no mark of its own:
// the events that came together with a key press are taken for one
// (incollato_windows.h), and at the menu, a pause or among the frames the
// whole paste is one key, thrown away, as a bracketed paste is on a POSIX
// terminal (tasti.h).
//
// The C run-time's _getwch returns 0xE0 both for 'a' with a grave accent
// and as the first of the two codes of an arrow key; reading the events
// that _getwch reads tells the two apart, and makes every key one key.
// The clear goes through the console API; no shell is ever started.
//
// Text on the console is UTF-16, whatever its code page (flussi_windows.cpp):
// the standard streams and the command line. The console's own line editing
// and modes stay as they are: in line mode a Windows console already moves
// by characters, deletes, and recalls earlier lines with Up, which the
// POSIX layer gets from GNU readline.
//
// On a console, standard output goes through the filter of visibile.h, as
// on a POSIX terminal: a word's control characters are shown, not obeyed.
//
// Ctrl-C, Ctrl-Break and closing the console end the program with the
// status Windows gives an interrupted console program, STATUS_CONTROL_C_EXIT,
// as the POSIX build ends by SIGINT; never while a mark has the console's
// colours swapped (turno_dei_colori.h).
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

#include "colonne.h"
#include "console.h"
#include "flussi_windows.h"
#include "incollato_windows.h"
#include "tasti.h"
#include "turno_dei_colori.h"

namespace console {
namespace {

HANDLE tastiera = INVALID_HANDLE_VALUE;
bool tastiFiniti = false;

// The marks' swapped colours and the end by Ctrl-C, in turn; the colours a
// mark swapped, for the end to put back should the mark not finish.
TurnoDeiColori turnoDeiColori;
std::atomic<WORD> coloriDelTesto = 0;

// Alt held with a key, as on a POSIX terminal (where it sends ESC and the
// key): one key, never a menu key. AltGr, which types characters on many
// keyboards, reaches a program as right Alt with Ctrl: it stays a character.
bool conAlt(DWORD stato) {
  return (stato & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0 &&
         (stato & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) == 0;
}

// The code of a key the console gives no character for, where a POSIX
// terminal sends one byte for it: Esc, Enter, Tab, Backspace, Space; 0 for
// any other (an arrow, F1).
int codiceDelTasto(WORD tasto) {
  switch (tasto) {
    case VK_ESCAPE:
      return 0x1B;
    case VK_RETURN:
      return '\r';
    case VK_TAB:
      return '\t';
    case VK_BACK:
      return 0x08;
    case VK_SPACE:
      return ' ';
    default:
      return 0;
  }
}

// A key press: its character (or its code, where the console gives none:
// codiceDelTasto), 0 for a key that types none (an arrow, F1) or one typed
// with Alt, or -1 once the console's input is gone; and its virtual-key
// code.
struct Pressione {
  int codice = -1;
  WORD tasto = 0;
};

Pressione prossimaPressione() {
  for (;;) {
    INPUT_RECORD evento{};
    DWORD letti = 0;
    if (ReadConsoleInputW(tastiera, &evento, 1, &letti) == 0 || letti != 1) {
      return {};
    }
    // INPUT_RECORD and the key's character are unions, as the console gives them.
    const KEY_EVENT_RECORD& tasto = evento.Event.KeyEvent;  // NOLINT(*-union-access)
    if (evento.EventType != KEY_EVENT || tasto.bKeyDown == 0 ||
        soloModificatore(tasto.wVirtualKeyCode)) {
      continue;
    }
    if (conAlt(tasto.dwControlKeyState)) {
      return {0, tasto.wVirtualKeyCode};
    }
    const wchar_t carattere = tasto.uChar.UnicodeChar;  // NOLINT(*-union-access)
    return {carattere != 0 ? carattere : codiceDelTasto(tasto.wVirtualKeyCode),
            tasto.wVirtualKeyCode};
  }
}

// True when other key presses came together with this one's (a paste).
bool incollato(WORD tasto) {
  std::array<INPUT_RECORD, 64> inAttesa{};
  DWORD quanti = 0;
  if (PeekConsoleInputW(tastiera, inAttesa.data(), static_cast<DWORD>(inAttesa.size()), &quanti) ==
      0) {
    return false;
  }
  return conAltriTasti(tasto, std::span(inAttesa.data(), quanti));
}

// Throws the rest of a paste away: what waits in the console's input, and
// what follows it without a pause of attesaSeguitoMs, as a long paste may
// reach the console in parts.
void buttaIncollato() {
  std::array<INPUT_RECORD, 256> eventi{};
  DWORD letti = 0;
  while (WaitForSingleObject(tastiera, attesaSeguitoMs) == WAIT_OBJECT_0 &&
         ReadConsoleInputW(tastiera, eventi.data(), static_cast<DWORD>(eventi.size()), &letti) !=
             0) {
  }
}

BOOL WINAPI allInterruzione(DWORD evento) {
  if (evento == CTRL_C_EVENT || evento == CTRL_BREAK_EVENT || evento == CTRL_CLOSE_EVENT) {
    // The colours as they were before any mark; then at once, without the
    // run-time's clean-up, which the main thread may be in the middle of.
    if (!turnoDeiColori.chiudi(std::chrono::seconds(1))) {
      SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), coloriDelTesto);
    }
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
  }
  return FALSE;
}

}  // namespace

bool apri() {
  tastiera = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  DWORD modo = 0;
  if (tastiera == INVALID_HANDLE_VALUE || GetConsoleMode(tastiera, &modo) == 0) {
    std::cerr << testoSenzaConsole;
    return false;
  }
  SetConsoleCtrlHandler(allInterruzione, TRUE);
  flussi::preparaIngresso();
  return true;
}

namespace {

// Blanks the console's buffer from the start of a row to its end, and puts
// the cursor there.
void svuotaDallaRiga(HANDLE schermo, const CONSOLE_SCREEN_BUFFER_INFO& info, int riga) {
  const COORD inizio{0, static_cast<SHORT>(riga)};
  const DWORD celle =
      static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(std::max(info.dwSize.Y - riga, 0));
  DWORD scritte = 0;
  FillConsoleOutputCharacterW(schermo, L' ', celle, inizio, &scritte);
  FillConsoleOutputAttribute(schermo, info.wAttributes, celle, inizio, &scritte);
  SetConsoleCursorPosition(schermo, inizio);
}

}  // namespace

void pulisci() {
  HANDLE schermo = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(schermo, &info) == 0) {
    return;  // standard output is not a console
  }
  std::cout.flush();
  svuotaDallaRiga(schermo, info, 0);
  flussi::nuovaSchermata(info.srWindow.Right - info.srWindow.Left + 1,
                         info.srWindow.Bottom - info.srWindow.Top + 1);
}

// What the console showed is what reached it since it was last cleared
// (flussi::schermataScritta): kept, and written again after a clear, as the
// POSIX layer does. A console that changed size meanwhile lays it out at
// its new width, wrapping anew, and scrolls it as it comes.
struct SchermataTenuta::Contenuto {
  std::string scritto;
};

SchermataTenuta::SchermataTenuta() {
  if (!flussi::eConsole(GetStdHandle(STD_OUTPUT_HANDLE))) {
    return;
  }
  std::cout.flush();
  contenuto_ = std::make_unique<Contenuto>(Contenuto{flussi::schermataScritta()});
}

SchermataTenuta::~SchermataTenuta() {
  if (contenuto_ == nullptr) {
    return;
  }
  pulisci();
  flussi::scriviDiNuovo(contenuto_->scritto);
}

// The window's size, not the buffer's: what the user sees. (The POSIX
// layer asks the terminal for its size in the same case.)
Aspetto aspetto() {
  Aspetto risultato;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info) == 0) {
    return risultato;  // standard output is not a console
  }
  risultato.colonne = info.srWindow.Right - info.srWindow.Left + 1;
  risultato.righe = info.srWindow.Bottom - info.srWindow.Top + 1;
  risultato.inverso = true;
  risultato.riscrive = true;
  risultato.console = true;
  return risultato;
}

// Asked of the console itself, which knows where its cursor is. (The POSIX
// layer counts the rows from what reached the terminal since the screen
// began.) A console that wraps a line exactly as wide as the window at once,
// and not at the next character as a POSIX terminal does, moves the cursor
// down by that row: the count is the console's own, either way.
std::optional<int> righeSottoIlCursore() {
  std::cout.flush();
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info) == 0) {
    return std::nullopt;  // standard output is not a console
  }
  return std::max(info.srWindow.Bottom - info.dwCursorPosition.Y, 0);
}

// As on POSIX: a new line where standard output is the console.
void congeda() {
  if (flussi::eConsole(GetStdHandle(STD_OUTPUT_HANDLE))) {
    std::cout << '\n' << std::flush;
  }
}

// Reverse video where POSIX writes ESC [ 7 m: the same characters on both,
// with the cell's colours swapped, foreground for background, which every
// console shows (COMMON_LVB_REVERSE_VIDEO is honoured only in the
// double-byte code pages, and not by Wine's console).
void scriviInverso(std::string_view testo) {
  HANDLE schermo = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(schermo, &info) == 0) {
    std::cout << testo;
    return;
  }
  std::cout.flush();
  const unsigned attributi = info.wAttributes;
  const auto scambiati = static_cast<WORD>((attributi & 0xFF00U) | ((attributi & 0x0FU) << 4U) |
                                           ((attributi & 0xF0U) >> 4U));
  turnoDeiColori.scrivi([&] {
    coloriDelTesto = info.wAttributes;
    SetConsoleTextAttribute(schermo, scambiati);
    std::cout << testo;
    std::cout.flush();
    SetConsoleTextAttribute(schermo, info.wAttributes);
  });
}

namespace {

// The window's size now.
COORD misuraDellaFinestra() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info) == 0) {
    return {0, 0};
  }
  return {static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1),
          static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1)};
}

// The key of a key event by name, where it has one: the arrows Right and
// Left, Home and End (without Alt, which makes any key one of no name).
int codiceConNome(const KEY_EVENT_RECORD& tasto) {
  if (conAlt(tasto.dwControlKeyState)) {
    return 0;
  }
  switch (tasto.wVirtualKeyCode) {
    case VK_RIGHT:
      return tastoDestra;
    case VK_LEFT:
      return tastoSinistra;
    case VK_HOME:
      return tastoInizio;
    case VK_END:
      return tastoFine;
    default:
      return 0;
  }
}

}  // namespace

// The console's modes stay as they are, so it tells no change of size among
// its events: the window is measured while the wait goes on, ten times a
// second. (The POSIX layer learns of it from SIGWINCH, and of a continue
// after Ctrl-Z, which a Windows console does not have, from SIGCONT.)
int attendiTasto(int attesaMs) {
  std::cout.flush();
  if (tastiFiniti) {
    return fineTasti;
  }
  constexpr DWORD passoMs = 100;
  const COORD misura = misuraDellaFinestra();
  const ULONGLONG inizio = GetTickCount64();
  for (;;) {
    const COORD ora = misuraDellaFinestra();
    if (ora.X != misura.X || ora.Y != misura.Y) {
      return ridisegna;
    }
    DWORD attesa = passoMs;
    if (attesaMs >= 0) {
      const ULONGLONG passati = GetTickCount64() - inizio;
      if (passati >= static_cast<ULONGLONG>(attesaMs)) {
        return nessunTasto;
      }
      attesa = static_cast<DWORD>(
          std::min<ULONGLONG>(passoMs, static_cast<ULONGLONG>(attesaMs) - passati));
    }
    const DWORD pronto = WaitForSingleObject(tastiera, attesa);
    if (pronto == WAIT_TIMEOUT) {
      continue;
    }
    INPUT_RECORD evento{};
    DWORD letti = 0;
    if (pronto != WAIT_OBJECT_0 || PeekConsoleInputW(tastiera, &evento, 1, &letti) == 0) {
      tastiFiniti = true;
      return fineTasti;
    }
    const KEY_EVENT_RECORD& tasto = evento.Event.KeyEvent;  // NOLINT(*-union-access)
    if (letti == 1 && evento.EventType == KEY_EVENT && tasto.bKeyDown != 0) {
      if (const int nome = codiceConNome(tasto); nome != 0) {
        ReadConsoleInputW(tastiera, &evento, 1, &letti);
        return nome;
      }
      if (!soloModificatore(tasto.wVirtualKeyCode)) {
        return leggiTasto();
      }
    }
    ReadConsoleInputW(tastiera, &evento, 1, &letti);  // an event that is no key press
  }
}

int leggiTasto() {
  std::cout.flush();
  if (tastiFiniti) {
    return fineTasti;
  }
  const Pressione pressione = prossimaPressione();
  const int carattere = pressione.codice;
  if (carattere < 0) {
    tastiFiniti = true;
    return fineTasti;
  }
  if (carattere >= 0xD800 && carattere <= 0xDBFF) {
    prossimaPressione();  // the second half of a character beyond 16 bits
  }
  if (incollato(pressione.tasto)) {
    buttaIncollato();
    return tastoEsteso;
  }
  if (carattere == 0 || carattere > 0x7F) {
    return tastoEsteso;
  }
  return carattere;
}

}  // namespace console
