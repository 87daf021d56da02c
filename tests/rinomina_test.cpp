// Step mode built against a copy of lista.h whose variables, parameters and
// helpers have other names (rinomina_lista.cmake: corrente is cursore,
// rilascia is libera, ...): every frame names what the code names, in its
// step's line, its words, its variables, the names under the nodes and the
// calls, and nothing of the names the copy no longer has.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "cattura.h"
#include "impaginazione.h"
#include "lista_di_parole.h"
#include "montaggio.h"
#include "registratore.h"

namespace {

// What the frames of an operation show, as text: all of it (each frame's
// calls, code, words, variables and names under the nodes, then its rows as
// a redirected output gets them), and the names alone (all but the words,
// which are Italian: "il nodo nuovo è il primo").
struct Mostrato {
  std::string tutto;
  std::string nomi;
};

Mostrato mostrato(const std::vector<std::string>& parole,
                  const std::function<void(ListaDiParole&)>& operazione) {
  const Cattura silenzio(std::cout);
  Mostrato testo;
  Registratore registratore([&](const Registrazione& registrazione) {
    const Fotogrammi fatti = montaFotogrammi(registrazione);
    const Impaginazione impaginazione(fatti, {80, 24, false, false}, 23);
    for (std::size_t i = 0; i < fatti.fotogrammi.size(); ++i) {
      const Fotogramma& f = fatti.fotogrammi[i];
      std::string nomi;
      for (const char* chiamata : f.chiamate) {
        nomi += std::string(chiamata) + " > ";
      }
      nomi += f.codice + " |";
      for (const Variabile& v : f.variabili) {
        nomi += " " + v.nome + "=" + v.valore;
      }
      for (const auto& [posto, nome] : f.segni.nomi) {
        nomi += " @" + nome;
      }
      if (f.segni.aParte) {
        nomi += " a parte " + f.segni.aParte->nome;
      }
      testo.nomi += nomi + "\n";
      testo.tutto += nomi + " | " + f.spiegazione + "\n";
      for (const auto& riga : impaginazione.righe(i)) {
        std::string mostrata;
        for (const Pezzo& pezzo : riga) {
          mostrata += pezzo.testo;
        }
        // The step's line, and the rows that go on with it, say its words
        // too: its code and calls are above.
        if (mostrata.find(", passo ") == std::string::npos && !mostrata.starts_with("    ")) {
          testo.nomi += mostrata + "\n";
        }
        testo.tutto += mostrata + "\n";
      }
    }
  });
  ListaDiParole lista(registratore.osservatore());
  for (const auto& parola : parole) {
    lista.push_Coda(parola);
  }
  testo = {};
  try {
    operazione(lista);
  } catch (const std::out_of_range&) {
    // a look-up with no node at the position: its frames are what counts
  }
  while (lista.pop_Testa() == 1) {
  }
  return testo;
}

bool nomina(const std::string& testo, const std::string& nome) {
  return std::regex_search(testo, std::regex("\\b" + nome + "\\b"));
}

struct Caso {
  const char* nome;
  std::function<void(ListaDiParole&)> operazione;
  std::vector<std::string> nominati;  // what the frames must say
};

std::ostream& operator<<(std::ostream& os, const Caso& caso) { return os << caso.nome; }

class Rinominata : public testing::TestWithParam<Caso> {};

TEST_P(Rinominata, OgniFotogrammaNominaCiòCheIlCodiceNomina) {
  const Caso& caso = GetParam();
  const Mostrato testo =
      mostrato({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}, caso.operazione);
  for (const std::string& atteso : caso.nominati) {
    EXPECT_NE(testo.tutto.find(atteso), std::string::npos) << atteso << "\n" << testo.tutto;
  }
  for (const char* vecchio : {"corrente", "penultimo", "tolto", "nuovo", "contatore", "posizione",
                              "trovato", "valore", "messaggio", "rilascia", "cerca"}) {
    EXPECT_FALSE(nomina(testo.nomi, vecchio)) << vecchio << "\n" << testo.nomi;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rinomina, Rinominata,
    testing::Values(
        Caso{"InserimentoInCoda",
             [](ListaDiParole& l) { l.push_Coda("x"); },
             {"nodo* cursore = testa", "cursore -> [0]", "creato -> a parte", "@cursore",
              "a parte creato", "cursore è l'ultimo: ci si ferma"}},
        Caso{"RimozioneInCoda",
             [](ListaDiParole& l) { l.pop_Coda(); },
             {"pop_Coda > libera > ", "return libera(staccato, testiLista::eliminatoInCoda)",
              "si chiama libera: libera il nodo staccato e conta un nodo in meno",
              "quasiUltimo ora è l'ultimo", "dopo quasiUltimo c'è l'ultimo: ci si ferma",
              "memoria rilasciata: staccato punta ancora dov'era il nodo", "staccato=rilasciato",
              "pop_Coda > libera, passo"}},
        Caso{"Ricerca",
             [](ListaDiParole& l) { l.elementAt(10); },
             {"elementAt > trova > ", "const nodo* scelto = trova(indice)",
              "si chiama trova: cammina dalla testa fino alla posizione", "indice=10",
              "passiFatti segue cursore", "scelto -> [10]", "... avanza di"}},
        Caso{"Modifica",
             [](ListaDiParole& l) { l.modificaAt(1, "nuova"); },
             {"testoNuovo=nuova", "testoNuovo=spostato", "scelto->dato = std::move(testoNuovo)"}},
        Caso{"Visualizza",
             [](ListaDiParole& l) { l.visualizzaLista(); },
             {"indice vale già per il nodo dopo cursore", "cursore è su un nodo: lo si scrive",
              "indice=0"}}),
    [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
