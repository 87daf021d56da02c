// The list's code as step mode lists it: cut into functions, without what is
// there for the steps alone; and every step the list reports names the line
// that does it, so that the line shown as current is the one that ran.
#include "codice.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "cattura.h"
#include "lista.h"

namespace {

using passi::Azione;

std::vector<std::string> testiDi(const Funzione& funzione) {
  std::vector<std::string> testi;
  for (const RigaDiCodice& riga : funzione.righe) {
    testi.push_back(std::to_string(riga.numero) + " " + riga.testo);
  }
  return testi;
}

TEST(Codice, UnaFunzioneSenzaCioCheServeAiPassi) {
  const std::string_view righe[] = {
      "class Lista {",                                                  // 1
      "  // a comment on push_Coda(T valore) {",                        // 2
      "  void push_Coda(T valore) {",                                   // 3
      "    const Traccia traccia(*this);",                              // 4
      "    nodo* nuovo = new nodo{std::move(valore), nullptr};",        // 5
      "    traccia(nuovoNodo, nuovo);",                                 // 6
      "    nodo* corrente = testa;",                                    // 7
      "    traccia(camminoDallaTesta, corrente, nuovo);",               // 8
      "    while (traccia.prova(provaSeguito, f(a, b) != nullptr)) {",  // 9
      "      corrente = cerca(posizione);",                             // 10
      "    }",                                                          // 11
      "    return traccia.copia(trovato->dato);",                       // 12
      "  }",                                                            // 13
      "  int altra() {",                                                // 14
      "  }",                                                            // 15
  };
  const Codice codice(righe);
  ASSERT_EQ(codice.funzioni().size(), 1U);
  const Funzione& funzione = codice.funzioni().front();
  EXPECT_EQ(funzione.nome, "push_Coda");
  EXPECT_EQ(funzione.prima, 3U);
  EXPECT_EQ(funzione.ultima, 13U);
  EXPECT_EQ(testiDi(funzione), (std::vector<std::string>{
                                   "3 void push_Coda(T valore) {",
                                   "5   nodo* nuovo = new nodo{std::move(valore), nullptr};",
                                   "7   nodo* corrente = testa;",
                                   "9   while (f(a, b) != nullptr) {",
                                   "10     corrente = cerca(posizione);",
                                   "11   }",
                                   "12   return trovato->dato;",
                                   "13 }",
                               }));
  // A report names the statement before it; a test, its own line.
  struct Caso {
    std::uint_least32_t riga;
    std::size_t indice;
  };
  for (const Caso caso : {Caso{4, 0}, Caso{6, 1}, Caso{8, 2}, Caso{9, 3}, Caso{12, 6}}) {
    const auto posto = codice.posto(caso.riga);
    ASSERT_TRUE(posto) << caso.riga;
    EXPECT_EQ(posto->funzione, &funzione);
    EXPECT_EQ(posto->indice, caso.indice) << caso.riga;
  }
  EXPECT_FALSE(codice.posto(1));
  EXPECT_FALSE(codice.posto(14));
  // The names each report gives its values, as the code writes them.
  const auto nomi = [&](std::uint_least32_t riga) {
    const auto trovati = codice.nomi(riga);
    return std::vector<std::string>(trovati.begin(), trovati.end());
  };
  EXPECT_EQ(nomi(4), std::vector<std::string>{});
  EXPECT_EQ(nomi(6), std::vector<std::string>{"nuovo"});
  EXPECT_EQ(nomi(8), (std::vector<std::string>{"corrente", "nuovo"}));
  EXPECT_EQ(nomi(5), std::vector<std::string>{});
}

// A function is one that tells its steps, whatever its name; a Traccia
// names its parameters, without the & or * the code writes before them.
TEST(Codice, LeFunzioniEINomiDalCodice) {
  const std::string_view righe[] = {
      "  int libera(nodo* staccato, const char* avviso) {",  // 1
      "    const Traccia traccia(*this, staccato);",         // 2
      "    delete staccato;",                                // 3
      "    traccia(rilasciato, staccato);",                  // 4
      "  }",                                                 // 5
      "  void modifica(int indice, T parola) {",             // 6
      "    const Traccia traccia(*this, indice, &parola);",  // 7
      "    traccia(contatorePiuUno, cursore, f(a, b));",     // 8
      "  }",                                                 // 9
  };
  const Codice codice(righe);
  ASSERT_EQ(codice.funzioni().size(), 2U);
  EXPECT_EQ(codice.funzioni()[0].nome, "libera");
  EXPECT_EQ(codice.funzioni()[1].nome, "modifica");
  EXPECT_EQ(codice.funzione("modifica"), &codice.funzioni()[1]);
  EXPECT_EQ(codice.funzione("cerca"), nullptr);
  const auto nomi = [&](std::uint_least32_t riga) {
    const auto trovati = codice.nomi(riga);
    return std::vector<std::string>(trovati.begin(), trovati.end());
  };
  EXPECT_EQ(nomi(2), std::vector<std::string>{"staccato"});
  EXPECT_EQ(nomi(4), std::vector<std::string>{"staccato"});
  EXPECT_EQ(nomi(7), (std::vector<std::string>{"indice", "parola"}));
  EXPECT_EQ(nomi(8), (std::vector<std::string>{"cursore", "f(a, b)"}));
  EXPECT_EQ(Codice::rigaDellaChiamata(codice.funzioni()[1], 0, "libera"), std::nullopt);
}

TEST(Codice, LaCondizioneDiUnaRiga) {
  EXPECT_EQ(condizioneDi("  while (corrente->next != nullptr) {"), "corrente->next != nullptr");
  EXPECT_EQ(condizioneDi("if (f(a) == nullptr) {"), "f(a) == nullptr");
}

// The code each step does, as it must appear on the line it names.
const char* codiceDi(Azione azione) {
  switch (azione) {
    case Azione::inizio:  // the function's signature: checked below
    case Azione::fine:    // told with no line
      return "?";
    case Azione::nuovoNodo:
      return "nodo* nuovo = new nodo{";
    case Azione::nuovoNextTesta:
      return "nuovo->next = testa;";
    case Azione::testaSulNuovo:
      return "testa = nuovo;";
    case Azione::camminoDallaTesta:
      return "= testa;";
    case Azione::avanza:
      return " = ";  // checked below with the walking pointer's name
    case Azione::contatorePiuUno:
      return "++";  // ++contatore, ++posizione
    case Azione::collegaInCoda:
      return "corrente->next = nuovo;";
    case Azione::lunghezzaPiuUno:
      return "++lunghezza;";
    case Azione::lunghezzaMenoUno:
      return "--lunghezza;";
    case Azione::primoDaTogliere:
      return "nodo* tolto = testa;";
    case Azione::testaAvanti:
      return "testa = testa->next;";
    case Azione::testaNulla:
      return "testa = nullptr;";
    case Azione::ultimoDaTogliere:
      return "nodo* tolto = penultimo->next;";
    case Azione::staccaUltimo:
      return "penultimo->next = nullptr;";
    case Azione::rilasciato:
      return "delete tolto;";
    case Azione::dallaChiamata:
      return "trovato = cerca(posizione);";
    case Azione::copiato:
      return "return trovato->dato;";
    case Azione::modificato:
      return "trovato->dato = std::move(valore);";
    case Azione::provaVuota:
      return "if (testa == nullptr) {";
    case Azione::provaUnico:
      return "if (testa->next == nullptr) {";
    case Azione::provaSeguito:
      return "while (corrente->next != nullptr) {";
    case Azione::provaPenultimo:
      return "while (penultimo->next->next != nullptr) {";
    case Azione::provaPosizione:
      return "while (corrente != nullptr && contatore != posizione) {";
    case Azione::provaNullo:
      return "if (trovato == nullptr) {";
    case Azione::provaScorri:
      return "while (corrente != nullptr) {";
    case Azione::parolaScritta:
      return "<< corrente->dato;";
    case Azione::scritto:
      return "std::cout << ";
    case Azione::restituito:
      return "return ";
  }
  return "?";
}

struct Riportato {
  Azione azione;
  std::uint_least32_t riga;
};

struct Registro {
  std::vector<Riportato>* passi = nullptr;

  template <typename Passo>
  void osserva(const Passo& passo) const noexcept {
    if (passo.azione != Azione::fine) {  // told as the function returns, from no line
      passi->push_back({passo.azione, passo.riga});
    }
  }
};

// True when the line the listing shows as current for a report from riga
// does what the step says.
bool rigaGiusta(const Riportato& passo) {
  const auto posto = codiceDellaLista().posto(passo.riga);
  if (!posto) {
    return false;
  }
  const std::string& riga = posto->funzione->righe[posto->indice].testo;
  if (passo.azione == Azione::inizio) {
    return posto->indice == 0;
  }
  if (passo.azione == Azione::avanza) {
    static const std::regex mossa(R"((\w+) = \1->next;)");
    return std::regex_search(riga, mossa);
  }
  return riga.find(codiceDi(passo.azione)) != std::string::npos;
}

// Every operation on lists of 0, 1 and 3 nodes, and a look-up past the end.
std::vector<Riportato> tuttiIPassi() {
  const Cattura silenzio(std::cout);
  std::vector<Riportato> passi;
  using ListaRegistrata = Lista<std::string, Registro>;
  const std::vector<std::function<void(ListaRegistrata&)>> operazioni = {
      [](ListaRegistrata& l) { l.push_Testa("x"); },
      [](ListaRegistrata& l) { l.push_Coda("x"); },
      [](ListaRegistrata& l) { l.pop_Testa(); },
      [](ListaRegistrata& l) { l.pop_Coda(); },
      [](ListaRegistrata& l) { l.elementAt(0); },
      [](ListaRegistrata& l) { l.elementAt(7); },
      [](ListaRegistrata& l) { l.modificaAt(0, "y"); },
      [](ListaRegistrata& l) { l.modificaAt(-1, "y"); },
      [](ListaRegistrata& l) { l.visualizzaLista(); },
  };
  std::vector<Riportato> tutti;
  for (const int nodi : {0, 1, 3}) {
    for (const auto& operazione : operazioni) {
      ListaRegistrata lista(Registro{&passi});
      for (int i = 0; i < nodi; ++i) {
        lista.push_Coda("n" + std::to_string(i));
      }
      passi.clear();
      try {
        operazione(lista);
      } catch (const std::out_of_range&) {
        // a look-up with nothing at the position: its steps are what counts
      }
      tutti.insert(tutti.end(), passi.begin(), passi.end());
      while (lista.pop_Testa() == 1) {
      }
    }
  }
  return tutti;
}

TEST(Codice, OgniPassoNominaLaRigaCheLoFa) {
  const std::vector<Riportato> passi = tuttiIPassi();
  ASSERT_GT(passi.size(), 100U);
  std::vector<bool> viste(static_cast<std::size_t>(Azione::parolaScritta) + 1);
  for (const Riportato& passo : passi) {
    EXPECT_TRUE(rigaGiusta(passo))
        << "azione " << static_cast<int>(passo.azione) << ", riga " << passo.riga;
    viste[static_cast<std::size_t>(passo.azione)] = true;
  }
  viste[static_cast<std::size_t>(Azione::fine)] = true;  // told from no line
  for (std::size_t azione = 0; azione < viste.size(); ++azione) {
    EXPECT_TRUE(viste[azione]) << "azione mai vista: " << azione;
  }
}

// The check above catches a report put on the wrong line: each step, moved
// to the line of the step before it (where that is another line), fails.
TEST(Codice, UnPassoSullaRigaSbagliataSiVede) {
  const std::vector<Riportato> passi = tuttiIPassi();
  int spostati = 0;
  for (std::size_t i = 1; i < passi.size(); ++i) {
    Riportato spostato = passi[i];
    spostato.riga = passi[i - 1].riga;
    const auto qui = codiceDellaLista().posto(passi[i].riga);
    const auto la = codiceDellaLista().posto(spostato.riga);
    if (!qui || !la ||
        qui->funzione->righe[qui->indice].testo == la->funzione->righe[la->indice].testo) {
      continue;  // the same code, elsewhere or on the same line
    }
    ++spostati;
    EXPECT_FALSE(rigaGiusta(spostato))
        << "azione " << static_cast<int>(spostato.azione) << " sulla riga " << spostato.riga;
  }
  EXPECT_GT(spostati, 100);
}

}  // namespace
