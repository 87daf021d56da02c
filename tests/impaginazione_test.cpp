// The layout of step mode's frames at the sizes of a classroom's terminals,
// without a terminal: the whole function wherever it fits, no line of code
// cut that the width holds, the variables whole, no row past the width,
// and the parts of a frame in the same rows all through an operation.
#include "impaginazione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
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
  std::size_t codice;  // the least lines of a function shown there; 0: all of them
};

const Misura misure[] = {{60, 20, 3}, {80, 24, 5}, {80, 40, 0}, {100, 40, 0}, {120, 50, 0}};

struct CasoOperazione {
  const char* nome;
  std::vector<std::string> parole;
  std::function<void(ListaDiParole&)> operazione;
};

const std::vector<std::string> cinque{"uno", "due", "tre", "quattro", "cinque"};

const CasoOperazione operazioni[] = {
    {"InserimentoInTesta", cinque, [](ListaDiParole& l) { l.push_Testa("zero"); }},
    {"InserimentoInCoda", cinque, [](ListaDiParole& l) { l.push_Coda("sei"); }},
    {"RimozioneInTesta", cinque, [](ListaDiParole& l) { l.pop_Testa(); }},
    {"RimozioneInCoda", cinque, [](ListaDiParole& l) { l.pop_Coda(); }},
    {"Ricerca", cinque, [](ListaDiParole& l) { l.elementAt(3); }},
    {"Modifica", cinque, [](ListaDiParole& l) { l.modificaAt(2, "tre!"); }},
    {"Visualizza", cinque, [](ListaDiParole& l) { l.visualizzaLista(); }},
    {"RimozioneInCodaDi25", paroleNumerate(25), [](ListaDiParole& l) { l.pop_Coda(); }},
    {"RicercaDi25", paroleNumerate(25), [](ListaDiParole& l) { l.elementAt(20); }},
};

using Caso = std::tuple<CasoOperazione, Misura>;

class Impaginata : public testing::TestWithParam<Caso> {};

const std::regex rigaDelListato(R"(^(>> |   ) *(\d+)  (.*)$)");

TEST_P(Impaginata, IntereSenzaTagliNelleStesseRighe) {
  const auto& [caso, misura] = GetParam();
  const auto fatti = impaginati(caso.parole, caso.operazione, misura.colonne, misura.righe);
  ASSERT_FALSE(fatti.empty());
  const auto utili = static_cast<std::size_t>(misura.colonne - 1);
  std::optional<std::size_t> primaDelCodice;
  std::optional<std::size_t> rigaDellaTesta;
  for (std::size_t i = 0; i < fatti.size(); ++i) {
    SCOPED_TRACE("passo " + std::to_string(i + 1));
    const Impaginato& fatto = fatti[i];
    std::string tutto;
    for (const std::string& riga : fatto.righe) {
      tutto += riga + "\n";
    }
    ASSERT_LE(fatto.righe.size(), static_cast<std::size_t>(misura.righe - 1)) << tutto;
    std::size_t codice = 0;
    for (std::size_t r = 0; r < fatto.righe.size(); ++r) {
      const std::string& riga = fatto.righe[r];
      EXPECT_LE(console::colonne(riga), utili) << riga;
      std::smatch parti;
      if (std::regex_match(riga, parti, rigaDelListato) && fatto.funzione != nullptr) {
        primaDelCodice = primaDelCodice.value_or(r);
        if (codice++ == 0) {
          EXPECT_EQ(r, *primaDelCodice) << "il codice comincia su un'altra riga\n" << tutto;
        }
        // The line is whole, or the console is narrower than it.
        const auto numero = std::stoul(parti[2]);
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
      const std::size_t righeDellaFunzione = fatto.funzione->righe.size();
      if (misura.codice == 0) {
        EXPECT_EQ(codice, righeDellaFunzione) << "la funzione non è intera\n" << tutto;
      } else {
        EXPECT_GE(codice, std::min(righeDellaFunzione, misura.codice)) << tutto;
      }
    }
    for (const std::string& variabile : fatto.variabili) {
      EXPECT_NE(tutto.find(variabile), std::string::npos) << variabile << "\n" << tutto;
    }
  }
}

std::string nomeDi(const testing::TestParamInfo<Caso>& info) {
  const CasoOperazione& caso = std::get<0>(info.param);
  const Misura& misura = std::get<1>(info.param);
  return std::string(caso.nome) + "_" + std::to_string(misura.colonne) + "x" +
         std::to_string(misura.righe);
}

INSTANTIATE_TEST_SUITE_P(Impaginazione, Impaginata,
                         testing::Combine(testing::ValuesIn(operazioni), testing::ValuesIn(misure)),
                         nomeDi);

// Where no frame fits, one line says so, broken to fit.
TEST(Impaginazione, DoveNonStaLoDice) {
  const auto fatti = impaginati(
      cinque, [](ListaDiParole& l) { l.pop_Testa(); }, 20, 7);
  ASSERT_FALSE(fatti.empty());
  std::string tutto;
  for (const std::string& riga : fatti.front().righe) {
    tutto += riga + " ";
  }
  EXPECT_EQ(tutto, "Finestra troppo piccola: servono almeno 24 colonne e 7 righe ");
}

}  // namespace
