// The standard streams and the command line on Windows. Text on the console
// is UTF-16, whatever its code page: when standard input is the console,
// each line is read with ReadConsoleW and handed to the formatted extraction
// as UTF-8; when standard output or standard error is the console, text is
// turned from UTF-8 into UTF-16 and written with WriteConsoleW. A redirected
// stream carries its bytes unchanged (in binary mode: the same bytes as on
// POSIX). The command line is read as UTF-16 too, and handed on as UTF-8.
// (The POSIX layer's streams carry UTF-8 as it is: flussi_posix.cpp.)
#include "flussi_windows.h"

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "colonne.h"
#include "console.h"
#include "schermo_scritto.h"
#include "sostituto.h"
#include "visibile.h"

namespace console {
namespace {

// What the console shows since its last clear.
SchermoScritto& schermata() {
  static SchermoScritto scritto;
  return scritto;
}

// Standard output's filter, once standard output is the console.
FiltroVisibile* filtro = nullptr;

// UTF-16 text from UTF-8, and back.
std::wstring inUtf16(std::string_view testo) {
  const int quanti =
      MultiByteToWideChar(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()), nullptr, 0);
  std::wstring utf16(static_cast<std::size_t>(quanti), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()), utf16.data(),
                      quanti);
  return utf16;
}

std::string inUtf8(std::wstring_view testo) {
  const int quanti = WideCharToMultiByte(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(quanti), '\0');
  WideCharToMultiByte(CP_UTF8, 0, testo.data(), static_cast<int>(testo.size()), utf8.data(), quanti,
                      nullptr, nullptr);
  return utf8;
}

// Standard input from the console: one line at a time as UTF-16, kept as
// UTF-8; what follows the word stays here for the next read. A line that
// begins with Ctrl-Z is the end of input, for that read only, as on a
// POSIX terminal. The console echoes each line as it is typed: the line
// is kept with the screen it is on.
class IngressoConsole : public std::streambuf {
 public:
  explicit IngressoConsole(HANDLE console) : console_(console) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) {
      return traits_type::to_int_type(*gptr());
    }
    std::wstring riga;
    std::array<wchar_t, 1024> blocco{};
    do {
      DWORD letti = 0;
      if (ReadConsoleW(console_, blocco.data(), static_cast<DWORD>(blocco.size()), &letti,
                       nullptr) == 0 ||
          letti == 0) {
        return traits_type::eof();
      }
      riga.append(blocco.data(), letti);
    } while (riga.back() != L'\n');
    if (riga.front() == L'\x1a') {
      return traits_type::eof();
    }
    if (riga.size() >= 2 && riga[riga.size() - 2] == L'\r') {
      riga.erase(riga.size() - 2, 1);
    }
    testo_ = inUtf8(riga);
    schermata().eco(testo_);
    schermata().fineEco();
    setg(testo_.data(), testo_.data(), testo_.data() + testo_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  HANDLE console_;
  std::string testo_;
};

// Standard output or error on the console: UTF-8 in, UTF-16 out. The bytes
// of a character split between two writes wait for the rest.
class UscitaConsole : public std::streambuf {
 public:
  explicit UscitaConsole(HANDLE console) : console_(console) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }

 protected:
  int_type overflow(int_type c) override {
    scrivi();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override {
    scrivi();
    return 0;
  }

 private:
  // How many bytes at the end of testo begin a character not yet whole.
  static std::size_t codaIncompleta(const std::string& testo) {
    for (std::size_t indietro = 1; indietro <= 3 && indietro <= testo.size(); ++indietro) {
      const auto byte = static_cast<unsigned char>(testo[testo.size() - indietro]);
      if (!continuazione(byte)) {
        return lunghezzaUtf8(byte) > indietro ? indietro : 0;
      }
    }
    return 0;
  }

  void scrivi() {
    sospeso_.append(pbase(), pptr());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    const std::size_t interi = sospeso_.size() - codaIncompleta(sospeso_);
    if (interi > 0) {
      const std::string_view utf8 = std::string_view(sospeso_).substr(0, interi);
      schermata().scritto(utf8);
      const std::wstring testo = inUtf16(utf8);
      DWORD scritti = 0;
      WriteConsoleW(console_, testo.data(), static_cast<DWORD>(testo.size()), &scritti, nullptr);
    }
    sospeso_.erase(0, interi);
  }

  HANDLE console_;
  std::array<char, 4096> buffer_{};
  std::string sospeso_;
};

}  // namespace

bool flussi::eConsole(HANDLE handle) {
  DWORD modo = 0;
  return GetConsoleMode(handle, &modo) != 0;
}

// Standard input on the console through its UTF-16 buffer, and standard
// output through the filter of visibile.h, on top of its own (preparaUscite).
void flussi::preparaIngresso() {
  HANDLE ingresso = GetStdHandle(STD_INPUT_HANDLE);
  if (eConsole(ingresso)) {
    static Sostituto<IngressoConsole> cin(std::cin, ingresso);
  }
  if (eConsole(GetStdHandle(STD_OUTPUT_HANDLE))) {
    filtro = &filtra(std::cout);
  }
}

void flussi::nuovaSchermata(int colonne, int righe) { schermata().nuovo(colonne, righe); }

const std::string& flussi::schermataScritta() { return schermata().testo(); }

void flussi::scriviDiNuovo(std::string_view scritta) {
  if (filtro == nullptr) {
    return;
  }
  std::cout.flush();
  filtro->scriviGrezzo(scritta);
  std::cout.flush();
}

// Each of the two on the console through its UTF-16 buffer; each
// redirected one in binary mode, its bytes unchanged, as on POSIX.
void preparaUscite() {
  if (flussi::eConsole(GetStdHandle(STD_OUTPUT_HANDLE))) {
    static Sostituto<UscitaConsole> cout(std::cout, GetStdHandle(STD_OUTPUT_HANDLE));
  } else {
    _setmode(_fileno(stdout), _O_BINARY);
  }
  if (flussi::eConsole(GetStdHandle(STD_ERROR_HANDLE))) {
    static Sostituto<UscitaConsole> cerr(std::cerr, GetStdHandle(STD_ERROR_HANDLE));
  } else {
    _setmode(_fileno(stderr), _O_BINARY);
  }
}

// The command line as the process got it, in UTF-16, split as the C
// run-time splits it; argv (in the ANSI code page) is not used.
std::vector<std::string> argomenti(int /*argc*/, char* /*argv*/[]) {
  int quanti = 0;
  LPWSTR* parole = CommandLineToArgvW(GetCommandLineW(), &quanti);
  std::vector<std::string> risultato;
  for (int i = 1; parole != nullptr && i < quanti; ++i) {
    risultato.push_back(inUtf8(parole[i]));  // NOLINT(*-pointer-arithmetic): the system's array
  }
  LocalFree(parole);
  return risultato;
}

// A write into a pipe nobody reads fails with ERROR_NO_DATA (Wine says
// ERROR_PIPE_NOT_CONNECTED), which the C run-time reports as EINVAL; POSIX
// says EPIPE.
int erroreDiScrittura(int codice) {
  switch (GetLastError()) {
    case ERROR_NO_DATA:
    case ERROR_BROKEN_PIPE:
    case ERROR_PIPE_NOT_CONNECTED:
      return EPIPE;
    default:
      return codice;
  }
}

}  // namespace console
