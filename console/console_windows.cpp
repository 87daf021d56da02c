// The console on Windows. Keys are read as the console's own key events, so
// standard input may be redirected and still never gives nor loses a key,
// and the console's modes are never changed: nothing needs putting back.
//
// The C run-time's _getwch returns 0xE0 both for 'a' with a grave accent
// and as the first of the two codes of an arrow key; reading the events
// that _getwch reads tells the two apart, and makes every key one key.
// The clear goes through the console API; no shell is ever started.
//
// On a console, standard output goes through the filter of visibile.h, as
// on a POSIX terminal: a word's control characters are shown, not obeyed.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <iostream>

#include "console.h"
#include "visibile.h"

namespace console {
namespace {

HANDLE tastiera = INVALID_HANDLE_VALUE;
bool tastiFiniti = false;

bool soloModificatore(WORD tasto) {
  return tasto == VK_SHIFT || tasto == VK_CONTROL || tasto == VK_MENU || tasto == VK_CAPITAL ||
         tasto == VK_NUMLOCK || tasto == VK_SCROLL || tasto == VK_LWIN || tasto == VK_RWIN;
}

// The next key press: its character, 0 for a key that types none (an arrow,
// F1), or -1 once the console's input is gone.
int prossimaPressione() {
  for (;;) {
    INPUT_RECORD evento{};
    DWORD letti = 0;
    if (ReadConsoleInputW(tastiera, &evento, 1, &letti) == 0 || letti != 1) {
      return -1;
    }
    const KEY_EVENT_RECORD& tasto = evento.Event.KeyEvent;
    if (evento.EventType != KEY_EVENT || tasto.bKeyDown == 0 ||
        soloModificatore(tasto.wVirtualKeyCode)) {
      continue;
    }
    return tasto.uChar.UnicodeChar;
  }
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
  DWORD modoUscita = 0;
  if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &modoUscita) != 0) {
    filtra(std::cout);
  }
  return true;
}

void pulisci() {
  HANDLE schermo = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(schermo, &info) == 0) {
    return;  // standard output is not a console
  }
  std::cout.flush();
  const DWORD celle = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  const COORD origine{0, 0};
  DWORD scritte = 0;
  FillConsoleOutputCharacterW(schermo, L' ', celle, origine, &scritte);
  FillConsoleOutputAttribute(schermo, info.wAttributes, celle, origine, &scritte);
  SetConsoleCursorPosition(schermo, origine);
}

int leggiTasto() {
  std::cout.flush();
  if (tastiFiniti) {
    return fineTasti;
  }
  const int carattere = prossimaPressione();
  if (carattere < 0) {
    tastiFiniti = true;
    return fineTasti;
  }
  if (carattere >= 0xD800 && carattere <= 0xDBFF) {
    prossimaPressione();  // the second half of a character beyond 16 bits
  }
  if (carattere == 0 || carattere > 0x7F) {
    return tastoEsteso;
  }
  return carattere;
}

}  // namespace console
