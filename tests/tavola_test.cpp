// The drawing of step mode's frames on its own: exact pictures of what a
// step marks (the head, a link, a word, a node apart made, linked into the
// chain, released), for fixed consoles; and a long walk whose nodes keep
// their places from frame to frame.
#include "tavola.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "lista_di_parole.h"
#include "locale_utf8.h"
#include "parole_numerate.h"
#include "registrata.h"
#include "registratore.h"

namespace {

const testing::Environment* const localeUtf8 = testing::AddGlobalTestEnvironment(new LocaleUtf8);

// The drawing as text: reverse video as ESC [ 7 m ... ESC [ 27 m, each row
// without its blanks at the end.
std::string comeTesto(const Righe& righe) {
  std::string testo;
  for (const auto& riga : righe) {
    std::string fatta;
    for (const Pezzo& pezzo : riga) {
      fatta += pezzo.inverso ? "\x1b[7m" + pezzo.testo + "\x1b[27m" : pezzo.testo;
    }
    fatta.erase(fatta.find_last_not_of(' ') + 1);
    testo += fatta + '\n';
  }
  return testo;
}

// One frame of an operation on a chain of these words, at places 0 on.
struct UnFotogramma {
  UnFotogramma(std::vector<std::string> lette, SegniDelPasso segnate, std::int32_t testa = 0,
               std::optional<std::int32_t> inCatena = std::nullopt)
      : parole(std::move(lette)), segni(std::move(segnate)), primo(testa), nodi(inCatena) {}

  std::vector<std::string> parole;
  SegniDelPasso segni;
  std::int32_t primo;
  std::optional<std::int32_t> nodi;  // none: every word's
};

std::string disegnato(const UnFotogramma& caso, const console::Aspetto& aspetto,
                      std::size_t righe = 20) {
  Fotogramma fotogramma;
  fotogramma.chiamate = {"prova"};
  fotogramma.primo = caso.primo;
  fotogramma.nodi = caso.nodi.value_or(static_cast<std::int32_t>(caso.parole.size()));
  fotogramma.segni = caso.segni;
  std::vector<ParolaDelPosto> parole;
  for (std::size_t i = 0; i < caso.parole.size(); ++i) {
    parole.push_back({.posto = static_cast<std::int32_t>(i), .da = 0, .parola = caso.parole[i]});
  }
  std::int32_t ultimo = static_cast<std::int32_t>(caso.parole.size()) - 1;
  std::int32_t primo = 0;
  if (caso.segni.aParte && caso.segni.aParte->posto) {
    primo = std::min(primo, *caso.segni.aParte->posto);
    ultimo = std::max(ultimo, *caso.segni.aParte->posto);
  }
  const Fotogrammi operazione{
      .fotogrammi = {fotogramma}, .parole = parole, .primoPosto = primo, .ultimoPosto = ultimo};
  Tavola tavola(operazione, aspetto);
  tavola.impagina(static_cast<std::size_t>(aspetto.colonne - 1), righe);
  return comeTesto(tavola.righe(0));
}

SegniDelPasso conTesta() {
  SegniDelPasso segni;
  segni.testaCambiata = true;
  return segni;
}

SegniDelPasso conCollegamento(std::int32_t posto) {
  SegniDelPasso segni;
  segni.collegamentoCambiato = posto;
  return segni;
}

SegniDelPasso conToccato(std::int32_t posto, std::string nome) {
  SegniDelPasso segni;
  segni.toccato = posto;
  segni.nomi.emplace_back(posto, std::move(nome));
  return segni;
}

SegniDelPasso conAParte(NodoAParte nodo) {
  SegniDelPasso segni;
  segni.aParte = std::move(nodo);
  return segni;
}

const console::Aspetto semplice{80, 24, false};
const console::Aspetto inverso{80, 24, true};

struct CasoTavola {
  const char* nome;
  UnFotogramma fotogramma;
  console::Aspetto aspetto;
  std::string atteso;
};

std::ostream& operator<<(std::ostream& os, const CasoTavola& caso) { return os << caso.nome; }

class Disegnata : public testing::TestWithParam<CasoTavola> {};

TEST_P(Disegnata, EsattaPerUnaConsoleData) {
  const CasoTavola& caso = GetParam();
  EXPECT_EQ(disegnato(caso.fotogramma, caso.aspetto), caso.atteso);
}

// clang-format off
const CasoTavola tavole[] = {
    {"TestaCambiataInversa", {{"uno"}, conTesta()}, inverso,
     "        +[0]--+---+\n"
     "\x1b[7mtesta ->\x1b[27m| uno | o-+--> null\n"
     "        +-----+---+\n"
     "\n"},
    {"TestaCambiataSottolineata", {{"uno"}, conTesta()}, semplice,
     "        +[0]--+---+\n"
     "testa ->| uno | o-+--> null\n"
     "^^^^^^^^+-----+---+\n"
     "\n"},
    {"CollegamentoCambiatoInverso", {{"uno", "due"}, conCollegamento(0)}, inverso,
     "        +[0]--+---+   +[1]--+---+\n"
     "testa ->| uno | \x1b[7mo-+\x1b[27m-->| due | o-+--> null\n"
     "        +-----+---+   +-----+---+\n"
     "\n"},
    // A link set to null: the mark is in the box's edge, under its link.
    {"CollegamentoCambiatoSottolineato", {{"uno", "due"}, conCollegamento(1)}, semplice,
     "        +[0]--+---+   +[1]--+---+\n"
     "testa ->| uno | o-+-->| due | o-+--> null\n"
     "        +-----+---+   +-----+^^^+\n"
     "\n"},
    // The word's mark is in the box's edge: the pointer's name keeps its row.
    {"ParolaToccataSottoIlNome", {{"uno", "due"}, conToccato(1, "trovato")}, semplice,
     "        +[0]--+---+   +[1]--+---+\n"
     "testa ->| uno | o-+-->| due | o-+--> null\n"
     "        +-----+---+   +-^^^-+---+\n"
     "                      trovato\n"},
    // A node apart made before the head, under its place; the head's arrow
    // passes over the place it will take.
    {"NodoNuovoAlSuoPosto",
     {{"uno"}, conAParte({.posto = -1, .parola = "zero", .nome = "nuovo", .nuovo = true})},
     semplice,
     "                       +[0]--+---+\n"
     "testa ---------------->| uno | o-+--> null\n"
     "                       +-----+---+\n"
     "\n"
     "        +------+---+\n"
     "nuovo ->| zero | o-+--> null\n"
     "        +-^^^^-+---+\n"},
    // Its next set to the head: an arrow up into the node it points to.
    {"NextDelNodoAParteNellaCatena",
     {{"uno"},
      conAParte({.posto = -1, .parola = "zero", .nome = "nuovo", .seguito = 0,
                 .seguitoCambiato = true})},
     inverso,
     "                       +[0]--+---+\n"
     "testa ---------------->| uno | o-+--> null\n"
     "                       +-----+---+\n"
     "                         ^\n"
     "        +------+---+     |\n"
     "nuovo ->| zero | \x1b[7mo-+\x1b[27m-----+\n"
     "        +------+---+\n"},
    // Where its place is not known, at the start, its next named.
    {"NodoAParteSenzaPosto",
     {{"uno"}, conAParte({.parola = "zero", .nome = "nuovo", .seguito = 0})},
     semplice,
     "        +[0]--+---+\n"
     "testa ->| uno | o-+--> null\n"
     "        +-----+---+\n"
     "\n"
     "        +------+---+\n"
     "nuovo ->| zero | o-+--> [0]\n"
     "        +------+---+\n"},
    // Released: no word, no link, and the pointer still at it; the step
    // that releases it marks it.
    {"NodoRilasciato",
     {{"uno", "due"},
      conAParte({.posto = 1, .nome = "tolto", .rilasciato = true, .appenaRilasciato = true}),
      0, 1},
     semplice,
     "        +[0]--+---+\n"
     "testa ->| uno | o-+--> null\n"
     "        +-----+---+\n"
     "\n"
     "                      +~~~~~~~~~~~~+~~~+\n"
     "              tolto ->| rilasciato | ? |\n"
     "                      +~^^^^^^^^^^~+~~~+\n"},
    {"CatenaVuota", {{"uno"}, conTesta(), 0, 0}, semplice,
     "\n"
     "testa --> null\n"
     "^^^^^^^^^\n"
     "\n"},
    // On forty columns the boxes go on in a second row.
    {"DueRigheDiScatole", {{"uno", "due", "tre"}, {}}, {40, 24, false},
     "        +[0]--+---+   +[1]--+---+\n"
     "testa ->| uno | o-+-->| due | o-+-->\n"
     "        +-----+---+   +-----+---+\n"
     "\n"
     "        +[2]--+---+\n"
     "      ->| tre | o-+--> null\n"
     "        +-----+---+\n"
     "\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Tavola, Disegnata, testing::ValuesIn(tavole),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Where not even a box fits, the chain on one line.
TEST(Tavola, DoveNonStaUnaScatolaInUnaRiga) {
  EXPECT_EQ(disegnato({{"uno", "due"}, {}}, {14, 24, false}), "testa -> u...\n");
  EXPECT_EQ(disegnato({{"uno", "due"}, {}}, semplice, 3), "testa -> uno -> due -> null\n");
}

// The boxes of an operation's frames, as the drawing places them: for
// each frame, each position label "[k]" shown, and the row and column of
// its box.
using Posti = std::map<std::string, std::pair<std::size_t, std::size_t>>;

Posti postiDi(const std::string& testo) {
  Posti posti;
  const std::regex etichetta(R"(\+\[(\d+)\])");
  std::size_t riga = 0;
  std::size_t inizio = 0;
  while (inizio < testo.size()) {
    const std::size_t fine = testo.find('\n', inizio);
    const std::string linea = testo.substr(inizio, fine - inizio);
    for (std::sregex_iterator i(linea.begin(), linea.end(), etichetta), f; i != f; ++i) {
      posti[(*i)[1]] = {riga, static_cast<std::size_t>(i->position(0))};
    }
    ++riga;
    inizio = fine == std::string::npos ? testo.size() : fine + 1;
  }
  return posti;
}

// The drawings of an operation's frames on a list of n words, at a size.
std::vector<std::string> disegniDi(std::int32_t nodi,
                                   const std::function<void(ListaDiParole&)>& operazione,
                                   const console::Aspetto& aspetto, std::size_t righe) {
  return dallaRegistrazione<std::string>(
      paroleNumerate(nodi), operazione, [&](const Fotogrammi& fatti) {
        std::vector<std::string> disegni;
        Tavola tavola(fatti, aspetto);
        tavola.impagina(static_cast<std::size_t>(aspetto.colonne - 1), righe);
        for (std::size_t i = 0; i < fatti.fotogrammi.size(); ++i) {
          disegni.push_back(comeTesto(tavola.righe(i)));
        }
        return disegni;
      });
}

struct CasoFermo {
  const char* nome;
  std::function<void(ListaDiParole&)> operazione;
  console::Aspetto aspetto;
  std::size_t righe;
};

std::ostream& operator<<(std::ostream& os, const CasoFermo& caso) { return os << caso.nome; }

class Ferma : public testing::TestWithParam<CasoFermo> {};

// A walk on 25 nodes: a node shown in two frames one after the other stays
// at the same row and column, but where the view moves, and then it moves
// by a whole page: no node of the page before is on the new one.
TEST_P(Ferma, UnNodoRestaAlSuoPosto) {
  const CasoFermo& caso = GetParam();
  const std::vector<std::string> disegni = disegniDi(25, caso.operazione, caso.aspetto, caso.righe);
  ASSERT_GT(disegni.size(), 5U);
  int pagine = 0;
  for (std::size_t i = 1; i < disegni.size(); ++i) {
    const Posti prima = postiDi(disegni[i - 1]);
    const Posti ora = postiDi(disegni[i]);
    std::size_t fermi = 0;
    std::size_t mossi = 0;
    for (const auto& [nodo, posto] : ora) {
      // The same node: its position and its word stay in a walk.
      const auto prima_ = prima.find(nodo);
      if (prima_ != prima.end()) {
        ++(prima_->second == posto ? fermi : mossi);
      }
    }
    EXPECT_EQ(mossi, 0U) << "passo " << i + 1 << ":\n" << disegni[i - 1] << disegni[i];
    if (fermi == 0) {
      ++pagine;
    }
  }
  EXPECT_GE(pagine, 1) << "25 nodi stanno in una pagina sola: il caso non prova nulla";
}

INSTANTIATE_TEST_SUITE_P(
    Tavola, Ferma,
    testing::Values(
        CasoFermo{"RicercaSu80x24", [](ListaDiParole& l) { l.elementAt(20); }, {80, 24, false}, 7},
        CasoFermo{
            "RicercaSu100x40", [](ListaDiParole& l) { l.elementAt(24); }, {100, 40, false}, 8},
        CasoFermo{
            "CodaSu80x24", [](ListaDiParole& l) { l.push_Coda("nuova"); }, {80, 24, false}, 7},
        CasoFermo{
            "RimozioneInCodaSu60x20", [](ListaDiParole& l) { l.pop_Coda(); }, {60, 20, false}, 7},
        CasoFermo{"VisualizzaSu80x24",
                  [](ListaDiParole& l) { l.visualizzaLista(); },
                  {80, 24, false},
                  4}),
    [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
