// One key from the bytes a terminal sends: each case gives the bytes, with
// the pauses between them, and the key read, its bytes, and the bytes left
// for the next key.
#include "tasti.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "console.h"

namespace {

using console::fineTasti;
using console::tastoEsteso;

// Bytes that arrive in bursts: between two bursts the terminal is silent
// for longer than any wait for the rest of a key.
class ByteFinti : public console::FonteDiByte {
 public:
  explicit ByteFinti(std::vector<std::string> raffiche) : raffiche_(std::move(raffiche)) {}

  int prendi(int attesaMs) override {
    while (raffica_ < raffiche_.size() && dove_ == raffiche_[raffica_].size()) {
      ++raffica_;
      dove_ = 0;
      if (attesaMs >= 0) {
        return -1;  // the pause outlasts the wait
      }
    }
    if (raffica_ == raffiche_.size()) {
      return -1;
    }
    return static_cast<unsigned char>(raffiche_[raffica_][dove_++]);
  }

  // What the next key will read.
  std::string resto() const {
    std::string resto;
    if (rimandato() >= 0) {
      resto += static_cast<char>(rimandato());
    }
    for (std::size_t i = raffica_; i < raffiche_.size(); ++i) {
      resto += raffiche_[i].substr(i == raffica_ ? dove_ : 0);
    }
    return resto;
  }

 private:
  std::vector<std::string> raffiche_;
  std::size_t raffica_ = 0;
  std::size_t dove_ = 0;
};

struct Caso {
  const char* nome;
  std::vector<std::string> raffiche;
  int codice;
  std::string byte;   // the key's own bytes
  std::string resto;  // left for the next key
};

std::ostream& operator<<(std::ostream& os, const Caso& caso) { return os << caso.nome; }

const Caso casi[] = {
    {.nome = "Lettera", .raffiche = {"a"}, .codice = 'a', .byte = "a"},
    {.nome = "UnaCifraPoiAltro", .raffiche = {"1x"}, .codice = '1', .byte = "1", .resto = "x"},
    {.nome = "Invio", .raffiche = {"\r"}, .codice = '\r', .byte = "\r"},
    {.nome = "EscDaSolo", .raffiche = {"\x1b"}, .codice = 0x1b, .byte = "\x1b"},
    {.nome = "EscPoiPausaPoiLettera",
     .raffiche = {"\x1b", "a"},
     .codice = 0x1b,
     .byte = "\x1b",
     .resto = "a"},
    {.nome = "AltLettera",
     .raffiche = {"\x1b"
                  "a"},
     .codice = tastoEsteso,
     .byte = "\x1b"
             "a"},
    {.nome = "AltUno",
     .raffiche = {"\x1b"
                  "1"},
     .codice = tastoEsteso,
     .byte = "\x1b"
             "1"},
    {.nome = "Freccia", .raffiche = {"\x1b[A"}, .codice = tastoEsteso, .byte = "\x1b[A"},
    {.nome = "FrecciaConCtrlPoiAltro",
     .raffiche = {"\x1b[1;5Cx"},
     .codice = tastoEsteso,
     .byte = "\x1b[1;5C",
     .resto = "x"},
    {.nome = "F1Ss3", .raffiche = {"\x1bOP"}, .codice = tastoEsteso, .byte = "\x1bOP"},
    {.nome = "F1Ss3ConParametri",
     .raffiche = {"\x1bO1;2P"},
     .codice = tastoEsteso,
     .byte = "\x1bO1;2P"},
    {.nome = "F1ConsoleLinux", .raffiche = {"\x1b[[A"}, .codice = tastoEsteso, .byte = "\x1b[[A"},
    {.nome = "MouseVecchio",
     .raffiche = {"\x1b[M !!x"},
     .codice = tastoEsteso,
     .byte = "\x1b[M !!",
     .resto = "x"},
    {.nome = "MouseSgr",
     .raffiche = {"\x1b[<0;17;5M"},
     .codice = tastoEsteso,
     .byte = "\x1b[<0;17;5M"},
    {.nome = "CsiInterrotta",
     .raffiche = {"\x1b[1;", "x"},
     .codice = tastoEsteso,
     .byte = "\x1b[1;",
     .resto = "x"},
    {.nome = "OscFinoABel",
     .raffiche = {"\x1b]0;titolo\x07x"},
     .codice = tastoEsteso,
     .byte = "\x1b]0;titolo\x07",
     .resto = "x"},
    {.nome = "OscFinoAST",
     .raffiche = {"\x1b]0;t\x1b\\x"},
     .codice = tastoEsteso,
     .byte = "\x1b]0;t\x1b\\",
     .resto = "x"},
    {.nome = "OscChiusoDaUnAltroEsc",
     .raffiche = {"\x1b]0;t\x1bq"},
     .codice = tastoEsteso,
     .byte = "\x1b]0;t\x1b",
     .resto = "q"},
    {.nome = "DcsInterrotta",
     .raffiche = {"\x1bPabc", "x"},
     .codice = tastoEsteso,
     .byte = "\x1bPabc",
     .resto = "x"},
    {.nome = "EAccentata",
     .raffiche = {"\xc3\xa8x"},
     .codice = tastoEsteso,
     .byte = "\xc3\xa8",
     .resto = "x"},
    {.nome = "Ideogramma",
     .raffiche = {"\xe6\x97\xa5"},
     .codice = tastoEsteso,
     .byte = "\xe6\x97\xa5"},
    {.nome = "Emoji",
     .raffiche = {"\xf0\x9f\x9a\x80"},
     .codice = tastoEsteso,
     .byte = "\xf0\x9f\x9a\x80"},
    {.nome = "Utf8Troncato",
     .raffiche = {"\xc3x"},
     .codice = tastoEsteso,
     .byte = "\xc3",
     .resto = "x"},
    // An overlong form: the second byte starts the next key.
    {.nome = "Utf8SovralungoSpezzato",
     .raffiche = {"\xe0\x80x"},
     .codice = tastoEsteso,
     .byte = "\xe0",
     .resto = "\x80x"},
    {.nome = "AltEAccentata",
     .raffiche = {"\x1b\xc3\xa8"},
     .codice = tastoEsteso,
     .byte = "\x1b\xc3\xa8"},
    {.nome = "ContinuazioneSola", .raffiche = {"\x80"}, .codice = 0x80, .byte = "\x80"},
    {.nome = "ByteLatin1", .raffiche = {"\xe9"}, .codice = tastoEsteso, .byte = "\xe9"},
    {.nome = "FineDeiTasti", .raffiche = {}, .codice = fineTasti},
    // 8-bit CSI and SS3, as bytes and in UTF-8: F1 sent as CSI 11 ~ is one
    // key, and its '1' no menu key.
    {.nome = "Csi8Bit",
     .raffiche = {"\x9b"
                  "11~x"},
     .codice = tastoEsteso,
     .byte = "\x9b"
             "11~",
     .resto = "x"},
    {.nome = "Ss38Bit",
     .raffiche = {"\x8fPx"},
     .codice = tastoEsteso,
     .byte = "\x8fP",
     .resto = "x"},
    {.nome = "Csi8BitInUtf8",
     .raffiche = {"\xc2\x9b"
                  "11~x"},
     .codice = tastoEsteso,
     .byte = "\xc2\x9b"
             "11~",
     .resto = "x"},
    {.nome = "Ss38BitInUtf8",
     .raffiche = {"\xc2\x8fPx"},
     .codice = tastoEsteso,
     .byte = "\xc2\x8fP",
     .resto = "x"},
    {.nome = "Csi8BitDaSolo",
     .raffiche = {"\x9b", "1"},
     .codice = tastoEsteso,
     .byte = "\x9b",
     .resto = "1"},
    // A bracketed paste is one key, read through its closing marker however
    // it arrives; what it held is gone, what follows it is the next key.
    {.nome = "Incollato",
     .raffiche = {"\x1b[200~elenco\recho MARK > f\r\x1b[201~e"},
     .codice = tastoEsteso,
     .byte = "\x1b[200~\x1b[201~",
     .resto = "e"},
    {.nome = "IncollatoAPezziConSequenzeDentro",
     .raffiche = {"\x1b[200~1ciao\x1b", "[Ax\x1b\x1b[20", "1", "~v"},
     .codice = tastoEsteso,
     .byte = "\x1b[200~\x1b[201~",
     .resto = "v"},
    {.nome = "IncollatoConAlt",
     .raffiche = {"\x1b\x1b[200~e\x1b[201~x"},
     .codice = tastoEsteso,
     .byte = "\x1b\x1b[200~\x1b[201~",
     .resto = "x"},
    {.nome = "IncollatoSenzaFine",
     .raffiche = {"\x1b[200~abc", "e"},
     .codice = fineTasti,
     .byte = "\x1b[200~"},
};

class Decodifica : public testing::TestWithParam<Caso> {};

TEST_P(Decodifica, UnTastoSoloEIlRestoAlProssimo) {
  const Caso& caso = GetParam();
  ByteFinti fonte(caso.raffiche);
  const console::Tasto tasto = console::decodificaTasto(fonte);
  EXPECT_EQ(tasto.codice, caso.codice);
  EXPECT_EQ(tasto.byte, caso.byte);
  EXPECT_EQ(fonte.resto(), caso.resto);
}

INSTANTIATE_TEST_SUITE_P(Tasti, Decodifica, testing::ValuesIn(casi),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
