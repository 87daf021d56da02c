// The layout of step mode's frames at the sizes of a classroom's terminals,
// for every operation on lists of 0, 1, 5 and 25 nodes, without a
// terminal: the whole function wherever it fits, else its window still as
// long as it shows the marked line and no row blank under it; no line of
// code cut that the width holds, the variables whole, no row past the
// width, the parts of a frame in the same rows and no node moving all
// through an operation.
#include "impaginazione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "colonne.h"
#include "lista_di_parole.h"
#include "locale_utf8.h"
#include "parole_numerate.h"
#include "registrata.h"
#include "registratore.h"

namespace {

const testing::Environment* const localeUtf8 = testing::AddGlobalTestEnvironment(new LocaleUtf8);

// A frame as laid out: its rows, and what it had to show.
struct Impaginato {
  std::vector<std::string> righe;
  const Funzione* funzione = nullptr;
  std::vector<std::string> variabili;  // each as its row writes it
};

// A row as text, without the blanks of a line in reverse video at its end.
std::string testoDi(const RigaDelDisegno& riga) {
  std::string testo;
  for (const Pezzo& pezzo : riga) {
    testo += pezzo.testo;
  }
  testo.erase(testo.find_last_not_of(' ') + 1);
  return testo;
}

// The frames of an operation on a list of these words, laid out for a
// console of colonne by righe, as a terminal shows them (the last row
// names the keys).
std::vector<Impaginato> impaginati(const std::vector<std::string>& parole,
                                   const std::function<void(ListaDiParole&)>& operazione,
                                   int colonne, int righe) {
  const console::Aspetto aspetto{colonne, righe, true, true};
  return dallaRegistrazione<Impaginato>(parole, operazione, [&](const Fotogrammi& registrati) {
    std::vector<Impaginato> fatti;
    const Impaginazione impaginazione(registrati, aspetto, righe - 1);
    for (std::size_t i = 0; i < registrati.fotogrammi.size(); ++i) {
      const Fotogramma& f = registrati.fotogrammi[i];
      Impaginato fatto;
      for (const RigaDelDisegno& riga : impaginazione.righe(i)) {
        fatto.righe.push_back(testoDi(riga));
      }
      fatto.funzione = f.posto ? f.posto->funzione : nullptr;
      for (const Variabile& v : f.variabili) {
        fatto.variabili.push_back(v.nome + (v.puntatore ? " -> " : " : ") +
                                  (v.parola ? '"' + v.valore + '"' : v.valore));
      }
      fatti.push_back(std::move(fatto));
    }
    return fatti;
  });
}

struct Misura {
  int colonne;
  int righe;
  // The most nodes on which every function is shown whole (the fewest
  // lines of a function shown on more), and those fewest lines.
  int intereFinoA;
  std::size_t codice;
};

const Misura misure[] = {{60, 20, -1, 3},  {80, 24, -1, 5},  {80, 40, 25, 0},
                         {100, 30, 5, 10}, {100, 40, 25, 0}, {120, 50, 25, 0}};

struct CasoOperazione {
  const char* nome;
  std::function<void(ListaDiParole&, int nodi)> operazione;
  int almenoNodi = 0;  // the screen asks for a position only on a list with nodes
};

std::ostream& operator<<(std::ostream& os, const Misura& misura) {
  return os << misura.colonne << "x" << misura.righe;
}
std::ostream& operator<<(std::ostream& os, const CasoOperazione& caso) { return os << caso.nome; }

int posizioneSu(int nodi) { return nodi * 3 / 4; }

const CasoOperazione operazioni[] = {
    {"InserimentoInTesta", [](ListaDiParole& l, int) { l.push_Testa("nuova"); }},
    {"InserimentoInCoda", [](ListaDiParole& l, int) { l.push_Coda("nuova"); }},
    {"RimozioneInTesta", [](ListaDiParole& l, int) { l.pop_Testa(); }},
    {"RimozioneInCoda", [](ListaDiParole& l, int) { l.pop_Coda(); }},
    {"Ricerca", [](ListaDiParole& l, int n) { l.elementAt(posizioneSu(n)); }, 1},
    {"Modifica", [](ListaDiParole& l, int n) { l.modificaAt(posizioneSu(n), "nuova"); }, 1},
    {"Visualizza", [](ListaDiParole& l, int) { l.visualizzaLista(); }},
};

const int nodiProvati[] = {0, 1, 5, 25};

using Caso = std::tuple<CasoOperazione, int, Misura>;

class Impaginata : public testing::TestWithParam<Caso> {};

const std::regex rigaDelListato(R"(^(>> |   ) *(\d+)  (.*)$)");
// A box in a drawing's row, and what is before it: "testa ->| p0 | o-+",
// "-->| p1 |", "nuovo ->| nuova |".
const std::regex scatola(R"((\w+ ->|-->|  ->)\| (\S+) +\|)");

// Where each node's box is in a frame: its word, whether it is the node
// held apart, its row and column.
using Posizioni = std::map<std::pair<std::string, bool>, std::pair<std::size_t, std::size_t>>;

Posizioni posizioniDelle(const std::vector<std::string>& righe, std::size_t daRiga) {
  Posizioni posizioni;
  for (std::size_t r = daRiga; r < righe.size(); ++r) {
    for (auto it = std::sregex_iterator(righe[r].begin(), righe[r].end(), scatola);
         it != std::sregex_iterator(); ++it) {
      const std::string prima = (*it)[1];
      const bool aParte = prima != "-->" && prima != "  ->" && !prima.starts_with("testa");
      const auto colonna = static_cast<std::size_t>(it->position(0)) + prima.size();
      posizioni[{(*it)[2], aParte}] = {r, colonna};
    }
  }
  return posizioni;
}

// The page a frame shows: the nodes before it, as its first row counts them.
std::string paginaDi(const std::vector<std::string>& righe) {
  for (const std::string& riga : righe) {
    if (riga.starts_with("testa ->")) {
      return riga.substr(0, riga.find('|'));
    }
  }
  return {};
}

TEST_P(Impaginata, IntereFermeSenzaTagli) {
  const CasoOperazione& caso = std::get<0>(GetParam());
  const int nodi = std::get<1>(GetParam());
  const Misura& misura = std::get<2>(GetParam());
  if (nodi < caso.almenoNodi) {
    GTEST_SKIP() << "lo schermo non lo chiede";
  }
  const auto fatti = impaginati(
      paroleNumerate(nodi), [&](ListaDiParole& l) { caso.operazione(l, nodi); }, misura.colonne,
      misura.righe);
  ASSERT_FALSE(fatti.empty());
  const auto utili = static_cast<std::size_t>(misura.colonne - 1);
  std::optional<std::size_t> primaDelCodice;
  std::optional<std::size_t> rigaDellaTesta;
  std::map<std::string, Posizioni> dovePerPagina;
  const Impaginato* prima = nullptr;
  std::vector<unsigned long> lineePrima;
  for (std::size_t i = 0; i < fatti.size(); ++i) {
    SCOPED_TRACE("passo " + std::to_string(i + 1));
    const Impaginato& fatto = fatti[i];
    std::string tutto;
    for (const std::string& riga : fatto.righe) {
      tutto += riga + "\n";
    }
    ASSERT_LE(fatto.righe.size(), static_cast<std::size_t>(misura.righe - 1)) << tutto;
    std::vector<unsigned long> linee;
    std::optional<unsigned long> segnata;
    std::size_t ultimaDelCodice = 0;
    for (std::size_t r = 0; r < fatto.righe.size(); ++r) {
      const std::string& riga = fatto.righe[r];
      EXPECT_LE(console::colonne(riga), utili) << riga;
      std::smatch parti;
      if (std::regex_match(riga, parti, rigaDelListato) && fatto.funzione != nullptr) {
        primaDelCodice = primaDelCodice.value_or(r);
        if (linee.empty()) {
          EXPECT_EQ(r, *primaDelCodice) << "il codice comincia su un'altra riga\n" << tutto;
        }
        // The line is whole, or the console is narrower than it.
        const auto numero = std::stoul(parti[2]);
        linee.push_back(numero);
        ultimaDelCodice = r;
        if (parti[1] == ">> ") {
          segnata = numero;
        }
        const auto intera =
            std::find_if(fatto.funzione->righe.begin(), fatto.funzione->righe.end(),
                         [&](const RigaDiCodice& linea) { return linea.numero == numero; });
        ASSERT_NE(intera, fatto.funzione->righe.end()) << riga;
        const std::string mostrata = parti[3];
        if (mostrata != intera->testo) {
          EXPECT_TRUE(mostrata.ends_with("...")) << riga;
          EXPECT_GT(console::colonne(riga) - mostrata.size() + intera->testo.size(), utili)
              << "tagliata, ma ci stava: " << intera->testo;
        }
      }
      if (riga.starts_with("testa ")) {
        rigaDellaTesta = rigaDellaTesta.value_or(r);
        EXPECT_EQ(r, *rigaDellaTesta) << "il disegno comincia su un'altra riga\n" << tutto;
      }
    }
    if (fatto.funzione != nullptr) {
      const auto& tutte = fatto.funzione->righe;
      const bool intera = linee.size() == tutte.size();
      if (nodi <= misura.intereFinoA) {
        EXPECT_TRUE(intera) << "la funzione non è intera\n" << tutto;
      } else {
        EXPECT_GE(linee.size(), std::min(tutte.size(), misura.codice)) << tutto;
      }
      // Where the function is cut: its signature kept, no row left blank
      // under the code while lines are hidden, and the window moved only
      // for a marked line it did not show.
      if (!intera && linee.size() > 1) {
        EXPECT_EQ(linee.front(), tutte.front().numero) << tutto;
        if (linee.back() != tutte.back().numero && ultimaDelCodice + 1 < fatto.righe.size()) {
          EXPECT_FALSE(fatto.righe[ultimaDelCodice + 1].empty())
              << "una riga vuota mentre il codice è tagliato\n"
              << tutto;
        }
      }
      if (prima != nullptr && prima->funzione == fatto.funzione && linee.size() > 1 &&
          lineePrima.size() > 1 && linee[1] != lineePrima[1] && segnata &&
          linee.size() >= lineePrima.size()) {
        EXPECT_EQ(std::find(lineePrima.begin(), lineePrima.end(), *segnata), lineePrima.end())
            << "il codice si è mosso, ma la riga segnata c'era già\n"
            << tutto;
      }
      prima = &fatto;
      lineePrima = linee;
    }
    // No node moves: each box where it was when its page was shown before;
    // the node held apart where it was in every frame.
    if (rigaDellaTesta) {
      for (const auto& [nodo, posizione] : posizioniDelle(fatto.righe, *rigaDellaTesta - 1)) {
        auto& dove = dovePerPagina[nodo.second ? "a parte" : paginaDi(fatto.righe)];
        const auto [gia, nuovo] = dove.emplace(nodo, posizione);
        EXPECT_EQ(gia->second, posizione) << nodo.first << " si è mosso\n" << tutto;
      }
    }
    for (const std::string& variabile : fatto.variabili) {
      EXPECT_NE(tutto.find(variabile), std::string::npos) << variabile << "\n" << tutto;
    }
  }
}

std::string nomeDi(const testing::TestParamInfo<Caso>& info) {
  const auto& [caso, nodi, misura] = info.param;
  return std::string(caso.nome) + "_" + std::to_string(nodi) + "_nodi_" +
         std::to_string(misura.colonne) + "x" + std::to_string(misura.righe);
}

INSTANTIATE_TEST_SUITE_P(Impaginazione, Impaginata,
                         testing::Combine(testing::ValuesIn(operazioni),
                                          testing::ValuesIn(nodiProvati),
                                          testing::ValuesIn(misure)),
                         nomeDi);

// Where no frame fits, one line says so, broken to fit.
TEST(Impaginazione, DoveNonStaLoDice) {
  const auto fatti = impaginati(
      paroleNumerate(5), [](ListaDiParole& l) { l.pop_Testa(); }, 20, 7);
  ASSERT_FALSE(fatti.empty());
  std::string tutto;
  for (const std::string& riga : fatti.front().righe) {
    tutto += riga + " ";
  }
  EXPECT_EQ(tutto, "Finestra troppo piccola: servono almeno 24 colonne e 7 righe ");
}

}  // namespace
