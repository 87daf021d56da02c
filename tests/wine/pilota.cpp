// Runs a program in this console, and meanwhile does to the console what
// the session script asks, as a person or Windows itself would: pastes and
// held keys put into its input as key events, a change of its size made
// through the console API, and its buffer read back.
//
//     pilota.exe CARTELLA PROGRAMMA [ARGOMENTI...]
//
// Each request is a file CARTELLA\richiesta (UTF-8, made whole by a
// rename), one line:
//   incolla TESTO  a press and a release for each character, put in at once
//                  (a paste, as a classic console puts one in)
//   tieni N C      N presses of the key C (a character, Space too) with
//                  no release between, then its release (a key held down)
//   misura C R     the window and the buffer made C columns by R rows (a
//                  console whose buffer follows its window)
//   leggi          the buffer's rows, blanks at their end removed, then a
//                  line "cursore X Y", into CARTELLA\schermo.txt
// and is removed once done. Ends with the program's status.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::wstring inUtf16(const std::string& testo) {
  const int quanti =
      MultiByteToWideChar(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()), nullptr, 0);
  std::wstring utf16(static_cast<std::size_t>(quanti), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()), utf16.data(),
                      quanti);
  return utf16;
}

std::string inUtf8(const std::wstring& testo) {
  const int quanti = WideCharToMultiByte(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(quanti), '\0');
  WideCharToMultiByte(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()), utf8.data(), quanti,
                      nullptr, nullptr);
  return utf8;
}

HANDLE apri(const wchar_t* nome) {
  return CreateFileW(nome, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

// The key code a keyboard gives a character: its letter or digit, Space,
// or what the layout says.
WORD codiceDi(wchar_t carattere) {
  if (carattere >= L'a' && carattere <= L'z') {
    return static_cast<WORD>(carattere - L'a' + 'A');
  }
  if ((carattere >= L'A' && carattere <= L'Z') || (carattere >= L'0' && carattere <= L'9')) {
    return static_cast<WORD>(carattere);
  }
  if (carattere == L' ') {
    return VK_SPACE;
  }
  const SHORT tasto = VkKeyScanW(carattere);
  return tasto == -1 ? VK_PACKET : static_cast<WORD>(tasto & 0xFF);
}

INPUT_RECORD evento(wchar_t carattere, bool premuto) {
  KEY_EVENT_RECORD tasto{};
  tasto.bKeyDown = premuto ? TRUE : FALSE;
  tasto.wRepeatCount = 1;
  tasto.wVirtualKeyCode = codiceDi(carattere);
  // The console's records are unions.
  tasto.uChar.UnicodeChar = carattere;  // NOLINT(*-union-access)
  INPUT_RECORD record{};
  record.EventType = KEY_EVENT;
  record.Event.KeyEvent = tasto;  // NOLINT(*-union-access)
  return record;
}

void metti(const std::vector<INPUT_RECORD>& eventi) {
  HANDLE ingresso = apri(L"CONIN$");
  DWORD scritti = 0;
  WriteConsoleInputW(ingresso, eventi.data(), static_cast<DWORD>(eventi.size()), &scritti);
  CloseHandle(ingresso);
}

void incolla(const std::wstring& testo) {
  std::vector<INPUT_RECORD> eventi;
  for (const wchar_t carattere : testo) {
    eventi.push_back(evento(carattere, true));
    eventi.push_back(evento(carattere, false));
  }
  metti(eventi);
}

void tieni(wchar_t carattere, int volte) {
  std::vector<INPUT_RECORD> eventi(static_cast<std::size_t>(volte), evento(carattere, true));
  eventi.push_back(evento(carattere, false));
  metti(eventi);
}

// The window first where it shrinks, the buffer first where it grows: the
// window never larger than its buffer.
void misura(SHORT colonne, SHORT righe) {
  HANDLE schermo = apri(L"CONOUT$");
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(schermo, &info);
  const SMALL_RECT minore{0, 0, static_cast<SHORT>(std::min(colonne, info.dwSize.X) - 1),
                          static_cast<SHORT>(std::min(righe, info.dwSize.Y) - 1)};
  SetConsoleWindowInfo(schermo, TRUE, &minore);
  SetConsoleScreenBufferSize(schermo, {colonne, righe});
  const SMALL_RECT finestra{0, 0, static_cast<SHORT>(colonne - 1), static_cast<SHORT>(righe - 1)};
  SetConsoleWindowInfo(schermo, TRUE, &finestra);
  CloseHandle(schermo);
}

void leggi(const std::wstring& cartella) {
  HANDLE schermo = apri(L"CONOUT$");
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(schermo, &info);
  std::string testo;
  std::wstring riga(static_cast<std::size_t>(info.dwSize.X), L' ');
  for (SHORT y = 0; y < info.dwSize.Y; ++y) {
    DWORD letti = 0;
    ReadConsoleOutputCharacterW(schermo, riga.data(), static_cast<DWORD>(riga.size()), {0, y},
                                &letti);
    std::wstring letta = riga.substr(0, letti);
    letta.erase(letta.find_last_not_of(L' ') + 1);
    testo += inUtf8(letta) + "\n";
  }
  testo += "cursore " + std::to_string(info.dwCursorPosition.X) + " " +
           std::to_string(info.dwCursorPosition.Y) + "\n";
  CloseHandle(schermo);
  const std::wstring nome = cartella + L"\\schermo.txt";
  std::ofstream(std::filesystem::path(nome + L".tmp"), std::ios::binary) << testo;
  MoveFileExW((nome + L".tmp").c_str(), nome.c_str(), MOVEFILE_REPLACE_EXISTING);
}

void esegui(const std::string& richiesta, const std::wstring& cartella) {
  std::istringstream parole(richiesta);
  std::string comando;
  parole >> comando;
  if (comando == "incolla") {
    std::string testo;
    std::getline(parole >> std::ws, testo);
    incolla(inUtf16(testo));
  } else if (comando == "tieni") {
    int volte = 0;
    parole >> volte;
    parole.get();  // the blank before the character, which may be one too
    std::string carattere;
    std::getline(parole, carattere);
    tieni(inUtf16(carattere).at(0), volte);
  } else if (comando == "misura") {
    int colonne = 0;
    int righe = 0;
    parole >> colonne >> righe;
    misura(static_cast<SHORT>(colonne), static_cast<SHORT>(righe));
  } else if (comando == "leggi") {
    leggi(cartella);
  }
}

}  // namespace

int main() {
  int quanti = 0;
  LPWSTR* argomenti = CommandLineToArgvW(GetCommandLineW(), &quanti);
  if (argomenti == nullptr || quanti < 3) {
    return 2;
  }
  const std::wstring cartella = argomenti[1];
  std::wstring riga;
  for (int i = 2; i < quanti; ++i) {
    riga += (i > 2 ? L" \"" : L"\"") + std::wstring(argomenti[i]) + L"\"";
  }
  STARTUPINFOW avvio{};
  avvio.cb = sizeof avvio;
  PROCESS_INFORMATION processo{};
  if (CreateProcessW(nullptr, riga.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &avvio,
                     &processo) == 0) {
    return 2;
  }
  const std::wstring richiesta = cartella + L"\\richiesta";
  while (WaitForSingleObject(processo.hProcess, 10) == WAIT_TIMEOUT) {
    std::ifstream file(std::filesystem::path(richiesta), std::ios::binary);
    if (!file) {
      continue;
    }
    std::string testo((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    file.close();
    if (!testo.empty() && testo.back() == '\n') {
      testo.pop_back();
    }
    esegui(testo, cartella);
    DeleteFileW(richiesta.c_str());
  }
  DWORD stato = 0;
  GetExitCodeProcess(processo.hProcess, &stato);
  return static_cast<int>(stato);
}
