// The drawing of the list on its own: exact pictures for fixed consoles,
// and the bounds a long list keeps to.
#include "disegno.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "console.h"
#include "locale_utf8.h"

namespace {

const testing::Environment* const localeUtf8 = testing::AddGlobalTestEnvironment(new LocaleUtf8);

// The drawing as text: reverse video as ESC [ 7 m ... ESC [ 27 m.
std::string comeTesto(const std::vector<RigaDelDisegno>& righe) {
  std::string testo;
  for (const auto& riga : righe) {
    for (const Pezzo& pezzo : riga) {
      testo += pezzo.inverso ? "\x1b[7m" + pezzo.testo + "\x1b[27m" : pezzo.testo;
    }
    testo += '\n';
  }
  return testo;
}

std::string disegnoDi(const std::vector<std::string>& parole, const Tocco& tocco,
                      console::Aspetto aspetto) {
  return comeTesto(disegno(
      static_cast<std::int32_t>(parole.size()),
      [&parole](std::int32_t i) { return parole.at(static_cast<std::size_t>(i)); }, tocco,
      aspetto));
}

// Built step by step: GCC 12 warns, wrongly, that a designated initializer
// leaves the other optional uninitialized.
Tocco conPosizione(std::int32_t posizione) {
  Tocco tocco;
  tocco.posizione = posizione;
  return tocco;
}

Tocco conTolto(std::string parola) {
  Tocco tocco;
  tocco.tolto = std::move(parola);
  return tocco;
}

const console::Aspetto semplice{80, 24, false};
const console::Aspetto inverso{80, 24, true};

struct CasoDisegno {
  const char* nome;
  std::vector<std::string> parole;
  Tocco tocco;
  console::Aspetto aspetto;
  std::string atteso;
};

std::ostream& operator<<(std::ostream& os, const CasoDisegno& caso) { return os << caso.nome; }

class Disegno : public testing::TestWithParam<CasoDisegno> {};

TEST_P(Disegno, EsattoPerUnaConsoleData) {
  const CasoDisegno& caso = GetParam();
  EXPECT_EQ(disegnoDi(caso.parole, caso.tocco, caso.aspetto), caso.atteso);
}

// clang-format off
const CasoDisegno disegni[] = {
    {"ListaVuota", {}, {}, semplice,
     "lunghezza : 0\n"
     "testa --> null\n"},
    {"TreNodiSenzaSegni", {"uno", "due", "tre"}, {}, semplice,
     "lunghezza : 3\n"
     "        +[0]--+---+   +[1]--+---+   +[2]--+---+\n"
     "testa ->| uno | o-+-->| due | o-+-->| tre | o-+--> null\n"
     "        +-----+---+   +-----+---+   +-----+---+\n"},
    {"NodoToccatoInversoDoveSiPuo", {"uno", "due", "tre"}, conPosizione(2), inverso,
     "lunghezza : 3\n"
     "        +[0]--+---+   +[1]--+---+   +[2]--+---+\n"
     "testa ->| uno | o-+-->| due | o-+-->| \x1b[7mtre\x1b[27m | o-+--> null\n"
     "        +-----+---+   +-----+---+   +-----+---+\n"},
    {"NodoToccatoTraAsterischiAltrove", {"uno", "due", "tre"}, conPosizione(2), semplice,
     "lunghezza : 3\n"
     "        +[0]--+---+   +[1]--+---+   +[2]----+---+\n"
     "testa ->| uno | o-+-->| due | o-+-->| *tre* | o-+--> null\n"
     "        +-----+---+   +-----+---+   +-------+---+\n"},
    {"ParolaTolta", {"due"}, conTolto("uno"), inverso,
     "lunghezza : 1\n"
     "        +[0]--+---+\n"
     "testa ->| due | o-+--> null\n"
     "        +-----+---+\n"
     "nodo eliminato : \x1b[7muno\x1b[27m\n"},
    {"UltimaParolaTolta", {}, conTolto("uno"), semplice,
     "lunghezza : 0\n"
     "testa --> null\n"
     "nodo eliminato : *uno*\n"},
    {"RigheAcapoSuQuarantaColonne", {"uno", "due", "tre"}, {}, {40, 24, false},
     "lunghezza : 3\n"
     "        +[0]--+---+   +[1]--+---+\n"
     "testa ->| uno | o-+-->| due | o-+-->\n"
     "        +-----+---+   +-----+---+\n"
     "        +[2]--+---+\n"
     "      ->| tre | o-+--> null\n"
     "        +-----+---+\n"},
    {"ParolaLungaTagliata", {"abcdefghijklmnopqrstuvwxyz"}, {}, semplice,
     "lunghezza : 1\n"
     "        +[0]---------------+---+\n"
     "testa ->| abcdefghijklm... | o-+--> null\n"
     "        +------------------+---+\n"},
    {"ParoleConControlliELarghe", {"a\x1b[2Jb", "\xe6\x97\xa5\xe6\x9c\xac", "x"}, {}, semplice,
     "lunghezza : 3\n"
     "        +[0]------+---+   +[1]---+---+   +[2]+---+\n"
     "testa ->| a^[[2Jb | o-+-->| \xe6\x97\xa5\xe6\x9c\xac | o-+-->| x | o-+--> null\n"
     "        +---------+---+   +------+---+   +---+---+\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Disegno, Disegno, testing::ValuesIn(disegni),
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

std::vector<std::string> paroleNumerate(int quante) {
  std::vector<std::string> parole;
  parole.reserve(static_cast<std::size_t>(quante));
  for (int i = 0; i < quante; ++i) {
    parole.push_back("p" + std::to_string(i));
  }
  return parole;
}

struct CasoLunga {
  const char* nome;
  int lunghezza;
  console::Aspetto aspetto;
  Tocco tocco;
};

std::ostream& operator<<(std::ostream& os, const CasoLunga& caso) { return os << caso.nome; }

class ListaLunga : public testing::TestWithParam<CasoLunga> {};

// Every node is drawn or counted once; the first and the last are drawn,
// and the touched one; the drawing keeps to a third of the height.
TEST_P(ListaLunga, MostraGliEstremiEContaGliAltri) {
  const CasoLunga& caso = GetParam();
  const std::string testo = disegnoDi(paroleNumerate(caso.lunghezza), caso.tocco, caso.aspetto);
  const Contati contati = conta(testo);
  ASSERT_FALSE(contati.posizioni.empty()) << testo;
  EXPECT_EQ(contati.posizioni.front(), 0) << testo;
  EXPECT_EQ(contati.posizioni.back(), caso.lunghezza - 1) << testo;
  EXPECT_EQ(static_cast<int>(contati.posizioni.size()) + contati.lasciati, caso.lunghezza) << testo;
  EXPECT_TRUE(std::is_sorted(contati.posizioni.begin(), contati.posizioni.end())) << testo;
  EXPECT_LE(contati.righe, static_cast<std::size_t>(std::max(caso.aspetto.righe / 3, 4))) << testo;
  if (caso.tocco.posizione) {
    EXPECT_NE(testo.find("*p" + std::to_string(*caso.tocco.posizione) + "*"), std::string::npos)
        << testo;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Disegno, ListaLunga,
    testing::Values(CasoLunga{"Mille", 1000, {80, 24, false}, {}},
                    CasoLunga{
                        "MilleConIlNodoToccatoInMezzo", 1000, {80, 24, false}, conPosizione(500)},
                    CasoLunga{"MilleSuUnaConsoleAlta", 1000, {200, 60, false}, {}},
                    CasoLunga{"SessantaSuUnaConsoleStretta", 60, {40, 24, false}, {}},
                    CasoLunga{"MilleSuUnaConsoleBassa", 1000, {80, 6, false}, {}}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A list that fits is drawn whole.
TEST(Disegno, UnaListaCheStaSiDisegnaTutta) {
  const Contati contati = conta(disegnoDi(paroleNumerate(8), {}, {200, 60, false}));
  EXPECT_EQ(contati.posizioni, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(contati.lasciati, 0);
}

}  // namespace
