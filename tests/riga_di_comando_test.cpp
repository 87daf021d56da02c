// The command line as getopt_long reads it: each list of arguments, and what
// the program then does.
#include "riga_di_comando.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Azione = RigaDiComando::Azione;

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): a row of a test table
struct Caso {
  // Arguments as the user would type them, without the program's name: an empty list is the
  // program run with none.
  std::vector<std::string> argomenti;
  Azione azione;
  // Expected even when the action is help, since it tells how far the reading got: "-dh" gives
  // true, "-hd" false because reading ends at h. An error drops what came before it: "-dx" expects
  // false.
  bool disegno;
  std::string errore;       // the line for standard error, without the pointer to --help
  // Rows with this set expect disegno too, even when -d is not among the arguments.
  bool passoPasso = false;  // each operation step by step (--passo)
  std::vector<std::string> parole = {};  // the list's first nodes
};

// GoogleTest prints a failing row through this. The quotes keep blanks and empty arguments
// visible: no arguments print as [ ], one empty argument as [ '' ].
std::ostream& operator<<(std::ostream& os, const Caso& caso) {
  os << '[';
  for (const std::string& argomento : caso.argomenti) {
    os << " '" << argomento << "'";
  }
  return os << " ]";
}

// Values go by position, so a row with words must spell out false for passoPasso first.
// Abbreviations such as "--v" or "--pa" hold only while a single long option starts that way: a
// new option sharing the prefix makes them ambiguous. The first decisive argument wins: "-h"
// before "--bogus" is help, the reverse an error.
const Caso casi[] = {
    {{}, Azione::avvia, false, ""},
    {{"-d"}, Azione::avvia, true, ""},
    {{"--disegno"}, Azione::avvia, true, ""},
    {{"--dis"}, Azione::avvia, true, ""},
    {{"-dd"}, Azione::avvia, true, ""},
    {{"--"}, Azione::avvia, false, ""},
    {{"-d", "--"}, Azione::avvia, true, ""},
    {{"-h"}, Azione::aiuto, false, ""},
    {{"--help"}, Azione::aiuto, false, ""},
    {{"--he"}, Azione::aiuto, false, ""},
    {{"-dh"}, Azione::aiuto, true, ""},
    {{"-hd"}, Azione::aiuto, false, ""},
    {{"-h", "--bogus"}, Azione::aiuto, false, ""},
    {{"-p"}, Azione::avvia, true, "", true},
    {{"--passo"}, Azione::avvia, true, "", true},
    {{"--pa"}, Azione::avvia, true, "", true},
    {{"-dp"}, Azione::avvia, true, "", true},
    {{"--passo=si"}, Azione::errore, false, "l'opzione non accetta argomenti '--passo=si'"},
    {{"--version"}, Azione::versione, false, ""},
    {{"--v"}, Azione::versione, false, ""},
    {{"--disegno=x"}, Azione::errore, false, "l'opzione non accetta argomenti '--disegno=x'"},
    {{"--help=1"}, Azione::errore, false, "l'opzione non accetta argomenti '--help=1'"},
    {{"--bogus"}, Azione::errore, false, "opzione sconosciuta '--bogus'"},
    {{"--bogus", "-h"}, Azione::errore, false, "opzione sconosciuta '--bogus'"},
    {{"-x"}, Azione::errore, false, "opzione sconosciuta '-x'"},
    {{"-dx"}, Azione::errore, false, "opzione sconosciuta '-x'"},
    {{"-xd"}, Azione::errore, false, "opzione sconosciuta '-x'"},
    {{"-V"}, Azione::errore, false, "opzione sconosciuta '-V'"},
    {{"avanti"}, Azione::avvia, false, "", false, {"avanti"}},
    {{"-d", "avanti"}, Azione::avvia, true, "", false, {"avanti"}},
    {{"-p", "uno", "due", "tre"}, Azione::avvia, true, "", true, {"uno", "due", "tre"}},
    // Options end at the first word, or at --.
    {{"avanti", "-d"}, Azione::avvia, false, "", false, {"avanti", "-d"}},
    {{"--", "-d"}, Azione::avvia, false, "", false, {"-d"}},
    {{"-"}, Azione::avvia, false, "", false, {"-"}},
    // Words as a prompt reads them: blanks separate them, none is empty.
    {{"uno due", "\ttre\n"}, Azione::avvia, false, "", false, {"uno", "due", "tre"}},
    {{""}, Azione::avvia, false, ""},
    {{"  ", "uno"}, Azione::avvia, false, "", false, {"uno"}},
    {{"perch\xc3\xa9", "\xe6\x97\xa5\xe6\x9c\xac"},
     Azione::avvia,
     false,
     "",
     false,
     {"perch\xc3\xa9", "\xe6\x97\xa5\xe6\x9c\xac"}},
};

class RigaDiComandoLetta : public testing::TestWithParam<Caso> {};

TEST_P(RigaDiComandoLetta, FaCioCheDice) {
  const Caso& caso = GetParam();
  const RigaDiComando riga = leggiRigaDiComando(caso.argomenti);
  EXPECT_EQ(riga.azione, caso.azione);
  EXPECT_EQ(riga.vista.disegno, caso.disegno);
  EXPECT_EQ(riga.vista.passoPasso, caso.passoPasso);
  EXPECT_EQ(riga.parole, caso.parole);
  // For "-dx" the whole line is "lista: opzione sconosciuta '-x' (lista --help per l'elenco delle
  // opzioni)" and a newline. A row without an error expects an empty string, not the bare prefix.
  const std::string errore =
      caso.errore.empty()
          ? ""
          : "lista: " + caso.errore + " (lista --help per l'elenco delle opzioni)\n";
  EXPECT_EQ(riga.errore, errore);
}

// With no name generator the tests are numbered by row, so a row inserted midway renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(RigaDiComando, RigaDiComandoLetta, testing::ValuesIn(casi));

// Each reading starts afresh, whatever the one before it left.
TEST(RigaDiComando, OgniLetturaRicominciaDaCapo) {
  const std::vector<std::string> sbagliata{"-x"};
  const std::vector<std::string> disegno{"-d"};
  // getopt_long keeps its place in global state, and this reading stops at a bad option.
  EXPECT_EQ(leggiRigaDiComando(sbagliata).azione, Azione::errore);
  EXPECT_TRUE(leggiRigaDiComando(disegno).vista.disegno);
  // The same list again, now after a reading that reached its end: a place left over from it would
  // skip -d and give false.
  EXPECT_TRUE(leggiRigaDiComando(disegno).vista.disegno);
}

}  // namespace
