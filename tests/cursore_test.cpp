// Where a terminal's cursor is after the bytes written to it, as the cursor
// model works it out: each case gives the writes (split where a terminal
// could receive them split) on a terminal ten columns wide, and the row and
// column the cursor is left at (a column of 10: the row is full, and the
// next character wraps).
#include "cursore.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "locale_utf8.h"

namespace {

const testing::Environment* const localeUtf8 = testing::AddGlobalTestEnvironment(new LocaleUtf8);

struct Caso {
  const char* nome;
  std::vector<std::string> scritture;
  int riga;
  int colonna;
};

std::ostream& operator<<(std::ostream& os, const Caso& caso) { return os << caso.nome; }

const Caso casi[] = {
    {"Testo", {"abc"}, 0, 3},
    {"ACapo", {"abc\n"}, 1, 0},
    {"RitornoCarrello", {"abc\rd"}, 0, 1},
    {"Tab", {"a\tb"}, 0, 9},
    {"TabFermoAllUltimaColonna", {"\t\t\t"}, 0, 9},
    {"RigaPienaAttendeIlCapo", {"0123456789"}, 0, 10},
    {"RigaPienaPoiUnCarattere", {"0123456789x"}, 1, 1},
    {"RigaPienaPoiACapo", {"0123456789\n"}, 1, 0},
    {"DueByte", {"\xc3\xa9"}, 0, 1},
    {"DueByteSpezzati", {"\xc3", "\xa9"}, 0, 1},
    {"Larghi", {"\xe6\x97\xa5\xe6\x9c\xac"}, 0, 4},
    {"LargoCheNonStaVaACapo", {"123456789\xe6\x97\xa5"}, 1, 2},
    {"SegnoSenzaLarghezza", {"e\xcc\x81"}, 0, 1},
    {"ByteSpaiato", {"\xff"}, 0, 1},
    {"CarattereTroncato", {"\xc3x"}, 0, 2},
    {"InversoNonSposta", {"\x1b[7mab\x1b[27m"}, 0, 2},
    {"ModoPrivatoNonSposta", {"\x1b[?2004hab"}, 0, 2},
    {"SequenzaSpezzata", {"a\x1b[", "7mb"}, 0, 2},
    {"EscDiDueByte",
     {"\x1b"
      "7ab"},
     0,
     2},
    {"Su", {"a\nb\nc\x1b[2A"}, 0, 1},
    {"SuOltreLaCima", {"a\x1b[5A"}, 0, 1},
    // Cursor up as screen's and tmux's terminfo give it to readline.
    {"SuDiUnaRiga", {"a\nb\nc\x1bM\x1bM"}, 0, 1},
    {"SuDiUnaRigaOltreLaCima", {"ab\x1bM"}, 0, 2},
    {"SuDiUnaRigaSpezzato", {"a\nb\x1b", "M"}, 0, 1},
    {"CancellaNonSposta", {"a\nb\x1b[J"}, 1, 1},
    {"Destra", {"ab\x1b[3C"}, 0, 5},
    {"DestraSenzaNumero", {"ab\x1b[C"}, 0, 3},
    {"DestraFinoAlBordo", {"ab\x1b[30C"}, 0, 9},
    {"Sinistra", {"abcd\x1b[2D"}, 0, 2},
    {"SinistraConDueParametri", {"abcd\x1b[2;7D"}, 0, 2},
    {"Backspace", {"abc\b"}, 0, 2},
    {"BackspaceDaRigaPiena", {"0123456789\b"}, 0, 8},
    // readline with output-meta off echoes 'é' in octal: eight columns.
    {"EcoOttale", {"\\303\\251"}, 0, 8},
    // The terminal's own line mode echoes a control character as ^X.
    {"EcoDiUnControllo", {"^[x"}, 0, 3},
};

class Posizione : public testing::TestWithParam<Caso> {};

TEST_P(Posizione, ComeIlTerminale) {
  console::Cursore cursore;
  cursore.nuovaSchermata(10);
  for (const auto& scrittura : GetParam().scritture) {
    cursore.scritto(scrittura);
  }
  EXPECT_EQ(cursore.riga(), GetParam().riga);
  EXPECT_EQ(cursore.colonna(), GetParam().colonna);
}

INSTANTIATE_TEST_SUITE_P(Cursore, Posizione, testing::ValuesIn(casi),
                         [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
