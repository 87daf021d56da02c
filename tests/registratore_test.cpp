// The recorder of step mode, without a terminal: the frames of each
// operation (their code, in order), the list's message after them, the
// same frames from a recorder that has followed the list for a long time
// as from one that has just met it, and memory running out while
// recording.
#include "registratore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <new>
#include <optional>
#include <ostream>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "cattura.h"
#include "memoria_negata.h"
#include "registrata.h"

namespace {

using Parole = std::vector<std::string>;

// Everything a frame shows, in one line of text a test can compare: the
// calls, the code and its words, the chain (the places of its nodes and
// their words), the marks, the variables ('*' after those the step wrote,
// each after the call it belongs to, as "cerca:contatore").
std::string descritto(const Fotogrammi& operazione, std::size_t i) {
  const Fotogramma& f = operazione.fotogrammi[i];
  std::ostringstream testo;
  for (const char* chiamata : f.chiamate) {
    testo << (chiamata == f.chiamate.front() ? "" : ">") << chiamata;
  }
  testo << " | " << f.codice << " | " << f.spiegazione << " | nodi " << f.nodi << " da " << f.primo
        << " lunghezza " << f.lunghezza << " | riga "
        << (f.posto ? std::string(f.posto->funzione->nome) + ":" + std::to_string(f.posto->indice)
                    : "-");
  if (f.posto && f.daRiga != f.posto->indice) {
    testo << " da " << f.daRiga;
  }
  testo << " |";
  for (std::int32_t posto = f.primo; posto < f.primo + f.nodi; ++posto) {
    const std::string* parola = operazione.parola(posto, i);
    testo << ' ' << posto << '=' << (parola != nullptr ? *parola : "?");
  }
  const SegniDelPasso& s = f.segni;
  testo << " | toccato " << s.toccato.value_or(-9) << " testa " << s.testaCambiata << " link "
        << s.collegamentoCambiato.value_or(-9);
  for (const auto& [posto, nome] : s.nomi) {
    testo << ' ' << nome << '@' << posto;
  }
  if (s.aParte) {
    testo << " aParte " << s.aParte->nome << '@' << s.aParte->posto.value_or(-9) << ':'
          << s.aParte->parola << "->" << s.aParte->seguito.value_or(-9)
          << (s.aParte->rilasciato ? " rilasciato" : "") << (s.aParte->nuovo ? " nuovo" : "")
          << (s.aParte->seguitoCambiato ? " seguitoCambiato" : "")
          << (s.aParte->appenaRilasciato ? " appenaRilasciato" : "");
  }
  testo << " |";
  for (const Variabile& v : f.variabili) {
    testo << ' ';
    if (v.funzione > 0) {
      testo << f.chiamate[static_cast<std::size_t>(v.funzione)] << ':';
    }
    testo << v.nome << (v.puntatore ? "->" : "=") << v.valore << (v.cambiata ? "*" : "");
  }
  return testo.str();
}

// A list that records its steps, and the frames of its last operation.
struct Registrata {
  std::vector<std::string> ultimi;  // the frames of the last operation, described
  std::optional<Registratore> registratore;
  ListaDiParole lista;

  Registrata() : registratore(std::in_place, mostra()), lista(registratore->osservatore()) {}

  // What the recorder hands over, kept described.
  Registratore::Mostra mostra() {
    return [this](const Registrazione& registrazione) {
      ultimi.clear();
      const Fotogrammi operazione = montaFotogrammi(registrazione);
      for (std::size_t i = 0; i < operazione.fotogrammi.size(); ++i) {
        ultimi.push_back(descritto(operazione, i));
      }
      std::cout << "[fotogrammi]";
    };
  }

  // A recorder that has seen nothing of the list yet, in place of this one.
  void dimenticaTutto() { registratore.emplace(mostra()); }

  Parole parole() const { return {lista.begin(), lista.end()}; }
};

void svuota(ListaDiParole& lista) {
  while (lista.pop_Testa() == 1) {
  }
}

// The frames of one operation, as the code each shows (a statement, a
// test with its value, the call of a helper).
struct CasoOperazione {
  const char* nome;
  Parole prima;
  std::function<void(ListaDiParole&)> operazione;
  std::vector<std::string> codici;
  // Of each frame, '*' after those the step wrote: a pointer only where it
  // holds another node (testa = nuovo does not change nuovo, though its
  // node is now at [0]), a variable where its statement declares it, never
  // a parameter the call gave. The caller's stay while its helper runs.
  std::vector<std::string> variabili;
};

std::ostream& operator<<(std::ostream& os, const CasoOperazione& caso) { return os << caso.nome; }

// clang-format off
const CasoOperazione casiOperazione[] = {
    {"push_Testa",
     {"a"},
     [](ListaDiParole& l) { l.push_Testa("x"); },
     {"nodo* nuovo = new nodo{std::move(valore), nullptr}", "nuovo->next = testa", "testa = nuovo",
      "++lunghezza"},
     {"lunghezza=1 valore=spostato* nuovo->a parte*", "lunghezza=1 valore=spostato nuovo->a parte",
      "lunghezza=1 valore=spostato nuovo->[0]", "lunghezza=2* valore=spostato nuovo->[0]"}},
    {"push_Coda",
     {"a", "b"},
     [](ListaDiParole& l) { l.push_Coda("x"); },
     {"nodo* nuovo = new nodo{std::move(valore), nullptr}", "testa == nullptr : falso",
      "nodo* corrente = testa", "corrente->next != nullptr : vero", "corrente = corrente->next",
      "corrente->next != nullptr : falso", "corrente->next = nuovo", "++lunghezza"},
     {"lunghezza=2 valore=spostato* nuovo->a parte*", "lunghezza=2 valore=spostato nuovo->a parte",
      "lunghezza=2 valore=spostato corrente->[0]* nuovo->a parte",
      "lunghezza=2 valore=spostato corrente->[0] nuovo->a parte",
      "lunghezza=2 valore=spostato corrente->[1]* nuovo->a parte",
      "lunghezza=2 valore=spostato corrente->[1] nuovo->a parte",
      "lunghezza=2 valore=spostato corrente->[1] nuovo->[2]",
      "lunghezza=3* valore=spostato nuovo->[2]"}},
    {"pop_Testa",
     {"a", "b"},
     [](ListaDiParole& l) { l.pop_Testa(); },
     {"testa == nullptr : falso", "nodo* tolto = testa", "testa = testa->next",
      "return rilascia(tolto, testiLista::eliminato)", "delete tolto", "--lunghezza",
      "std::cout << messaggio", "return 1"},
     // delete tolto writes no variable: tolto points where it did, at memory
     // given back.
     {"lunghezza=2", "lunghezza=2 tolto->[0]*", "lunghezza=2 tolto->a parte",
      "lunghezza=2 tolto->a parte",
      R"(lunghezza=2 tolto->rilasciato rilascia:tolto->rilasciato rilascia:messaggio="\n\tdato eliminato")",
      R"(lunghezza=1* tolto->rilasciato rilascia:tolto->rilasciato rilascia:messaggio="\n\tdato eliminato")",
      R"(lunghezza=1 tolto->rilasciato rilascia:tolto->rilasciato rilascia:messaggio="\n\tdato eliminato" scritto="\n\tdato eliminato"*)",
      R"(lunghezza=1 tolto->rilasciato rilascia:tolto->rilasciato rilascia:messaggio="\n\tdato eliminato")"}},
    {"pop_Testa_vuota",
     {},
     [](ListaDiParole& l) { l.pop_Testa(); },
     {"testa == nullptr : vero", "std::cout << testiLista::vuotaRimozione", "return 0"},
     {"lunghezza=0", R"(lunghezza=0 scritto="\n\tLista vuota!!"*)", "lunghezza=0"}},
    {"pop_Coda_uno",
     {"a"},
     [](ListaDiParole& l) { l.pop_Coda(); },
     {"testa == nullptr : falso", "testa->next == nullptr : vero", "nodo* tolto = testa",
      "testa = nullptr", "return rilascia(tolto, testiLista::eliminato)", "delete tolto",
      "--lunghezza", "std::cout << messaggio", "return 1"},
     {"lunghezza=1", "lunghezza=1", "lunghezza=1 tolto->[0]*", "lunghezza=1 tolto->a parte",
      "lunghezza=1 tolto->a parte",
      R"(lunghezza=1 tolto->rilasciato rilascia:tolto->rilasciato rilascia:messaggio="\n\tdato eliminato")",
      R"(lunghezza=0* tolto->rilasciato rilascia:tolto->rilasciato rilascia:messaggio="\n\tdato eliminato")",
      R"(lunghezza=0 tolto->rilasciato rilascia:tolto->rilasciato rilascia:messaggio="\n\tdato eliminato" scritto="\n\tdato eliminato"*)",
      R"(lunghezza=0 tolto->rilasciato rilascia:tolto->rilasciato rilascia:messaggio="\n\tdato eliminato")"}},
    {"modificaAt_1",
     {"a", "b"},
     [](ListaDiParole& l) { l.modificaAt(1, "x"); },
     {"testa == nullptr : falso", "nodo* trovato = cerca(posizione)",
      "std::int32_t contatore = 0; nodo* corrente = testa",
      "corrente != nullptr && contatore != posizione : vero", "corrente = corrente->next",
      "++contatore", "corrente != nullptr && contatore != posizione : falso", "return corrente",
      "nodo* trovato = cerca(posizione)", "trovato == nullptr : falso",
      "trovato->dato = std::move(valore)", "std::cout << testiLista::modificato"},
     // The parameters are variables too: the position asked and the new
     // word, marked only where the word is moved into the node; cerca's own
     // posizione, beside the caller's.
     {"lunghezza=2 posizione=1 valore=x", "lunghezza=2 posizione=1 valore=x",
      "lunghezza=2 posizione=1 valore=x cerca:posizione=1 cerca:contatore=0* cerca:corrente->[0]*",
      "lunghezza=2 posizione=1 valore=x cerca:posizione=1 cerca:contatore=0 cerca:corrente->[0]",
      "lunghezza=2 posizione=1 valore=x cerca:posizione=1 cerca:contatore=0 cerca:corrente->[1]*",
      "lunghezza=2 posizione=1 valore=x cerca:posizione=1 cerca:contatore=1* cerca:corrente->[1]",
      "lunghezza=2 posizione=1 valore=x cerca:posizione=1 cerca:contatore=1 cerca:corrente->[1]",
      "lunghezza=2 posizione=1 valore=x cerca:posizione=1 cerca:contatore=1 cerca:corrente->[1]",
      "lunghezza=2 posizione=1 valore=x trovato->[1]*",
      "lunghezza=2 posizione=1 valore=x trovato->[1]",
      "lunghezza=2 posizione=1 valore=spostato* trovato->[1]",
      R"(lunghezza=2 posizione=1 valore=spostato trovato->[1] scritto="\n\tElemento modificato!!\n"*)"}},
    {"visualizzaLista",
     {"a", "b"},
     [](ListaDiParole& l) { l.visualizzaLista(); },
     {"testa == nullptr : falso", "std::int32_t posizione = 0; const nodo* corrente = testa",
      "corrente != nullptr : vero",
      "std::cout << testiLista::elemento << posizione << testiLista::valore << corrente->dato",
      "++posizione", "corrente = corrente->next", "corrente != nullptr : vero",
      "std::cout << testiLista::elemento << posizione << testiLista::valore << corrente->dato",
      "++posizione", "corrente = corrente->next", "corrente != nullptr : falso"},
     {"lunghezza=2", "lunghezza=2 posizione=0* corrente->[0]*",
      "lunghezza=2 posizione=0 corrente->[0]",
      R"(lunghezza=2 posizione=0 corrente->[0] scritto="\n\telemento n. 0\n\t\ta"*)",
      "lunghezza=2 posizione=1* corrente->[0]", "lunghezza=2 posizione=1 corrente->[1]*",
      "lunghezza=2 posizione=1 corrente->[1]",
      R"(lunghezza=2 posizione=1 corrente->[1] scritto="\n\telemento n. 1\n\t\tb"*)",
      "lunghezza=2 posizione=2* corrente->[1]", "lunghezza=2 posizione=2 corrente->null*",
      "lunghezza=2 posizione=2 corrente->null"}},
};
// clang-format on

class Operazione : public testing::TestWithParam<CasoOperazione> {};

// Each step a frame, in order; the list's message after the frames.
TEST_P(Operazione, UnFotogrammaPerPasso) {
  const CasoOperazione& caso = GetParam();
  Cattura uscita(std::cout);
  Registrata registrata;
  for (const auto& parola : caso.prima) {
    registrata.lista.push_Coda(parola);
  }
  uscita.prendi();
  caso.operazione(registrata.lista);
  std::vector<std::string> codici;
  std::vector<std::string> variabili;
  for (const std::string& fotogramma : registrata.ultimi) {
    const std::size_t codice = fotogramma.find(" | ") + 3;
    codici.push_back(fotogramma.substr(codice, fotogramma.find(" | ", codice) - codice));
    variabili.push_back(fotogramma.substr(fotogramma.rfind(" | ") + 3));
  }
  EXPECT_EQ(codici, caso.codici);
  EXPECT_EQ(variabili, caso.variabili);
  const std::string scritto = uscita.prendi();
  EXPECT_TRUE(scritto.starts_with("[fotogrammi]")) << "il messaggio della lista prima: " << scritto;
  svuota(registrata.lista);
}

INSTANTIATE_TEST_SUITE_P(Registratore, Operazione, testing::ValuesIn(casiOperazione),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// What a frame marks: the variables the step wrote (by call, as
// "cerca:contatore"), the head, a node's link, a node's word, and of the
// node apart its making, its next, its release.
std::string segnato(const Fotogramma& f) {
  std::vector<std::string> segni;
  for (const Variabile& v : f.variabili) {
    if (v.cambiata) {
      segni.push_back((v.funzione > 0
                           ? std::string(f.chiamate[static_cast<std::size_t>(v.funzione)]) + ":"
                           : std::string()) +
                      v.nome);
    }
  }
  const SegniDelPasso& s = f.segni;
  if (s.testaCambiata) {
    segni.emplace_back("testa");
  }
  if (s.collegamentoCambiato) {
    segni.push_back("next@" + std::to_string(*s.collegamentoCambiato - f.primo));
  }
  if (s.toccato) {
    segni.push_back("parola@" + std::to_string(*s.toccato - f.primo));
  }
  if (s.aParte && s.aParte->nuovo) {
    segni.emplace_back("nodo nuovo");
  }
  if (s.aParte && s.aParte->seguitoCambiato) {
    segni.emplace_back("next del nodo a parte");
  }
  if (s.aParte && s.aParte->appenaRilasciato) {
    segni.emplace_back("nodo rilasciato");
  }
  std::string testo;
  for (const std::string& segno : segni) {
    testo += (testo.empty() ? "" : " ") + segno;
  }
  return testo;
}

// Each operation's frames, as "code | marks".
std::vector<std::string> segniDi(const Parole& prima,
                                 const std::function<void(ListaDiParole&)>& operazione) {
  return dallaRegistrazione<std::string>(
      prima,
      [&](ListaDiParole& lista) {
        try {
          operazione(lista);
        } catch (const std::out_of_range&) {
          // a look-up with no node at the position: its frames are what counts
        }
      },
      [](const Fotogrammi& fatti) {
        std::vector<std::string> visti;
        for (const Fotogramma& f : fatti.fotogrammi) {
          visti.push_back(f.codice + " | " + segnato(f));
        }
        return visti;
      });
}

struct CasoSegni {
  const char* nome;
  Parole prima;
  std::function<void(ListaDiParole&)> operazione;
  std::vector<std::string> fotogrammi;  // "code | marks"
};

std::ostream& operator<<(std::ostream& os, const CasoSegni& caso) { return os << caso.nome; }

class Segnati : public testing::TestWithParam<CasoSegni> {};

// A frame marks what its statement wrote, and nothing else: a test, a call
// and a loop's start mark no more than they write; a declaration marks the
// variable it makes, with those the frame stands for before it.
TEST_P(Segnati, SoloCioCheLIstruzioneScrive) {
  const CasoSegni& caso = GetParam();
  EXPECT_EQ(segniDi(caso.prima, caso.operazione), caso.fotogrammi);
}

const Parole abc{"a", "b", "c"};

// clang-format off
const CasoSegni casiSegni[] = {
    {"push_Testa", abc, [](ListaDiParole& l) { l.push_Testa("x"); },
     {"nodo* nuovo = new nodo{std::move(valore), nullptr} | valore nuovo nodo nuovo",
      "nuovo->next = testa | next del nodo a parte",
      "testa = nuovo | testa",
      "++lunghezza | lunghezza"}},
    {"push_Coda", {"a", "b"}, [](ListaDiParole& l) { l.push_Coda("x"); },
     {"nodo* nuovo = new nodo{std::move(valore), nullptr} | valore nuovo nodo nuovo",
      "testa == nullptr : falso | ",
      "nodo* corrente = testa | corrente",
      "corrente->next != nullptr : vero | ",
      "corrente = corrente->next | corrente",
      "corrente->next != nullptr : falso | ",
      "corrente->next = nuovo | next@1",
      "++lunghezza | lunghezza"}},
    {"push_Coda_vuota", {}, [](ListaDiParole& l) { l.push_Coda("x"); },
     {"nodo* nuovo = new nodo{std::move(valore), nullptr} | valore nuovo nodo nuovo",
      "testa == nullptr : vero | ",
      "testa = nuovo | testa",
      "++lunghezza | lunghezza"}},
    {"pop_Testa", abc, [](ListaDiParole& l) { l.pop_Testa(); },
     {"testa == nullptr : falso | ", "nodo* tolto = testa | tolto", "testa = testa->next | testa",
      "return rilascia(tolto, testiLista::eliminato) | ", "delete tolto | nodo rilasciato",
      "--lunghezza | lunghezza", "std::cout << messaggio | scritto", "return 1 | "}},
    {"pop_Coda", abc, [](ListaDiParole& l) { l.pop_Coda(); },
     {"testa == nullptr : falso | ", "testa->next == nullptr : falso | ",
      "nodo* penultimo = testa | penultimo", "penultimo->next->next != nullptr : vero | ",
      "penultimo = penultimo->next | penultimo", "penultimo->next->next != nullptr : falso | ",
      "nodo* tolto = penultimo->next | tolto", "penultimo->next = nullptr | next@1",
      "return rilascia(tolto, testiLista::eliminatoInCoda) | ", "delete tolto | nodo rilasciato",
      "--lunghezza | lunghezza", "std::cout << messaggio | scritto", "return 1 | "}},
    {"pop_Coda_ultimo", {"a"}, [](ListaDiParole& l) { l.pop_Coda(); },
     {"testa == nullptr : falso | ", "testa->next == nullptr : vero | ",
      "nodo* tolto = testa | tolto", "testa = nullptr | testa",
      "return rilascia(tolto, testiLista::eliminato) | ", "delete tolto | nodo rilasciato",
      "--lunghezza | lunghezza", "std::cout << messaggio | scritto", "return 1 | "}},
    {"elementAt", abc, [](ListaDiParole& l) { l.elementAt(1); },
     {"testa == nullptr : falso | ",
      "const nodo* trovato = cerca(posizione) | ",
      "std::int32_t contatore = 0; nodo* corrente = testa | cerca:contatore cerca:corrente",
      "corrente != nullptr && contatore != posizione : vero | ",
      "corrente = corrente->next | cerca:corrente",
      "++contatore | cerca:contatore",
      "corrente != nullptr && contatore != posizione : falso | ",
      "return corrente | ",
      "const nodo* trovato = cerca(posizione) | trovato",
      "trovato == nullptr : falso | ",
      // A word read is no change: it is not marked.
      "return trovato->dato | "}},
    {"elementAt_fuori", {"a"}, [](ListaDiParole& l) { l.elementAt(1); },
     {"testa == nullptr : falso | ", "const nodo* trovato = cerca(posizione) | ",
      "std::int32_t contatore = 0; nodo* corrente = testa | cerca:contatore cerca:corrente",
      "corrente != nullptr && contatore != posizione : vero | ",
      "corrente = corrente->next | cerca:corrente", "++contatore | cerca:contatore",
      "corrente != nullptr && contatore != posizione : falso | ", "return corrente | ",
      "const nodo* trovato = cerca(posizione) | trovato", "trovato == nullptr : vero | "}},
    {"modificaAt", {"a"}, [](ListaDiParole& l) { l.modificaAt(0, "x"); },
     {"testa == nullptr : falso | ", "nodo* trovato = cerca(posizione) | ",
      "std::int32_t contatore = 0; nodo* corrente = testa | cerca:contatore cerca:corrente",
      "corrente != nullptr && contatore != posizione : falso | ", "return corrente | ",
      "nodo* trovato = cerca(posizione) | trovato", "trovato == nullptr : falso | ",
      "trovato->dato = std::move(valore) | valore parola@0",
      "std::cout << testiLista::modificato | scritto"}},
    {"visualizzaLista", {"a"}, [](ListaDiParole& l) { l.visualizzaLista(); },
     {"testa == nullptr : falso | ",
      "std::int32_t posizione = 0; const nodo* corrente = testa | posizione corrente",
      "corrente != nullptr : vero | ",
      // A node's word read is no change; what is written out is the step's.
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one frame, two lines
      "std::cout << testiLista::elemento << posizione << testiLista::valore << corrente->dato"
      " | scritto",
      "++posizione | posizione",
      "corrente = corrente->next | corrente",
      "corrente != nullptr : falso | "}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Registratore, Segnati, testing::ValuesIn(casiSegni),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A helper's call is a frame of its own, at the line that calls it, before
// its steps; while it runs, each frame names the calls, and the caller's
// variables stay, as the caller's.
TEST(Registratore, LeChiamate) {
  Cattura uscita(std::cout);
  Registrata registrata;
  for (const char* parola : {"a", "b", "c"}) {
    registrata.lista.push_Coda(parola);
  }
  registrata.lista.pop_Coda();
  ASSERT_EQ(registrata.ultimi.size(), 13U);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_TRUE(registrata.ultimi[i].starts_with("pop_Coda | ")) << registrata.ultimi[i];
  }
  EXPECT_NE(
      registrata.ultimi[8].find("pop_Coda | return rilascia(tolto, testiLista::eliminatoInCoda) | "
                                "si chiama rilascia"),
      std::string::npos)
      << registrata.ultimi[8];
  for (std::size_t i = 9; i < 13; ++i) {
    EXPECT_TRUE(registrata.ultimi[i].starts_with("pop_Coda>rilascia | ")) << registrata.ultimi[i];
    EXPECT_NE(
        registrata.ultimi[i].find(" penultimo->[1] tolto->rilasciato rilascia:tolto->rilasciato"),
        std::string::npos)
        << registrata.ultimi[i];
  }
  // What the helper writes, and what it returns, and to whom.
  EXPECT_NE(registrata.ultimi[11].find("std::cout << messaggio | la lista scrive il suo messaggio"),
            std::string::npos)
      << registrata.ultimi[11];
  EXPECT_NE(registrata.ultimi[12].find("return 1 | restituisce 1 a pop_Coda"), std::string::npos)
      << registrata.ultimi[12];
  EXPECT_THROW(registrata.lista.elementAt(2), std::out_of_range);
  ASSERT_EQ(registrata.ultimi.size(), 13U);
  EXPECT_TRUE(registrata.ultimi[1].starts_with(
      "elementAt | const nodo* trovato = cerca(posizione) | si chiama cerca"))
      << registrata.ultimi[1];
  for (std::size_t i = 2; i < 11; ++i) {
    EXPECT_TRUE(registrata.ultimi[i].starts_with("elementAt>cerca | ")) << registrata.ultimi[i];
    EXPECT_NE(
        registrata.ultimi[i].find("| lunghezza=2 posizione=2 cerca:posizione=2 cerca:contatore="),
        std::string::npos)
        << registrata.ultimi[i];
  }
  EXPECT_TRUE(registrata.ultimi[10].starts_with(
      "elementAt>cerca | return corrente | restituisce nullptr: nessun nodo a elementAt"))
      << registrata.ultimi[10];
  EXPECT_TRUE(registrata.ultimi[11].starts_with(
      "elementAt | const nodo* trovato = cerca(posizione) | nessun nodo alla posizione"))
      << registrata.ultimi[11];
  svuota(registrata.lista);
}

// A recorder that has followed the list through many operations shows the
// same frames as one that meets the list at the operation: what it keeps
// of the chain from one operation to the next is what a walk would find.
// Random operations, on lists of up to a hundred nodes, so that the last
// nodes kept run short and the long walks are summed up.
TEST(Registratore, LaCatenaSeguitaEComeUnCammino) {
  const Cattura silenzio(std::cout);
  Registrata seguita;
  Registrata nuova;
  // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same operations every run
  std::mt19937 caso(20261216);
  for (int giro = 0; giro < 600; ++giro) {
    // The same words in a list whose recorder is new.
    svuota(nuova.lista);
    for (const auto& parola : seguita.parole()) {
      nuova.lista.push_Coda(parola);
    }
    nuova.dimenticaTutto();
    const std::int32_t nodi = seguita.lista.length();
    const std::string parola = "w" + std::to_string(giro);
    const std::int32_t posizione =
        static_cast<std::int32_t>(caso() % static_cast<std::uint32_t>(nodi + 2)) - 1;
    seguita.ultimi.clear();
    nuova.ultimi.clear();
    const auto scelta = static_cast<unsigned>(caso() % (nodi < 100 ? 8U : 4U));
    for (Registrata* registrata : {&seguita, &nuova}) {
      ListaDiParole& lista = registrata->lista;
      switch (scelta % 6) {
        case 0:
          lista.pop_Testa();
          break;
        case 1:
          lista.pop_Coda();
          break;
        case 2:
          lista.modificaAt(posizione, parola);
          break;
        case 3:
          if (posizione >= 0 && posizione < nodi) {
            lista.elementAt(posizione);
          }
          break;
        case 4:
          lista.push_Testa(parola);
          break;
        default:
          lista.push_Coda(parola);
          break;
      }
    }
    ASSERT_EQ(seguita.ultimi, nuova.ultimi) << "giro " << giro << ", operazione " << scelta % 6;
    ASSERT_EQ(seguita.parole(), nuova.parole());
  }
  svuota(seguita.lista);
  svuota(nuova.lista);
}

// Memory runs out at each allocation in turn during an insertion: where it
// is the list's own, the insertion fails and the list is as it was; where it
// is the recorder's, the insertion is done, its frames are not shown, the
// message is written all the same, and the next operation has its frames.
TEST(Registratore, SenzaMemoriaLOperazioneVaAvanti) {
  if (!memoria::siPuoNegare()) {
    GTEST_SKIP() << "operator new è sostituito da altri (valgrind): nessuna allocazione si nega";
  }
  Cattura uscita(std::cout);
  int nelRegistratore = 0;
  for (std::size_t n = 1; n < 400; ++n) {
    SCOPED_TRACE(n);
    Registrata registrata;
    for (const char* parola : {"a", "b", "c"}) {
      registrata.lista.push_Coda(parola);
    }
    registrata.ultimi.clear();
    uscita.prendi();
    memoria::negaLaNesima(n);
    bool fallita = false;
    try {
      registrata.lista.push_Coda("x");
    } catch (const std::bad_alloc&) {
      fallita = true;
    }
    if (!memoria::negataEFinita()) {
      break;  // past the last allocation of the insertion
    }
    if (fallita) {
      EXPECT_EQ(registrata.parole(), (Parole{"a", "b", "c"}));
    } else {
      EXPECT_EQ(registrata.parole(), (Parole{"a", "b", "c", "x"}));
      if (registrata.ultimi.empty()) {
        ++nelRegistratore;
      }
    }
    uscita.prendi();
    EXPECT_EQ(registrata.lista.pop_Testa(), 1);
    EXPECT_FALSE(registrata.ultimi.empty());
    EXPECT_EQ(uscita.prendi(), "[fotogrammi]" + std::string(testiLista::eliminato));
    svuota(registrata.lista);
  }
  EXPECT_GT(nelRegistratore, 10) << "la memoria non è mai mancata al registratore";
}

}  // namespace
