// The screens and the menu loop, run without a terminal: keys from a script,
// standard input from a string, and standard output and error captured.
#include "schermate.h"
#include "menu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cattura.h"
#include "console.h"
#include "console_finta.h"
#include "testi.h"

namespace {

// The size of the next allocation to refuse with std::bad_alloc, as when
// memory runs out; 0 refuses none.
std::size_t allocazioneNegata = 0;

}  // namespace

void* operator new(std::size_t dimensione) {
  if (dimensione != 0 && dimensione == allocazioneNegata) {
    allocazioneNegata = 0;
    throw std::bad_alloc();
  }
  // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): this is the allocator
  if (void* memoria = std::malloc(dimensione == 0 ? 1 : dimensione)) {
    return memoria;
  }
  throw std::bad_alloc();
}

// NOLINTBEGIN(cppcoreguidelines-no-malloc): the allocator's other half
void operator delete(void* memoria) noexcept { std::free(memoria); }
void operator delete(void* memoria, std::size_t /*dimensione*/) noexcept { std::free(memoria); }
// NOLINTEND(cppcoreguidelines-no-malloc)

namespace {

// False where something else has replaced operator new over ours, as
// valgrind does: allocations cannot then be refused on demand.
bool siPuoNegare() {
  constexpr std::size_t prova = 12'345;
  allocazioneNegata = prova;
  try {
    const auto memoria = std::make_unique<char[]>(prova);
  } catch (const std::bad_alloc&) {
    return true;
  }
  allocazioneNegata = 0;
  return false;
}

using Testi = std::vector<std::string>;
using ListaDiTesti = Lista<std::string>;

using testi::attualeAlla;
using testi::datoAlla;
using testi::elemento;
using testi::erroreUno;
using testi::totale;

const std::string titolo = testi::conTitolo(console_finta::segnoPulisci);
const std::string menuIntero = testi::menu(console_finta::segnoPulisci) + console_finta::segnoTasto;

// Standard input, output and error of one test, and the script of keys.
class Banco {
 public:
  explicit Banco(const std::string& ingresso, std::vector<int> tasti = {'x'})
      : ingresso_(ingresso), precedente_(std::cin.rdbuf(ingresso_.rdbuf())) {
    std::cin.clear();
    console_finta::tasti().assign(tasti.begin(), tasti.end());
  }
  ~Banco() { std::cin.rdbuf(precedente_); }
  Banco(const Banco&) = delete;
  Banco& operator=(const Banco&) = delete;
  Banco(Banco&&) = delete;
  Banco& operator=(Banco&&) = delete;

  std::string uscita() { return uscita_.prendi(); }
  std::string errori() { return errori_.prendi(); }
  // What the screens left unread on standard input.
  std::string resto() {
    std::cin.clear();
    return {std::istreambuf_iterator<char>(std::cin), {}};
  }

 private:
  std::istringstream ingresso_;
  std::streambuf* precedente_;
  Cattura uscita_{std::cout};
  Cattura errori_{std::cerr};
};

ListaDiTesti listaCon(const Testi& elementi) {
  ListaDiTesti lista;
  for (const auto& elemento : elementi) {
    lista.push_Coda(elemento);
  }
  return lista;
}

Testi contenuto(ListaDiTesti& lista) {
  Testi elementi;
  for (std::int32_t i = 0; i < lista.length(); ++i) {
    elementi.push_back(lista.elementAt(i));
  }
  return elementi;
}

void svuota(ListaDiTesti& lista) {
  const Cattura silenzio(std::cout);
  while (lista.pop_Testa() == 1) {
  }
}

struct CasoSchermata {
  const char* nome;
  std::function<void(ListaDiTesti&)> schermata;
  Testi prima;
  std::string ingresso;
  std::string uscita;  // the screen's own, between the title and the key wait
  std::string errori;
  Testi dopo;
  std::string resto;                  // left unread on standard input
  std::size_t allocazioneNegata = 0;  // see allocazioneNegata above
};

std::ostream& operator<<(std::ostream& os, const CasoSchermata& caso) { return os << caso.nome; }

const std::function<void(ListaDiTesti&)> cerca = [](ListaDiTesti& l) { cercaPosizione(l); };
const std::function<void(ListaDiTesti&)> mostra = [](ListaDiTesti& l) { visualizza(l); };

// The screens after the title, up to where they wait for input.
const std::string inTesta = testi::intestazioneInTesta + testi::chiediParola;
const std::string inCoda = testi::intestazioneInCoda + testi::chiediParola;
const std::string& promptCerca = testi::chiediPosizioneCerca;
const std::string promptModifica = testi::intestazioneModifica + testi::chiediPosizioneModifica;

// A node, and a copy of an element of 100 bytes: the allocations that an
// insertion and a look-up make.
constexpr std::size_t nodo = sizeof(std::string) + sizeof(void*);
const std::string cento(100, 'c');
const std::string& memoriaEsaurita = testi::memoriaEsaurita;

const CasoSchermata casi[] = {
    {"aggiungiTesta_senza_memoria",
     aggiungiTesta,
     {"a"},
     "ciao\n",
     inTesta + totale(1) + "\n",
     memoriaEsaurita,
     {"a"},
     "\n",
     nodo},
    {"aggiungiCoda_senza_memoria",
     aggiungiCoda,
     {"a", "b"},
     "ciao\n",
     inCoda + totale(2) + "\n",
     memoriaEsaurita,
     {"a", "b"},
     "\n",
     nodo},
    {"cerca_senza_memoria",
     cerca,
     {cento},
     "0\n",
     promptCerca,
     memoriaEsaurita,
     {cento},
     "\n",
     cento.size() + 1},
    {"modifica_senza_memoria",
     modificaDato,
     {"a", cento},
     "1 nuovo\n",
     promptModifica,
     memoriaEsaurita,
     {"a", cento},
     " nuovo\n",
     cento.size() + 1},
    {"aggiungiTesta",
     aggiungiTesta,
     {"a"},
     "ciao\n",
     inTesta + totale(2) + "\n",
     "",
     {"ciao", "a"},
     "\n"},
    {"aggiungiCoda",
     aggiungiCoda,
     {"a"},
     "ciao\n",
     inCoda + totale(2) + "\n",
     "",
     {"a", "ciao"},
     "\n"},
    {"aggiungi_prima_parola",
     aggiungiCoda,
     {},
     " \n\t\n  uno due\n",
     inCoda + totale(1) + "\n",
     "",
     {"uno"},
     " due\n"},
    {"aggiungi_senza_parola",
     aggiungiTesta,
     {"a"},
     " \n",
     inTesta + testi::nessunDato + totale(1) + "\n",
     "",
     {"a"},
     ""},
    {"aggiungi_utf8",
     aggiungiTesta,
     {},
     "perché\n",
     inTesta + totale(1) + "\n",
     "",
     {"perché"},
     "\n"},
    {"eliminaTesta_vuota",
     eliminaTesta,
     {},
     "",
     testi::intestazioneTogliTesta + testi::vuotaRimozione + totale(0),
     "",
     {},
     ""},
    {"eliminaTesta_due",
     eliminaTesta,
     {"a", "b"},
     "",
     testi::intestazioneTogliTesta + testi::eliminato + totale(1),
     "",
     {"b"},
     ""},
    {"eliminaCoda_vuota",
     eliminaCoda,
     {},
     "",
     testi::intestazioneTogliCoda + testi::vuotaRimozione + totale(0),
     "",
     {},
     ""},
    {"eliminaCoda_uno",
     eliminaCoda,
     {"a"},
     "",
     testi::intestazioneTogliCoda + testi::eliminato + totale(0),
     "",
     {},
     ""},
    {"eliminaCoda_due",
     eliminaCoda,
     {"a", "b"},
     "",
     testi::intestazioneTogliCoda + testi::eliminatoInCoda + totale(1),
     "",
     {"a"},
     ""},
    {"visualizza_vuota", mostra, {}, "", testi::intestazioneMostra + testi::vuota, "", {}, ""},
    {"visualizza_tre",
     mostra,
     {"due", "uno", "tre"},
     "",
     testi::intestazioneMostra + elemento(0, "due") + elemento(1, "uno") + elemento(2, "tre"),
     "",
     {"due", "uno", "tre"},
     ""},
    {"cerca_ultima",
     cerca,
     {"a", "b", "c"},
     "2\n",
     promptCerca + datoAlla(2, "c"),
     "",
     {"a", "b", "c"},
     "\n"},
    {"cerca_segno_e_zeri",
     cerca,
     {"a", "b"},
     "+001 resto\n",
     promptCerca + datoAlla(1, "b"),
     "",
     {"a", "b"},
     " resto\n"},
    {"cerca_oltre", cerca, {"a", "b", "c"}, "3\n", promptCerca, erroreUno, {"a", "b", "c"}, "\n"},
    {"cerca_negativa", cerca, {"a"}, "-1\n", promptCerca, erroreUno, {"a"}, "\n"},
    {"cerca_minimo", cerca, {"a"}, "-2147483648\n", promptCerca, erroreUno, {"a"}, "\n"},
    {"cerca_vuota", cerca, {}, "0\n", promptCerca, erroreUno, {}, "\n"},
    {"cerca_lettere", cerca, {"a"}, "abc def\nzero\n", promptCerca, erroreUno, {"a"}, "zero\n"},
    {"cerca_troppo_grande",
     cerca,
     {"a"},
     "2147483648 0\n1\n",
     promptCerca,
     erroreUno,
     {"a"},
     "1\n"},
    {"cerca_fine_ingresso", cerca, {"a"}, "", promptCerca, erroreUno, {"a"}, ""},
    {"modifica",
     modificaDato,
     {"a", "b"},
     "1 nuovo\n",
     promptModifica + attualeAlla(1, "b") + testi::chiediNuovo + testi::modificato,
     "",
     {"a", "nuovo"},
     "\n"},
    {"modifica_lettere_attaccate",
     modificaDato,
     {"a", "b"},
     "1abc\n",
     promptModifica + attualeAlla(1, "b") + testi::chiediNuovo + testi::modificato,
     "",
     {"a", "abc"},
     "\n"},
    {"modifica_due_parole",
     modificaDato,
     {"a"},
     "0\nuno due\n",
     promptModifica + attualeAlla(0, "a") + testi::chiediNuovo + testi::modificato,
     "",
     {"uno"},
     " due\n"},
    {"modifica_senza_parola",
     modificaDato,
     {"a"},
     "0\n",
     promptModifica + attualeAlla(0, "a") + testi::chiediNuovo + testi::nonModificabile,
     "",
     {"a"},
     ""},
    {"modifica_oltre",
     modificaDato,
     {"a"},
     "1\nnuovo\n",
     promptModifica,
     erroreUno,
     {"a"},
     "\nnuovo\n"},
    {"modifica_lettere",
     modificaDato,
     {"a"},
     "x\nnuovo\n",
     promptModifica,
     erroreUno,
     {"a"},
     "nuovo\n"},
};

class Schermata : public testing::TestWithParam<CasoSchermata> {};

// A screen's own text and operation; the title before it and the key wait
// after it are the menu loop's (the Menu tests below).
TEST_P(Schermata, ScriveLeSueRighe) {
  const CasoSchermata& caso = GetParam();
  if (caso.allocazioneNegata != 0 && !siPuoNegare()) {
    GTEST_SKIP() << "operator new è sostituito da altri (valgrind): nessuna allocazione si nega";
  }
  auto lista = listaCon(caso.prima);
  Banco banco(caso.ingresso);

  allocazioneNegata = caso.allocazioneNegata;
  caso.schermata(lista);
  EXPECT_EQ(allocazioneNegata, 0U) << "l'allocazione da negare non c'è stata";
  allocazioneNegata = 0;

  EXPECT_EQ(banco.uscita(), caso.uscita);
  EXPECT_EQ(banco.errori(), caso.errori);
  EXPECT_EQ(contenuto(lista), caso.dopo);
  EXPECT_EQ(banco.resto(), caso.resto);
  EXPECT_EQ(console_finta::tasti().size(), 1U) << "il tasto lo attende il ciclo del menu";
  svuota(lista);
}

INSTANTIATE_TEST_SUITE_P(Schermate, Schermata, testing::ValuesIn(casi),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Ingresso, UnaLetturaFallitaNonBloccaLeSeguenti) {
  ListaDiTesti lista;
  Banco banco("abc\nuno\n7\ndue\n");
  cercaPosizione(lista);
  aggiungiTesta(lista);
  modificaDato(lista);
  aggiungiCoda(lista);
  EXPECT_EQ(contenuto(lista), (Testi{"uno", "due"}));
  EXPECT_EQ(banco.errori(), erroreUno + erroreUno);
  svuota(lista);
}

TEST(Menu, ITastiFuoriMenuRidisegnanoSoltanto) {
  ListaDiTesti lista;
  // 0x100 stands for a key of several bytes; 0x131 narrows to '1' and must not select it.
  Banco banco("", {'E', 'V', '0', '7', ' ', '\r', 0xE8, console::tastoEsteso, 0x131, 'e'});
  EXPECT_EQ(cicloMenu(lista), 1);
  std::string attesa;
  for (int i = 0; i < 10; ++i) {
    attesa += menuIntero;
  }
  EXPECT_EQ(banco.uscita(), attesa);
  EXPECT_EQ(lista.length(), 0);
}

// Each menu key opens its own screen, and no other: the whole output, screen
// by screen, in the order of the keys.
TEST(Menu, OgniTastoDelMenuApreLaSuaSchermata) {
  ListaDiTesti lista;
  Banco banco("uno\ndue\n0\n0 nuovo\n",
              {'1', 'x', '3', 'x', '5', 'x', '6', 'x', 'v', 'x', '4', 'x', '2', 'x', 'e'});
  EXPECT_EQ(cicloMenu(lista), 1);
  const std::string tasto = console_finta::segnoTasto;
  const std::string schermi[] = {
      inTesta + totale(1) + "\n",
      inCoda + totale(2) + "\n",
      promptCerca + datoAlla(0, "uno"),
      promptModifica + attualeAlla(0, "uno") + testi::chiediNuovo + testi::modificato,
      testi::intestazioneMostra + elemento(0, "nuovo") + elemento(1, "due"),
      testi::intestazioneTogliCoda + testi::eliminatoInCoda + totale(1),
      testi::intestazioneTogliTesta + testi::eliminato + totale(0),
  };
  std::string atteso;
  for (const auto& schermo : schermi) {
    atteso.append(menuIntero).append(titolo).append(schermo).append(tasto);
  }
  EXPECT_EQ(banco.uscita(), atteso + menuIntero);
  EXPECT_EQ(lista.length(), 0);
}

TEST(Menu, FinitiITastiIlGiroTermina) {
  ListaDiTesti lista;
  Banco banco("ciao\n", {'1'});
  EXPECT_EQ(cicloMenu(lista), 1);
  EXPECT_EQ(banco.uscita(), menuIntero + titolo + inTesta + totale(1) + "\n" +
                                console_finta::segnoTasto + menuIntero);
  svuota(lista);
}

}  // namespace
