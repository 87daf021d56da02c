/*
 * Checks Lista through what it writes, what it returns, the nodes it leaves and the steps it
 * reports. Two tables drive parameterized tests: one compares output, result and contents, the
 * other the trace that Annotatore records. Tests that fill a list do so with pushes, silence or
 * capture std::cout while it works, and pop it empty at the end, because a list going out of scope
 * releases no node. Two special value types show that each removal frees one value and that a
 * failed insertion or change leaves the list as it was.
 */
#include "lista.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cattura.h"
#include "testi.h"

namespace {

using Testi = std::vector<std::string>;

// Appends in the order given, so elementi[i] ends at position i. The caller has to empty the list
// it receives, usually with svuota.
Lista<std::string> listaCon(const Testi& elementi) {
  Lista<std::string> lista;
  for (const auto& elemento : elementi) {
    lista.push_Coda(elemento);
  }
  return lista;
}

// Reads the list back node by node: elementAt walks the links from the head
// and throws past the last node, whatever the count says. The count must
// agree with the nodes found.
Testi contenuto(Lista<std::string>& lista) {
  const Cattura silenzio(std::cout);  // "Lista vuota" from an empty list
  Testi elementi;
  try {
    // The loop has no bound of its own: the exception thrown past the last node is what ends it,
    // at i = 0 for an empty list and at i = 3 for three nodes.
    for (std::int32_t i = 0;; ++i) {
      elementi.push_back(lista.elementAt(i));
    }
  } catch (const std::out_of_range&) {
  }
  // Compares two independent figures, the count the list keeps and the nodes actually reached, so
  // a push or pop that updates only one of them is caught in each test that reads the list back.
  EXPECT_EQ(lista.length(), static_cast<std::int32_t>(elementi.size())) << "conteggio e nodi";
  return elementi;
}

// Empties the list, so that the tests leave nothing allocated behind them.
void svuota(Lista<std::string>& lista) {
  const Cattura silenzio(std::cout);
  // pop_Testa returns 1 for each node it removes and 0 once the list is empty, which ends the
  // loop.
  while (lista.pop_Testa() == 1) {
  }
}

// One row of the table: the list starts as prima, operazione runs on it, and then the exact text
// written, the result and the contents must equal scritto, risultato and dopo. A risultato of
// std::nullopt marks an operation that returns nothing, which keeps it distinct from a pop that
// returns 0.
struct Caso {
  const char* nome;
  Testi prima;
  std::function<std::optional<int>(Lista<std::string>&)> operazione;
  std::string scritto;
  std::optional<int> risultato;
  Testi dopo;
};

// GoogleTest prints a parameter through this operator when a test fails, so the message shows the
// row's name.
std::ostream& operator<<(std::ostream& os, const Caso& caso) { return os << caso.nome; }

const auto popTesta = [](Lista<std::string>& l) -> std::optional<int> { return l.pop_Testa(); };
const auto popCoda = [](Lista<std::string>& l) -> std::optional<int> { return l.pop_Coda(); };
// An operation that gives no result to check.
template <typename Operazione>
auto senzaRisultato(Operazione operazione) {
  // Captures operazione by copy, since the returned lambda is stored in the table and called long
  // after this function has ended.
  return [operazione](Lista<std::string>& l) -> std::optional<int> {
    operazione(l);
    return std::nullopt;
  };
}
const auto mostra = senzaRisultato([](Lista<std::string>& l) { l.visualizzaLista(); });
auto modifica(std::int32_t posizione, const std::string& valore) {
  // [=] copies posizione and valore into the lambda. A captured reference would dangle, because
  // the string made from a literal such as "x" is gone by the time the test runs.
  return senzaRisultato([=](Lista<std::string>& l) { l.modificaAt(posizione, valore); });
}
auto inTesta(const std::string& valore) {
  return senzaRisultato([=](Lista<std::string>& l) { l.push_Testa(valore); });
}
auto inCoda(const std::string& valore) {
  return senzaRisultato([=](Lista<std::string>& l) { l.push_Coda(valore); });
}

// The rows sit on the borders of each operation: no element, one, and two or more. Removing the
// only element with pop_Coda expects testi::eliminato, the text of a head removal, while with two
// or more it expects testi::eliminatoInCoda. For three elements the positions tried are 0 and 2,
// the first and last valid ones, and -1 and 3, just outside, which must leave the contents
// unchanged.
const Caso casi[] = {
    {"pop_Testa_vuota", {}, popTesta, testi::vuotaRimozione, 0, {}},
    {"pop_Testa_uno", {"a"}, popTesta, testi::eliminato, 1, {}},
    {"pop_Testa_due", {"a", "b"}, popTesta, testi::eliminato, 1, {"b"}},
    {"pop_Coda_vuota", {}, popCoda, testi::vuotaRimozione, 0, {}},
    {"pop_Coda_uno", {"a"}, popCoda, testi::eliminato, 1, {}},
    {"pop_Coda_due", {"a", "b"}, popCoda, testi::eliminatoInCoda, 1, {"a"}},
    {"pop_Coda_tre", {"a", "b", "c"}, popCoda, testi::eliminatoInCoda, 1, {"a", "b"}},
    {"push_Testa_vuota", {}, inTesta("a"), "", std::nullopt, {"a"}},
    {"push_Testa_davanti", {"a"}, inTesta("b"), "", std::nullopt, {"b", "a"}},
    {"push_Coda_vuota", {}, inCoda("a"), "", std::nullopt, {"a"}},
    {"push_Coda_dietro", {"a"}, inCoda("b"), "", std::nullopt, {"a", "b"}},
    {"push_ripetuto", {"a"}, inCoda("a"), "", std::nullopt, {"a", "a"}},
    {"push_vuoto", {"a"}, inTesta(""), "", std::nullopt, {"", "a"}},
    {"modificaAt_vuota", {}, modifica(0, "x"), testi::vuota, std::nullopt, {}},
    {"modificaAt_prima",
     {"a", "b", "c"},
     modifica(0, "x"),
     testi::modificato,
     std::nullopt,
     {"x", "b", "c"}},
    {"modificaAt_ultima",
     {"a", "b", "c"},
     modifica(2, "x"),
     testi::modificato,
     std::nullopt,
     {"a", "b", "x"}},
    {"modificaAt_negativa",
     {"a", "b", "c"},
     modifica(-1, "x"),
     testi::nonModificabile,
     std::nullopt,
     {"a", "b", "c"}},
    {"modificaAt_oltre",
     {"a", "b", "c"},
     modifica(3, "x"),
     testi::nonModificabile,
     std::nullopt,
     {"a", "b", "c"}},
    {"visualizza_vuota", {}, mostra, testi::vuota, std::nullopt, {}},
    {"visualizza_due",
     {"alfa", "beta"},
     mostra,
     testi::elemento(0, "alfa") + testi::elemento(1, "beta"),
     std::nullopt,
     {"alfa", "beta"}},
    {"visualizza_testo_vuoto",
     {"", "x"},
     mostra,
     testi::elemento(0, "") + testi::elemento(1, "x"),
     std::nullopt,
     {"", "x"}},
};

class Operazione : public testing::TestWithParam<Caso> {};

TEST_P(Operazione, ScriveIlSuoTestoERestituisceIlRisultato) {
  const Caso& caso = GetParam();
  auto lista = listaCon(caso.prima);
  // Starts capturing once the list is built, so the text compared below comes from the operation
  // alone.
  Cattura uscita(std::cout);

  const auto risultato = caso.operazione(lista);

  // Taken before contenuto reads the list back, so that nothing but the operation can have
  // contributed to it.
  EXPECT_EQ(uscita.prendi(), caso.scritto);
  EXPECT_EQ(risultato, caso.risultato);
  EXPECT_EQ(contenuto(lista), caso.dopo);
  EXPECT_EQ(lista.length(), static_cast<std::int32_t>(caso.dopo.size()));
  // contenuto calls elementAt, which writes a message on an empty list, but under a capture of its
  // own. Nothing of it may reach this outer one, and the rows with an empty dopo would show it if
  // it did.
  EXPECT_EQ(uscita.prendi(), "");
  svuota(lista);
}

// The row's name becomes part of the test's name, so each nome has to be unique and made of
// letters, digits and underscores; a space or a dash would be rejected.
INSTANTIATE_TEST_SUITE_P(Lista, Operazione, testing::ValuesIn(casi),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A pop on an empty list must return 0 and leave the count alone. Were it lowered anyway, the last
// check would find -1 or -2 instead of 0.
TEST(ListaNuova, EVuotaEResta) {
  Lista<std::string> lista;
  const Cattura uscita(std::cout);
  EXPECT_EQ(lista.length(), 0);
  EXPECT_EQ(lista.pop_Testa(), 0);
  EXPECT_EQ(lista.pop_Coda(), 0);
  EXPECT_EQ(lista.length(), 0);
}

TEST(ElementAt, DaLaCopiaDelValoreAllaPosizione) {
  auto lista = listaCon({"a", "b", "c"});
  Cattura uscita(std::cout);
  // The positions are read out of order, 0, 2, 1, so each call has to start again from the head
  // rather than go on from where the last one stopped.
  EXPECT_EQ(lista.elementAt(0), "a");
  EXPECT_EQ(lista.elementAt(2), "c");
  EXPECT_EQ(lista.elementAt(1), "b");
  EXPECT_EQ(contenuto(lista), (Testi{"a", "b", "c"})) << "leggere non cambia nulla";
  EXPECT_EQ(uscita.prendi(), "");
  svuota(lista);
}

TEST(ElementAt, FuoriDallaListaSollevaUnErroreLogicoSenzaScrivere) {
  auto lista = listaCon({"a", "b", "c"});
  Cattura uscita(std::cout);
  // -1 is just before the first position, 3 just past the last of three nodes, and 1000 far beyond
  // it.
  for (const std::int32_t posizione : {-1, 3, 1000}) {
    SCOPED_TRACE(posizione);
    // std::logic_error is the base class of std::out_of_range, so this accepts either. contenuto
    // relies on the narrower type to stop its loop.
    EXPECT_THROW(lista.elementAt(posizione), std::logic_error);
    EXPECT_EQ(uscita.prendi(), "");
  }
  EXPECT_EQ(contenuto(lista), (Testi{"a", "b", "c"}));
  svuota(lista);
}

TEST(ElementAt, SuListaVuotaLoDiceESolleva) {
  Lista<std::string> lista;
  Cattura uscita(std::cout);
  // Unlike a position outside a filled list, which throws in silence, an empty list both writes
  // testi::vuota and throws.
  EXPECT_THROW(lista.elementAt(0), std::out_of_range);
  EXPECT_EQ(uscita.prendi(), testi::vuota);
}

// Requires at compile time an iterator that can be copied and walked again from the same place.
// The vector built from begin() and end() below counts on that: it measures the range first and
// then copies it.
static_assert(std::forward_iterator<Lista<std::string>::const_iterator>);

TEST(Iterazione, LeggeDallaTestaSenzaScrivereNeCambiare) {
  auto lista = listaCon({"a", "b", "c"});
  Cattura uscita(std::cout);
  // Reading through a const reference makes the test compile only if a constant list can be
  // iterated.
  const auto& sola = lista;
  EXPECT_EQ(Testi(sola.begin(), sola.end()), (Testi{"a", "b", "c"}));
  auto dopo = sola.begin();
  // Postfix ++ must give back the old position, so this reads "a" and leaves dopo on "b", which
  // the next two lines read through -> and *.
  EXPECT_EQ(*dopo++, "a");
  EXPECT_EQ(dopo->size(), 1U);
  EXPECT_EQ(*dopo, "b");
  EXPECT_EQ(std::distance(sola.begin(), sola.end()), 3);
  EXPECT_EQ(uscita.prendi(), "");
  EXPECT_EQ(contenuto(lista), (Testi{"a", "b", "c"}));
  svuota(lista);
}

TEST(Iterazione, SuListaVuotaInizioEFineCoincidono) {
  const Lista<std::string> lista;
  // With no node, begin() is already the end, so a loop over an empty list runs zero times.
  EXPECT_EQ(lista.begin(), lista.end());
}

TEST(Copia, CondivideINodiESparisceSenzaToccarli) {
  auto lista = listaCon({"a", "b"});
  Cattura uscita(std::cout);
  {
    // The inner block ends this copy's life before the original is used again, so the lines after
    // the block would fail if its destruction had released the shared nodes.
    Lista<std::string> copia = lista;  // NOLINT(performance-unnecessary-copy-initialization)
    copia.visualizzaLista();
    EXPECT_EQ(uscita.prendi(), testi::elemento(0, "a") + testi::elemento(1, "b"));
    lista.modificaAt(1, "B");
    // Discards the message modificaAt has just written.
    uscita.prendi();
    EXPECT_EQ(copia.elementAt(1), "B") << "la copia vede gli stessi nodi";
  }
  // The original grows only after the copy is gone, and goes on from the same nodes, including the
  // "B" written while both existed.
  lista.push_Coda("c");
  EXPECT_EQ(contenuto(lista), (Testi{"a", "B", "c"}));
  svuota(lista);
}

// A value that counts its live instances: one per node, as the list holds
// each value in its own node.
struct Contato {
  // Shared by all instances, and back at 0 once each one built has been destroyed.
  static inline int vivi = 0;
  Contato() { ++vivi; }
  Contato(const Contato& /*altro*/) { ++vivi; }
  // A move counts as well, since the object moved from is still destroyed later and subtracts its
  // own one. The assignments leave the count alone because they neither begin nor end an object.
  Contato(Contato&& /*altro*/) noexcept { ++vivi; }
  Contato& operator=(const Contato&) = default;
  Contato& operator=(Contato&&) = default;
  ~Contato() { --vivi; }
};
// Needed for visualizzaLista, which streams each value.
std::ostream& operator<<(std::ostream& os, const Contato& /*valore*/) { return os << '*'; }

TEST(Nodi, OgniRimozioneNeRilasciaUnoSoltanto) {
  const Cattura silenzio(std::cout);
  Lista<Contato> lista;
  for (int i = 0; i < 4; ++i) {
    lista.push_Coda(Contato{});
    lista.push_Testa(Contato{});
  }
  // Four rounds of two pushes make 8 nodes. The temporaries passed in have been destroyed by now,
  // so only values held by nodes are counted. ASSERT stops the test here, as the countdown below
  // starts from this figure.
  ASSERT_EQ(Contato::vivi, 8);
  {
    Lista<Contato> copia = lista;  // NOLINT(performance-unnecessary-copy-initialization)
    copia.visualizzaLista();
  }
  EXPECT_EQ(Contato::vivi, 8) << "una copia che finisce non rilascia nulla";
  // Each round removes one node at the tail and one at the head: vivi 8 expects 7, then 6; the
  // last round, vivi 2, expects 1, then 0. A pop that released two values, or none, fails at that
  // very step.
  for (int vivi = 8; vivi > 0; vivi -= 2) {
    EXPECT_EQ(lista.pop_Coda(), 1);
    EXPECT_EQ(Contato::vivi, vivi - 1);
    EXPECT_EQ(lista.pop_Testa(), 1);
    EXPECT_EQ(Contato::vivi, vivi - 2);
  }
  EXPECT_EQ(lista.length(), 0);
  EXPECT_EQ(lista.pop_Coda(), 0);
  EXPECT_EQ(Contato::vivi, 0);
}

// A value whose copies fail on demand, as a string's do when memory runs out.
// It has no moves, so the list's moves fall back on this copy.
struct Fragile {  // NOLINT(cppcoreguidelines-special-member-functions)
  // Shared by all instances, so a test that sets it must clear it again before anything else has
  // to copy a Fragile.
  static inline bool rompi = false;
  std::string testo;
  Fragile() = default;
  // Takes the text by move and never looks at rompi, so Fragile("x") can be built while copies
  // fail and the exception comes from inside the list.
  explicit Fragile(std::string t) : testo(std::move(t)) {}
  Fragile(const Fragile& altro) : testo(altro.testo) {
    if (rompi) {
      throw std::bad_alloc();
    }
  }
  Fragile& operator=(const Fragile& altro) {
    // Throws before touching testo, so a failed assignment leaves the old value in place.
    if (rompi) {
      throw std::bad_alloc();
    }
    if (this != &altro) {
      testo = altro.testo;
    }
    return *this;
  }
};
std::ostream& operator<<(std::ostream& os, const Fragile& f) { return os << f.testo; }

TEST(Guasti, UnInserimentoFallitoLasciaLaListaComEra) {
  Lista<Fragile> lista;
  lista.push_Coda(Fragile("a"));
  Cattura uscita(std::cout);
  // Set after the first push, which has to copy its value into a node and would fail too.
  Fragile::rompi = true;
  EXPECT_THROW(lista.push_Testa(Fragile("x")), std::bad_alloc);
  EXPECT_THROW(lista.push_Coda(Fragile("x")), std::bad_alloc);
  EXPECT_THROW(lista.modificaAt(0, Fragile("x")), std::bad_alloc);
  Fragile::rompi = false;
  // modificaAt writes a message when it succeeds, so an empty capture shows that the failure came
  // before the message.
  EXPECT_EQ(uscita.prendi(), "") << "nessun messaggio per un'operazione fallita";
  lista.visualizzaLista();
  EXPECT_EQ(uscita.prendi(), testi::elemento(0, "a"));
  // A count raised before the copy succeeded would give 2 or 3 here.
  EXPECT_EQ(lista.length(), 1);
  EXPECT_EQ(lista.pop_Testa(), 1);
}

}  // namespace

namespace {

// An observer that writes down each step in passi: the function, the step
// (a test with its value), the nodes it tells (their words; null), its
// number and word where it has them, and the chain as the step left it with
// the count.
struct Annotatore {
  // Not owned. The vector must outlive the list and its copies, which hold the same pointer, and
  // must be set before the first step, since osserva uses it without a test.
  std::vector<std::string>* passi = nullptr;

  // Being noexcept, it ends the program if a string or the vector cannot grow; no exception
  // reaches the list in the middle of an operation.
  template <typename Passo>
  void osserva(const Passo& passo) const noexcept {
    std::string riga = std::string(passo.funzione) + " " + nomeDi(passo.azione);
    // Steps that are tests are recognised by the prefix "prova" of their name, and only for these
    // is esito written. A new test step has to keep the prefix to show its outcome.
    if (nomeDi(passo.azione).starts_with("prova")) {
      riga += passo.esito ? "=vero" : "=falso";
    }
    // A node told released is compared, never read.
    std::string nodi;
    for (std::int32_t i = 0; i < passo.quantiNodi; ++i) {
      const auto& nodo = passo.nodi[static_cast<std::size_t>(i)];
      // The end iterator stands for a null node, so it is tested first. The released case comes
      // next, before the branch that dereferences the node.
      const std::string parola = nodo == passo.lista->end()                  ? "null"
                                 : passo.azione == passi::Azione::rilasciato ? "rilasciato"
                                                                             : *nodo;
      nodi += std::string(nodi.empty() ? "" : ",") + parola;
    }
    if (!nodi.empty()) {
      riga += " (" + nodi + ")";
    }
    if (passo.conNumero) {
      riga += " #" + std::to_string(passo.numero);
    }
    if (passo.parola != nullptr) {
      riga += " '" + *passo.parola + "'";
    }
    if (passo.testo != nullptr) {
      riga += " \"";
      // Writes newlines and tabs as visible escapes, so each step stays on one line: a line break
      // before a message becomes the two characters \n.
      for (const char* c = passo.testo; *c != '\0'; ++c) {
        riga += *c == '\n' ? "\\n" : *c == '\t' ? "\\t" : std::string(1, *c);
      }
      riga += "\"";
    }
    riga += " [";
    std::int32_t letti = 0;
    // Walks the list as it is at this instant, so the list must tell a step only when its links
    // can be followed from head to end.
    for (auto nodo = passo.lista->begin(); nodo != passo.lista->end(); ++nodo, ++letti) {
      riga += (letti == 0 ? "" : ",") + *nodo;
    }
    // The count comes from the list's own field and not from the nodes just walked, so the trace
    // shows the moment when they differ: while pushing x before a and b it reads "[x,a,b] 2" and,
    // one step later, "[x,a,b] 3".
    riga += "] " + std::to_string(passo.lunghezza);
    passi->push_back(riga);
  }

  static std::string nomeDi(passi::Azione azione) {
    using enum passi::Azione;
    // There is no default case, so compilers that check switches over an enum can warn when an
    // Azione is added without a name here. A value outside the enum gives "?".
    switch (azione) {
      case inizio:
        return "inizio";
      case fine:
        return "fine";
      case nuovoNodo:
        return "nuovoNodo";
      case nuovoNextTesta:
        return "nuovoNextTesta";
      case testaSulNuovo:
        return "testaSulNuovo";
      case camminoDallaTesta:
        return "camminoDallaTesta";
      case avanza:
        return "avanza";
      case contatorePiuUno:
        return "contatorePiuUno";
      case collegaInCoda:
        return "collegaInCoda";
      case lunghezzaPiuUno:
        return "lunghezzaPiuUno";
      case lunghezzaMenoUno:
        return "lunghezzaMenoUno";
      case primoDaTogliere:
        return "primoDaTogliere";
      case testaAvanti:
        return "testaAvanti";
      case testaNulla:
        return "testaNulla";
      case ultimoDaTogliere:
        return "ultimoDaTogliere";
      case staccaUltimo:
        return "staccaUltimo";
      case rilasciato:
        return "rilasciato";
      case dallaChiamata:
        return "dallaChiamata";
      case copiato:
        return "copiato";
      case modificato:
        return "modificato";
      case provaVuota:
        return "provaVuota";
      case provaUnico:
        return "provaUnico";
      case provaSeguito:
        return "provaSeguito";
      case provaPenultimo:
        return "provaPenultimo";
      case provaPosizione:
        return "provaPosizione";
      case provaNullo:
        return "provaNullo";
      case provaScorri:
        return "provaScorri";
      case parolaScritta:
        return "parolaScritta";
      case scritto:
        return "scritto";
      case restituito:
        return "restituito";
    }
    return "?";
  }
};

using ListaOsservata = Lista<std::string, Annotatore>;

// One row of the step table: prima fills the list, operazione runs once, and passi is the full
// trace expected, line for line. operazione returns nothing because a result shows up in the
// trace, as in "restituito #1".
struct CasoPassi {
  const char* nome;
  Testi prima;
  std::function<void(ListaOsservata&)> operazione;
  Testi passi;
};

std::ostream& operator<<(std::ostream& os, const CasoPassi& caso) { return os << caso.nome; }

class Passi : public testing::TestWithParam<CasoPassi> {};

// Each operation reports the steps of its algorithm, in order, each with the
// list as it leaves it.
TEST_P(Passi, NellOrdineDellAlgoritmo) {
  const CasoPassi& caso = GetParam();
  const Cattura silenzio(std::cout);
  std::vector<std::string> passi;
  // passi is declared before the list, so it is still alive whenever the list reports to it.
  ListaOsservata lista(Annotatore{&passi});
  for (const auto& parola : caso.prima) {
    lista.push_Coda(parola);
  }
  // Drops the steps reported while the list was being filled, leaving only those of the operation
  // under test.
  passi.clear();
  try {
    caso.operazione(lista);
  } catch (const std::out_of_range&) {
    // elementAt with no node at the position: its steps are what is checked
  }
  // Compared before the list is emptied, because the pops below add steps of their own to the same
  // vector.
  EXPECT_EQ(passi, caso.passi);
  // svuota takes a list with the default observer, which is another type, so the loop is repeated
  // here.
  while (lista.pop_Testa() == 1) {
  }
}

// clang-format off
const CasoPassi casiPassi[] = {
    {"push_Testa", {"a", "b"}, [](ListaOsservata& l) { l.push_Testa("x"); },
     {"push_Testa inizio 'x' [a,b] 2",
      "push_Testa nuovoNodo (x) [a,b] 2",
      "push_Testa nuovoNextTesta (x) [a,b] 2",
      "push_Testa testaSulNuovo (x) [x,a,b] 2",
      "push_Testa lunghezzaPiuUno (x) [x,a,b] 3",
      "push_Testa fine [x,a,b] 3"}},
    {"push_Coda", {"a", "b", "c"}, [](ListaOsservata& l) { l.push_Coda("x"); },
     {"push_Coda inizio 'x' [a,b,c] 3",
      "push_Coda nuovoNodo (x) [a,b,c] 3",
      "push_Coda provaVuota=falso [a,b,c] 3",
      "push_Coda camminoDallaTesta (a,x) [a,b,c] 3",
      "push_Coda provaSeguito=vero [a,b,c] 3",
      "push_Coda avanza (b,x) [a,b,c] 3",
      "push_Coda provaSeguito=vero [a,b,c] 3",
      "push_Coda avanza (c,x) [a,b,c] 3",
      "push_Coda provaSeguito=falso [a,b,c] 3",
      "push_Coda collegaInCoda (c,x) [a,b,c,x] 3",
      "push_Coda lunghezzaPiuUno (x) [a,b,c,x] 4",
      "push_Coda fine [a,b,c,x] 4"}},
    {"push_Coda_vuota", {}, [](ListaOsservata& l) { l.push_Coda("x"); },
     {"push_Coda inizio 'x' [] 0",
      "push_Coda nuovoNodo (x) [] 0",
      "push_Coda provaVuota=vero [] 0",
      "push_Coda testaSulNuovo (x) [x] 0",
      "push_Coda lunghezzaPiuUno (x) [x] 1",
      "push_Coda fine [x] 1"}},
    {"pop_Testa", {"a", "b"}, [](ListaOsservata& l) { l.pop_Testa(); },
     {"pop_Testa inizio [a,b] 2",
      "pop_Testa provaVuota=falso [a,b] 2",
      "pop_Testa primoDaTogliere (a) [a,b] 2",
      "pop_Testa testaAvanti (a) [b] 2",
      R"(rilascia inizio (a) "\n\tdato eliminato" [b] 2)",
      "rilascia rilasciato (rilasciato) [b] 2",
      "rilascia lunghezzaMenoUno [b] 1",
      "rilascia scritto [b] 1",
      "rilascia restituito #1 [b] 1",
      "rilascia fine [b] 1",
      "pop_Testa fine [b] 1"}},
    {"pop_Testa_vuota", {}, [](ListaOsservata& l) { l.pop_Testa(); },
     {"pop_Testa inizio [] 0",
      "pop_Testa provaVuota=vero [] 0",
      "pop_Testa scritto [] 0",
      "pop_Testa restituito #0 [] 0",
      "pop_Testa fine [] 0"}},
    {"pop_Coda", {"a", "b", "c"}, [](ListaOsservata& l) { l.pop_Coda(); },
     {"pop_Coda inizio [a,b,c] 3",
      "pop_Coda provaVuota=falso [a,b,c] 3",
      "pop_Coda provaUnico=falso [a,b,c] 3",
      "pop_Coda camminoDallaTesta (a) [a,b,c] 3",
      "pop_Coda provaPenultimo=vero [a,b,c] 3",
      "pop_Coda avanza (b) [a,b,c] 3",
      "pop_Coda provaPenultimo=falso [a,b,c] 3",
      "pop_Coda ultimoDaTogliere (b,c) [a,b,c] 3",
      "pop_Coda staccaUltimo (b,c) [a,b] 3",
      R"(rilascia inizio (c) "\n\tddato eliminato" [a,b] 3)",
      "rilascia rilasciato (rilasciato) [a,b] 3",
      "rilascia lunghezzaMenoUno [a,b] 2",
      "rilascia scritto [a,b] 2",
      "rilascia restituito #1 [a,b] 2",
      "rilascia fine [a,b] 2",
      "pop_Coda fine [a,b] 2"}},
    {"pop_Coda_ultimo_nodo", {"a"}, [](ListaOsservata& l) { l.pop_Coda(); },
     {"pop_Coda inizio [a] 1",
      "pop_Coda provaVuota=falso [a] 1",
      "pop_Coda provaUnico=vero [a] 1",
      "pop_Coda primoDaTogliere (a) [a] 1",
      "pop_Coda testaNulla (a) [] 1",
      R"(rilascia inizio (a) "\n\tdato eliminato" [] 1)",
      "rilascia rilasciato (rilasciato) [] 1",
      "rilascia lunghezzaMenoUno [] 0",
      "rilascia scritto [] 0",
      "rilascia restituito #1 [] 0",
      "rilascia fine [] 0",
      "pop_Coda fine [] 0"}},
    {"elementAt_2", {"a", "b", "c"}, [](ListaOsservata& l) { l.elementAt(2); },
     {"elementAt inizio #2 [a,b,c] 3",
      "elementAt provaVuota=falso [a,b,c] 3",
      "cerca inizio #2 [a,b,c] 3",
      "cerca camminoDallaTesta (a) #0 [a,b,c] 3",
      "cerca provaPosizione=vero [a,b,c] 3",
      "cerca avanza (b) #0 [a,b,c] 3",
      "cerca contatorePiuUno (b) #1 [a,b,c] 3",
      "cerca provaPosizione=vero [a,b,c] 3",
      "cerca avanza (c) #1 [a,b,c] 3",
      "cerca contatorePiuUno (c) #2 [a,b,c] 3",
      "cerca provaPosizione=falso [a,b,c] 3",
      "cerca restituito (c) [a,b,c] 3",
      "cerca fine [a,b,c] 3",
      "elementAt dallaChiamata (c) [a,b,c] 3",
      "elementAt provaNullo=falso [a,b,c] 3",
      "elementAt copiato [a,b,c] 3",
      "elementAt fine [a,b,c] 3"}},
    {"elementAt_fuori", {"a", "b"}, [](ListaOsservata& l) { l.elementAt(5); },
     {"elementAt inizio #5 [a,b] 2",
      "elementAt provaVuota=falso [a,b] 2",
      "cerca inizio #5 [a,b] 2",
      "cerca camminoDallaTesta (a) #0 [a,b] 2",
      "cerca provaPosizione=vero [a,b] 2",
      "cerca avanza (b) #0 [a,b] 2",
      "cerca contatorePiuUno (b) #1 [a,b] 2",
      "cerca provaPosizione=vero [a,b] 2",
      "cerca avanza (null) #1 [a,b] 2",
      "cerca contatorePiuUno (null) #2 [a,b] 2",
      "cerca provaPosizione=falso [a,b] 2",
      "cerca restituito (null) [a,b] 2",
      "cerca fine [a,b] 2",
      "elementAt dallaChiamata (null) [a,b] 2",
      "elementAt provaNullo=vero [a,b] 2",
      "elementAt fine [a,b] 2"}},
    {"elementAt_vuota", {}, [](ListaOsservata& l) { l.elementAt(0); },
     {"elementAt inizio #0 [] 0",
      "elementAt provaVuota=vero [] 0",
      "elementAt scritto [] 0",
      "elementAt fine [] 0"}},
    {"modificaAt_0", {"a", "b"}, [](ListaOsservata& l) { l.modificaAt(0, "x"); },
     {"modificaAt inizio #0 'x' [a,b] 2",
      "modificaAt provaVuota=falso [a,b] 2",
      "cerca inizio #0 [a,b] 2",
      "cerca camminoDallaTesta (a) #0 [a,b] 2",
      "cerca provaPosizione=falso [a,b] 2",
      "cerca restituito (a) [a,b] 2",
      "cerca fine [a,b] 2",
      "modificaAt dallaChiamata (a) [a,b] 2",
      "modificaAt provaNullo=falso [a,b] 2",
      "modificaAt modificato (x) [x,b] 2",
      "modificaAt scritto [x,b] 2",
      "modificaAt fine [x,b] 2"}},
    {"modificaAt_negativa", {"a"}, [](ListaOsservata& l) { l.modificaAt(-1, "x"); },
     {"modificaAt inizio #-1 'x' [a] 1",
      "modificaAt provaVuota=falso [a] 1",
      "cerca inizio #-1 [a] 1",
      "cerca camminoDallaTesta (a) #0 [a] 1",
      "cerca provaPosizione=vero [a] 1",
      "cerca avanza (null) #0 [a] 1",
      "cerca contatorePiuUno (null) #1 [a] 1",
      "cerca provaPosizione=falso [a] 1",
      "cerca restituito (null) [a] 1",
      "cerca fine [a] 1",
      "modificaAt dallaChiamata (null) [a] 1",
      "modificaAt provaNullo=vero [a] 1",
      "modificaAt scritto [a] 1",
      "modificaAt fine [a] 1"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Lista, Passi, testing::ValuesIn(casiPassi),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// The list holds its observer: a copy of the list reports to the same one,
// and the default observer takes no room, so a list is its two fields.
TEST(Osservatore, UnaCopiaRiferisceAlloStesso) {
  const Cattura silenzio(std::cout);
  std::vector<std::string> passi;
  ListaOsservata lista(Annotatore{&passi});
  lista.push_Testa("a");
  // Forgets the push made through the original, so whatever is recorded from here on comes from
  // the copy.
  passi.clear();
  ListaOsservata copia = lista;
  EXPECT_EQ(copia.elementAt(0), "a");
  EXPECT_EQ(passi, (Testi{"elementAt inizio #0 [a] 1", "elementAt provaVuota=falso [a] 1",
                          "cerca inizio #0 [a] 1", "cerca camminoDallaTesta (a) #0 [a] 1",
                          "cerca provaPosizione=falso [a] 1", "cerca restituito (a) [a] 1",
                          "cerca fine [a] 1", "elementAt dallaChiamata (a) [a] 1",
                          "elementAt provaNullo=falso [a] 1", "elementAt copiato [a] 1",
                          "elementAt fine [a] 1"}));
  // One pop through the original releases the node both lists point to; the copy must not be used
  // after it.
  EXPECT_EQ(lista.pop_Testa(), 1);
}

// A model of the expected layout, with the same padding the compiler gives a count beside a
// pointer: with 8-byte pointers, 4 bytes, 4 of padding and 8 make 16.
struct DueCampi {
  std::int32_t lunghezza;
  void* testa;
};
// Stops the build if the default observer takes up room or the list gains a field that does not
// fit in the padding.
static_assert(sizeof(Lista<std::string>) == sizeof(DueCampi));

}  // namespace
