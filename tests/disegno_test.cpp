// The drawing of the list on its own: exact pictures for fixed consoles,
// and the bounds a long list keeps to.
#include "disegno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cattura.h"
#include "colonne.h"
#include "console.h"
#include "lista.h"
#include "locale_utf8.h"
#include "parole_numerate.h"

namespace {

const testing::Environment* const localeUtf8 = testing::AddGlobalTestEnvironment(new LocaleUtf8);

// The drawing as text: reverse video as ESC [ 7 m ... ESC [ 27 m.
std::string comeTesto(const Righe& righe) {
  std::string testo;
  for (const auto& riga : righe) {
    for (const Pezzo& pezzo : riga) {
      testo += pezzo.inverso ? "\x1b[7m" + pezzo.testo + "\x1b[27m" : pezzo.testo;
    }
    testo += '\n';
  }
  return testo;
}

// The drawing of a list holding parole, in at most righe rows (none: no
// last row); the list must come out of it as it went in, and nothing may
// be written meanwhile.
std::string disegnoDi(const std::vector<std::string>& parole, const Segni& segni,
                      console::Aspetto aspetto, std::optional<int> righe = std::nullopt) {
  Cattura uscita(std::cout);
  Lista<std::string> lista;
  // From the tail: no walk for each word.
  std::for_each(parole.rbegin(), parole.rend(),
                [&lista](const std::string& parola) { lista.push_Testa(parola); });
  const auto disegnate =
      disegno(lista, lista.length(), segni, aspetto, righePerIlDisegno(aspetto, righe));
  EXPECT_EQ(uscita.prendi(), "");
  EXPECT_EQ(std::vector<std::string>(lista.begin(), lista.end()), parole);
  while (lista.pop_Testa() == 1) {
  }
  return comeTesto(disegnate);
}

// Built step by step: GCC 12 warns, wrongly, that a designated initializer
// leaves the other optional uninitialized.
Segni conPosizione(std::int32_t posizione) {
  Segni segni;
  segni.toccato = posizione;
  return segni;
}

Segni conTolto(std::string parola) {
  Segni segni;
  segni.tolto = std::move(parola);
  return segni;
}

const console::Aspetto semplice{80, 24, false};
const console::Aspetto inverso{80, 24, true};

struct CasoDisegno {
  const char* nome;
  std::vector<std::string> parole;
  Segni segni;
  console::Aspetto aspetto;
  std::string atteso;
};

std::ostream& operator<<(std::ostream& os, const CasoDisegno& caso) { return os << caso.nome; }

class Disegno : public testing::TestWithParam<CasoDisegno> {};

TEST_P(Disegno, EsattoPerUnaConsoleData) {
  const CasoDisegno& caso = GetParam();
  EXPECT_EQ(disegnoDi(caso.parole, caso.segni, caso.aspetto), caso.atteso);
}

// clang-format off
const CasoDisegno disegni[] = {
    {"ListaVuota", {}, {}, semplice,
     "\n"
     "lunghezza : 0\n"
     "testa --> null\n"},
    {"TreNodiSenzaSegni", {"uno", "due", "tre"}, {}, semplice,
     "\n"
     "lunghezza : 3\n"
     "        +[0]--+---+   +[1]--+---+   +[2]--+---+\n"
     "testa ->| uno | o-+-->| due | o-+-->| tre | o-+--> null\n"
     "        +-----+---+   +-----+---+   +-----+---+\n"},
    {"NodoToccatoInversoDoveSiPuo", {"uno", "due", "tre"}, conPosizione(2), inverso,
     "\n"
     "lunghezza : 3\n"
     "        +[0]--+---+   +[1]--+---+   +[2]--+---+\n"
     "testa ->| uno | o-+-->| due | o-+-->| \x1b[7mtre\x1b[27m | o-+--> null\n"
     "        +-----+---+   +-----+---+   +-----+---+\n"},
    {"NodoToccatoSottolineatoAltrove", {"uno", "due", "tre"}, conPosizione(1), semplice,
     "\n"
     "lunghezza : 3\n"
     "        +[0]--+---+   +[1]--+---+   +[2]--+---+\n"
     "testa ->| uno | o-+-->| due | o-+-->| tre | o-+--> null\n"
     "        +-----+---+   +-^^^-+---+   +-----+---+\n"},
    // A word cannot pass for the mark: "*a*" is drawn as a word.
    {"ParolaConAsterischiNonSegna", {"*a*"}, {}, semplice,
     "\n"
     "lunghezza : 1\n"
     "        +[0]--+---+\n"
     "testa ->| *a* | o-+--> null\n"
     "        +-----+---+\n"},
    {"ParolaTolta", {"due"}, conTolto("uno"), inverso,
     "\n"
     "lunghezza : 1\n"
     "        +[0]--+---+\n"
     "testa ->| due | o-+--> null\n"
     "        +-----+---+\n"
     "nodo eliminato : \x1b[7muno\x1b[27m\n"},
    {"UltimaParolaTolta", {}, conTolto("uno"), semplice,
     "\n"
     "lunghezza : 0\n"
     "testa --> null\n"
     "nodo eliminato : uno\n"},
    {"RigheAcapoSuQuarantaColonne", {"uno", "due", "tre"}, {}, {40, 24, false},
     "\n"
     "lunghezza : 3\n"
     "        +[0]--+---+   +[1]--+---+\n"
     "testa ->| uno | o-+-->| due | o-+-->\n"
     "        +-----+---+   +-----+---+\n"
     "        +[2]--+---+\n"
     "      ->| tre | o-+--> null\n"
     "        +-----+---+\n"},
    {"ParolaLungaTagliata", {"abcdefghijklmnopqrstuvwxyz"}, {}, semplice,
     "\n"
     "lunghezza : 1\n"
     "        +[0]---------------+---+\n"
     "testa ->| abcdefghijklm... | o-+--> null\n"
     "        +------------------+---+\n"},
    {"ParoleConControlliELarghe", {"a\x1b[2Jb", "\xe6\x97\xa5\xe6\x9c\xac", "x"}, {}, semplice,
     "\n"
     "lunghezza : 3\n"
     "        +[0]------+---+   +[1]---+---+   +[2]+---+\n"
     "testa ->| a^[[2Jb | o-+-->| \xe6\x97\xa5\xe6\x9c\xac | o-+-->| x | o-+--> null\n"
     "        +---------+---+   +------+---+   +---+---+\n"},
    {"ByteNonUtf8", {"a\x9b" "b"}, {}, semplice,
     "\n"
     "lunghezza : 1\n"
     "        +[0]-----+---+\n"
     "testa ->| a\\x9bb | o-+--> null\n"
     "        +--------+---+\n"},
    {"ParolaLungaTagliataTraCaratteriInteri", {"e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80"}, {}, {40, 24, false},
     "\n"
     "lunghezza : 1\n"
     "        +[0]-------+---+\n"
     "testa ->| e\xcc\x81" "e\xcc\x81" "e\xcc\x81" "\xf0\x9f\x9a\x80... | o-+--> null\n"
     "        +----------+---+\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Disegno, Disegno, testing::ValuesIn(disegni),
                         [](const auto& caso) { return std::string(caso.param.nome); });

struct CasoRighe {
  const char* nome;
  Segni segni;
  console::Aspetto aspetto;
  int righe;
  std::string atteso;
};

std::ostream& operator<<(std::ostream& os, const CasoRighe& caso) { return os << caso.nome; }

class RigheContate : public testing::TestWithParam<CasoRighe> {};

// With few rows the drawing shrinks: the empty row first, then the boxes
// give way to one line, which itself is cut to the width; then nothing.
TEST_P(RigheContate, SiRestringeAlleRigheLibere) {
  const CasoRighe& caso = GetParam();
  EXPECT_EQ(disegnoDi({"uno", "due", "tre"}, caso.segni, caso.aspetto, caso.righe), caso.atteso);
}

// clang-format off
const CasoRighe righeContate[] = {
    {"CinqueRigheConLaVuota", {}, semplice, 5,
     "\n"
     "lunghezza : 3\n"
     "        +[0]--+---+   +[1]--+---+   +[2]--+---+\n"
     "testa ->| uno | o-+-->| due | o-+-->| tre | o-+--> null\n"
     "        +-----+---+   +-----+---+   +-----+---+\n"},
    {"QuattroRigheSenzaLaVuota", {}, semplice, 4,
     "lunghezza : 3\n"
     "        +[0]--+---+   +[1]--+---+   +[2]--+---+\n"
     "testa ->| uno | o-+-->| due | o-+-->| tre | o-+--> null\n"
     "        +-----+---+   +-----+---+   +-----+---+\n"},
    {"TreRigheInUnaRigaSola", {}, semplice, 3,
     "\n"
     "lunghezza 3 : testa -> uno -> due -> tre -> null\n"},
    {"UnaRiga", conPosizione(1), inverso, 1,
     "lunghezza 3 : testa -> uno -> \x1b[7mdue\x1b[27m -> tre -> null\n"},
    {"DueRigheConIlSegno", conPosizione(1), semplice, 2,
     "lunghezza 3 : testa -> uno -> due -> tre -> null\n"
     "                              ^^^\n"},
    {"UnaRigaSenzaPostoPerIlSegno", conPosizione(1), semplice, 1,
     "lunghezza 3 : testa -> uno -> due -> tre -> null\n"},
    {"NessunaRiga", {}, semplice, 0, ""},
    {"VentiColonneUnaRigaTagliata", {}, {20, 8, false}, 8,
     "\n"
     "lunghezza 3 : te...\n"},
    {"TrentaColonneUnNodoPerRiga", {}, {30, 24, false}, 24,
     "\n"
     "lunghezza : 3\n"
     "        +[0]--+---+\n"
     "testa ->| uno | o-+-->\n"
     "        +-----+---+\n"
     "        +[1]--+---+\n"
     "      ->| due | o-+-->\n"
     "        +-----+---+\n"
     "        +[2]--+---+\n"
     "      ->| tre | o-+--> null\n"
     "        +-----+---+\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Disegno, RigheContate, testing::ValuesIn(righeContate),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// What a drawing of a long list shows: the positions of its boxes and the
// count of the nodes left out.
struct Contati {
  std::vector<int> posizioni;
  int lasciati = 0;
  std::size_t righe = 0;
};

Contati conta(const std::string& testo) {
  Contati contati;
  const std::regex etichetta(R"(\[(\d+)\])");
  for (std::sregex_iterator i(testo.begin(), testo.end(), etichetta), fine; i != fine; ++i) {
    contati.posizioni.push_back(std::stoi((*i)[1]));
  }
  const std::regex salto(R"(\.\.\. (\d+) nod[io] \.\.\.)");
  for (std::sregex_iterator i(testo.begin(), testo.end(), salto), fine; i != fine; ++i) {
    contati.lasciati += std::stoi((*i)[1]);
  }
  contati.righe = static_cast<std::size_t>(std::count(testo.begin(), testo.end(), '\n'));
  return contati;
}

struct CasoLunga {
  const char* nome;
  int lunghezza;
  console::Aspetto aspetto;
  Segni segni;
  std::optional<int> righe;
};

std::ostream& operator<<(std::ostream& os, const CasoLunga& caso) { return os << caso.nome; }

class ListaLunga : public testing::TestWithParam<CasoLunga> {};

// Every node is drawn or counted once; the first and the last are drawn,
// and the touched one; the drawing keeps to its rows (with no last row, a
// third of the height).
TEST_P(ListaLunga, MostraGliEstremiEContaGliAltri) {
  const CasoLunga& caso = GetParam();
  const std::string testo =
      disegnoDi(paroleNumerate(caso.lunghezza), caso.segni, caso.aspetto, caso.righe);
  const Contati contati = conta(testo);
  ASSERT_FALSE(contati.posizioni.empty()) << testo;
  EXPECT_EQ(contati.posizioni.front(), 0) << testo;
  EXPECT_EQ(contati.posizioni.back(), caso.lunghezza - 1) << testo;
  EXPECT_EQ(static_cast<int>(contati.posizioni.size()) + contati.lasciati, caso.lunghezza) << testo;
  EXPECT_TRUE(std::is_sorted(contati.posizioni.begin(), contati.posizioni.end())) << testo;
  const int limite = caso.righe.value_or(caso.aspetto.righe / 3 + 1);
  EXPECT_LE(contati.righe, static_cast<std::size_t>(limite)) << testo;
  if (caso.segni.toccato) {
    EXPECT_NE(std::find(contati.posizioni.begin(), contati.posizioni.end(), *caso.segni.toccato),
              contati.posizioni.end())
        << testo;
    EXPECT_TRUE(std::regex_search(testo, std::regex(R"(\+-\^+-*\+)"))) << testo;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Disegno, ListaLunga,
    testing::Values(
        CasoLunga{"Mille", 1000, {80, 24, false}, {}, {}},
        CasoLunga{"MilleConIlNodoToccatoInMezzo", 1000, {80, 24, false}, conPosizione(500), {}},
        CasoLunga{"MilleConLUltimoToccato", 1000, {80, 24, false}, conPosizione(999), {}},
        CasoLunga{"MilleConIlPrimoToccato", 1000, {80, 24, false}, conPosizione(0), {}},
        CasoLunga{"MilleSuUnaConsoleAlta", 1000, {200, 60, false}, {}, 50},
        CasoLunga{"CentomilaTuttaLAltezza", 100000, {200, 60, false}, conPosizione(77777), 50},
        CasoLunga{"SessantaSuUnaConsoleStretta", 60, {40, 24, false}, {}, {}},
        CasoLunga{"MilleInQuattroRighe", 1000, {80, 24, false}, {}, 4}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// True when a row of the drawing holds '^' among blanks and the edges of
// boxes only: the mark.
bool conRigaDiSegni(const std::string& disegno) {
  std::istringstream righe(disegno);
  for (std::string riga; std::getline(righe, riga);) {
    if (riga.find('^') != std::string::npos &&
        riga.find_first_not_of(" ^+-") == std::string::npos) {
      return true;
    }
  }
  return false;
}

// Where reverse video cannot be shown, the mark is '^' in the row of the
// boxes' bottom edges, under the touched word, or in the one-line form a row
// of '^' under it: rows that no word can make, since a word stays inside
// its box or its line.
// A box reads only what it can show of a word: one of a megabyte is drawn
// as one of a hundred bytes is, cut with "...".
TEST(Disegno, UnaParolaLunghissimaComeUnaLunga) {
  const std::string lunghissima(std::size_t{1} << 20U, 'a');
  const std::string lunga(100, 'a');
  for (const console::Aspetto& aspetto : {semplice, inverso}) {
    EXPECT_EQ(disegnoDi({lunghissima, "b"}, conPosizione(0), aspetto),
              disegnoDi({lunga, "b"}, conPosizione(0), aspetto));
  }
  EXPECT_NE(disegnoDi({lunga}, {}, semplice).find("| aaaaaaaaaaaaa... |"), std::string::npos)
      << disegnoDi({lunga}, {}, semplice);
}

TEST(Disegno, NessunaParolaFingeIlSegno) {
  for (const std::optional<int> righe : {std::optional<int>(), std::optional<int>(2)}) {
    SCOPED_TRACE(righe.value_or(0));
    EXPECT_TRUE(conRigaDiSegni(disegnoDi({"a"}, conPosizione(0), semplice, righe)));
    EXPECT_FALSE(conRigaDiSegni(disegnoDi({"^^^^^^^^^^^"}, {}, semplice, righe)));
    EXPECT_FALSE(conRigaDiSegni(disegnoDi({"a"}, {}, semplice, righe)));
  }
}

// A list that fits is drawn whole.
TEST(Disegno, UnaListaCheStaSiDisegnaTutta) {
  const Contati contati = conta(disegnoDi(paroleNumerate(8), {}, {200, 60, false}));
  EXPECT_EQ(contati.posizioni, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(contati.lasciati, 0);
}

// At every width from 20 up, for lists short and long and any number of
// rows, no drawn line reaches the console's last column and the rows are
// never more than given.
TEST(Disegno, NessunaRigaPiuLargaDellaConsole) {
  const std::vector<std::string> parole{"uno", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", "a\xcc\x81",
                                        "abcdefghijklmnopqrstuvwxyz", "\xf0\x9f\x9a\x80"};
  for (const int lunghezza : {0, 1, 3, 50, 1000}) {
    std::vector<std::string> lista;
    lista.reserve(static_cast<std::size_t>(lunghezza));
    for (int i = 0; i < lunghezza; ++i) {
      lista.push_back(parole[static_cast<std::size_t>(i) % parole.size()]);
    }
    for (const int colonne : {20, 21, 23, 25, 30, 40, 79, 80, 200}) {
      for (const int righe : {0, 1, 2, 3, 4, 5, 8, 20, 60}) {
        for (const bool rovescio : {false, true}) {
          SCOPED_TRACE(testing::Message() << lunghezza << " nodi, " << colonne << "x" << righe
                                          << (rovescio ? " inverso" : ""));
          Segni segni;
          if (lunghezza > 0) {
            segni.toccato = lunghezza / 2;
          }
          const std::string testo = disegnoDi(lista, segni, {colonne, 60, rovescio}, righe);
          std::size_t contate = 0;
          std::size_t inizio = 0;
          for (std::size_t a = testo.find('\n'); a != std::string::npos;
               inizio = a + 1, a = testo.find('\n', inizio)) {
            std::string riga = testo.substr(inizio, a - inizio);
            riga = std::regex_replace(riga, std::regex("\x1b\\[2?7m"), "");
            EXPECT_LT(console::colonne(riga), static_cast<std::size_t>(colonne)) << riga;
            ++contate;
          }
          EXPECT_LE(contate, static_cast<std::size_t>(righe)) << testo;
        }
      }
    }
  }
}

}  // namespace
