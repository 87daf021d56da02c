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
#include <system_error>
#include <utility>
#include <vector>

#include "cattura.h"
#include "console.h"
#include "console_finta.h"
#include "memoria_negata.h"
#include "testi.h"

namespace {

using Testi = std::vector<std::string>;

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

ListaDiParole listaCon(const Testi& elementi) {
  ListaDiParole lista;
  for (const auto& elemento : elementi) {
    lista.push_Coda(elemento);
  }
  return lista;
}

Testi contenuto(ListaDiParole& lista) {
  Testi elementi;
  for (std::int32_t i = 0; i < lista.length(); ++i) {
    elementi.push_back(lista.elementAt(i));
  }
  return elementi;
}

void svuota(ListaDiParole& lista) {
  const Cattura silenzio(std::cout);
  while (lista.pop_Testa() == 1) {
  }
}

struct CasoSchermata {
  const char* nome;
  std::function<void(ListaDiParole&)> schermata;
  Testi prima;
  std::string ingresso;
  std::string uscita;  // the screen's own, between the title and the key wait
  std::string errori;
  Testi dopo;
  std::string resto;  // left unread on standard input
};

std::ostream& operator<<(std::ostream& os, const CasoSchermata& caso) { return os << caso.nome; }

const std::function<void(ListaDiParole&)> cerca = [](ListaDiParole& l) { cercaPosizione(l); };
const std::function<void(ListaDiParole&)> modifica = [](ListaDiParole& l) { modificaDato(l); };
const std::function<void(ListaDiParole&)> aggiungeInTesta = [](ListaDiParole& l) {
  aggiungiTesta(l);
};
const std::function<void(ListaDiParole&)> aggiungeInCoda = [](ListaDiParole& l) {
  aggiungiCoda(l);
};
const std::function<void(ListaDiParole&)> mostra = [](ListaDiParole& l) { visualizza(l); };

// The screens after the title, up to where they wait for input.
const std::string inTesta = testi::intestazioneInTesta + testi::chiediParola;
const std::string inCoda = testi::intestazioneInCoda + testi::chiediParola;
const std::string& promptCerca = testi::chiediPosizioneCerca;
const std::string promptModifica = testi::intestazioneModifica + testi::chiediPosizioneModifica;

const std::string cento(100, 'c');

const CasoSchermata casi[] = {
    {.nome = "aggiungiTesta",
     .schermata = aggiungeInTesta,
     .prima = {"a"},
     .ingresso = "ciao\n",
     .uscita = inTesta + totale(2) + "\n",
     .dopo = {"ciao", "a"},
     .resto = "\n"},
    {.nome = "aggiungiCoda",
     .schermata = aggiungeInCoda,
     .prima = {"a"},
     .ingresso = "ciao\n",
     .uscita = inCoda + totale(2) + "\n",
     .dopo = {"a", "ciao"},
     .resto = "\n"},
    {.nome = "aggiungi_prima_parola",
     .schermata = aggiungeInCoda,
     .ingresso = " \n\t\n  uno due\n",
     .uscita = inCoda + totale(1) + "\n",
     .dopo = {"uno"},
     .resto = " due\n"},
    {.nome = "aggiungi_senza_parola",
     .schermata = aggiungeInTesta,
     .prima = {"a"},
     .ingresso = " \n",
     .uscita = inTesta + testi::nessunDato + totale(1) + "\n",
     .dopo = {"a"}},
    {.nome = "aggiungi_utf8",
     .schermata = aggiungeInTesta,
     .ingresso = "perché\n",
     .uscita = inTesta + totale(1) + "\n",
     .dopo = {"perché"},
     .resto = "\n"},
    {.nome = "eliminaTesta_vuota",
     .schermata = eliminaTesta,
     .uscita = testi::intestazioneTogliTesta + testi::vuotaRimozione + totale(0)},
    {.nome = "eliminaTesta_due",
     .schermata = eliminaTesta,
     .prima = {"a", "b"},
     .uscita = testi::intestazioneTogliTesta + testi::eliminato + totale(1),
     .dopo = {"b"}},
    {.nome = "eliminaCoda_vuota",
     .schermata = eliminaCoda,
     .uscita = testi::intestazioneTogliCoda + testi::vuotaRimozione + totale(0)},
    {.nome = "eliminaCoda_uno",
     .schermata = eliminaCoda,
     .prima = {"a"},
     .uscita = testi::intestazioneTogliCoda + testi::eliminato + totale(0)},
    {.nome = "eliminaCoda_due",
     .schermata = eliminaCoda,
     .prima = {"a", "b"},
     .uscita = testi::intestazioneTogliCoda + testi::eliminatoInCoda + totale(1),
     .dopo = {"a"}},
    {.nome = "visualizza_vuota",
     .schermata = mostra,
     .uscita = testi::intestazioneMostra + testi::vuota},
    {.nome = "visualizza_tre",
     .schermata = mostra,
     .prima = {"due", "uno", "tre"},
     .uscita =
         testi::intestazioneMostra + elemento(0, "due") + elemento(1, "uno") + elemento(2, "tre"),
     .dopo = {"due", "uno", "tre"}},
    {.nome = "cerca_ultima",
     .schermata = cerca,
     .prima = {"a", "b", "c"},
     .ingresso = "2\n",
     .uscita = promptCerca + datoAlla(2, "c"),
     .dopo = {"a", "b", "c"},
     .resto = "\n"},
    {.nome = "cerca_segno_e_zeri",
     .schermata = cerca,
     .prima = {"a", "b"},
     .ingresso = "+001 resto\n",
     .uscita = promptCerca + datoAlla(1, "b"),
     .dopo = {"a", "b"},
     .resto = " resto\n"},
    {.nome = "cerca_oltre",
     .schermata = cerca,
     .prima = {"a", "b", "c"},
     .ingresso = "3\n",
     .uscita = promptCerca,
     .errori = erroreUno,
     .dopo = {"a", "b", "c"},
     .resto = "\n"},
    {.nome = "cerca_negativa",
     .schermata = cerca,
     .prima = {"a"},
     .ingresso = "-1\n",
     .uscita = promptCerca,
     .errori = erroreUno,
     .dopo = {"a"},
     .resto = "\n"},
    {.nome = "cerca_minimo",
     .schermata = cerca,
     .prima = {"a"},
     .ingresso = "-2147483648\n",
     .uscita = promptCerca,
     .errori = erroreUno,
     .dopo = {"a"},
     .resto = "\n"},
    {.nome = "cerca_vuota",
     .schermata = cerca,
     .ingresso = "0\n",
     .uscita = promptCerca,
     .errori = erroreUno,
     .resto = "\n"},
    {.nome = "cerca_lettere",
     .schermata = cerca,
     .prima = {"a"},
     .ingresso = "abc def\nzero\n",
     .uscita = promptCerca,
     .errori = erroreUno,
     .dopo = {"a"},
     .resto = "zero\n"},
    {.nome = "cerca_troppo_grande",
     .schermata = cerca,
     .prima = {"a"},
     .ingresso = "2147483648 0\n1\n",
     .uscita = promptCerca,
     .errori = erroreUno,
     .dopo = {"a"},
     .resto = "1\n"},
    {.nome = "cerca_fine_ingresso",
     .schermata = cerca,
     .prima = {"a"},
     .uscita = promptCerca,
     .errori = erroreUno,
     .dopo = {"a"}},
    {.nome = "modifica",
     .schermata = modifica,
     .prima = {"a", "b"},
     .ingresso = "1 nuovo\n",
     .uscita = promptModifica + attualeAlla(1, "b") + testi::chiediNuovo + testi::modificato,
     .dopo = {"a", "nuovo"},
     .resto = "\n"},
    {.nome = "modifica_lettere_attaccate",
     .schermata = modifica,
     .prima = {"a", "b"},
     .ingresso = "1abc\n",
     .uscita = promptModifica + attualeAlla(1, "b") + testi::chiediNuovo + testi::modificato,
     .dopo = {"a", "abc"},
     .resto = "\n"},
    {.nome = "modifica_due_parole",
     .schermata = modifica,
     .prima = {"a"},
     .ingresso = "0\nuno due\n",
     .uscita = promptModifica + attualeAlla(0, "a") + testi::chiediNuovo + testi::modificato,
     .dopo = {"uno"},
     .resto = " due\n"},
    {.nome = "modifica_senza_parola",
     .schermata = modifica,
     .prima = {"a"},
     .ingresso = "0\n",
     .uscita = promptModifica + attualeAlla(0, "a") + testi::chiediNuovo + testi::nonModificabile,
     .dopo = {"a"}},
    {.nome = "modifica_oltre",
     .schermata = modifica,
     .prima = {"a"},
     .ingresso = "1\nnuovo\n",
     .uscita = promptModifica,
     .errori = erroreUno,
     .dopo = {"a"},
     .resto = "\nnuovo\n"},
    {.nome = "modifica_lettere",
     .schermata = modifica,
     .prima = {"a"},
     .ingresso = "x\nnuovo\n",
     .uscita = promptModifica,
     .errori = erroreUno,
     .dopo = {"a"},
     .resto = "nuovo\n"},
};

// What a screen wrote, left on standard input, and made of the list.
struct Esito {
  std::string uscita;
  std::string errori;
  Testi dopo;
  std::string resto;
};

// Runs a screen on a list of the words prima, with ingresso on standard
// input, refusing the allocation of the size daNegare (0: none).
Esito esegui(const std::function<void(ListaDiParole&)>& schermata, const Testi& prima,
             const std::string& ingresso, std::size_t daNegare = 0) {
  auto lista = listaCon(prima);
  Banco banco(ingresso);
  memoria::negaLaDimensione(daNegare);
  schermata(lista);
  EXPECT_TRUE(memoria::negataEFinita()) << "l'allocazione da negare non c'è stata";
  Esito esito{banco.uscita(), banco.errori(), contenuto(lista), banco.resto()};
  svuota(lista);
  return esito;
}

class Schermata : public testing::TestWithParam<CasoSchermata> {};

// A screen's own text and operation; the title before it and the key wait
// after it are the menu loop's (the Menu tests below).
TEST_P(Schermata, ScriveLeSueRighe) {
  const CasoSchermata& caso = GetParam();
  const Esito esito = esegui(caso.schermata, caso.prima, caso.ingresso);
  EXPECT_EQ(esito.uscita, caso.uscita);
  EXPECT_EQ(esito.errori, caso.errori);
  EXPECT_EQ(esito.dopo, caso.dopo);
  EXPECT_EQ(esito.resto, caso.resto);
  EXPECT_EQ(console_finta::tasti().size(), 1U) << "il tasto lo attende il ciclo del menu";
}

INSTANTIATE_TEST_SUITE_P(Schermate, Schermata, testing::ValuesIn(casi),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// The allocation refused: an insertion's node, the copy of an element of
// 100 bytes that a look-up makes, or the first block of a long word being
// read (the stream reads a word in blocks of 128 bytes).
enum class Allocazione { nodo, copiaDiCento, bloccoDiParola };

// A word longer than one block, and what follows it on its line.
const std::string lunga(300, 'p');

std::size_t dimensione(Allocazione allocazione) {
  if (allocazione == Allocazione::nodo) {
    ListaDiParole lista;
    const std::size_t delNodo = memoria::dimensioneDi([&] { lista.push_Testa("a"); });
    svuota(lista);
    return delNodo;
  }
  if (allocazione == Allocazione::bloccoDiParola) {
    std::istringstream ingresso(lunga);
    std::string parola;
    return memoria::dimensioneDi([&] { ingresso >> parola; });
  }
  return memoria::dimensioneDi([] { [[maybe_unused]] const std::string copia = cento; });
}

struct CasoMemoria {
  const char* nome;
  std::function<void(ListaDiParole&)> schermata;
  Testi prima;
  std::string ingresso;
  std::string uscita;  // the screen's own
  Testi dopo;          // exactly the list before: nothing is lost
  std::string resto;   // left unread on standard input
  Allocazione negata;
};

std::ostream& operator<<(std::ostream& os, const CasoMemoria& caso) { return os << caso.nome; }

const CasoMemoria senzaMemoria[] = {
    {.nome = "aggiungiTesta_senza_memoria",
     .schermata = aggiungeInTesta,
     .prima = {"a"},
     .ingresso = "ciao\n",
     .uscita = inTesta + totale(1) + "\n",
     .dopo = {"a"},
     .resto = "\n",
     .negata = Allocazione::nodo},
    {.nome = "aggiungiCoda_senza_memoria",
     .schermata = aggiungeInCoda,
     .prima = {"a", "b"},
     .ingresso = "ciao\n",
     .uscita = inCoda + totale(2) + "\n",
     .dopo = {"a", "b"},
     .resto = "\n",
     .negata = Allocazione::nodo},
    {.nome = "cerca_senza_memoria",
     .schermata = cerca,
     .prima = {cento},
     .ingresso = "0\n",
     .uscita = promptCerca,
     .dopo = {cento},
     .resto = "\n",
     .negata = Allocazione::copiaDiCento},
    {.nome = "modifica_senza_memoria",
     .schermata = modifica,
     .prima = {"a", cento},
     .ingresso = "1 nuovo\n",
     .uscita = promptModifica,
     .dopo = {"a", cento},
     .resto = " nuovo\n",
     .negata = Allocazione::copiaDiCento},
    // The word itself does not fit: nothing of it is stored, now or at a
    // later prompt.
    {.nome = "aggiungiTesta_senza_memoria_per_la_parola",
     .schermata = aggiungeInTesta,
     .prima = {"a"},
     .ingresso = lunga + " dopo\n",
     .uscita = inTesta + totale(1) + "\n",
     .dopo = {"a"},
     .resto = " dopo\n",
     .negata = Allocazione::bloccoDiParola},
    {.nome = "modifica_senza_memoria_per_la_parola",
     .schermata = modifica,
     .prima = {"a"},
     .ingresso = "0 " + lunga + "\tdopo\n",
     .uscita = promptModifica + attualeAlla(0, "a") + testi::chiediNuovo,
     .dopo = {"a"},
     .resto = "\tdopo\n",
     .negata = Allocazione::bloccoDiParola},
};

class SenzaMemoria : public testing::TestWithParam<CasoMemoria> {};

// Memory runs out in the middle of a screen's operation: the screen says so
// on standard error, the list is as it was, and the program goes on.
TEST_P(SenzaMemoria, LoDiceELaListaResta) {
  const CasoMemoria& caso = GetParam();
  if (!memoria::siPuoNegare()) {
    GTEST_SKIP() << "operator new è sostituito da altri (valgrind): nessuna allocazione si nega";
  }
  const Esito esito = esegui(caso.schermata, caso.prima, caso.ingresso, dimensione(caso.negata));
  EXPECT_EQ(esito.uscita, caso.uscita);
  EXPECT_EQ(esito.errori, testi::memoriaEsaurita);
  EXPECT_EQ(esito.dopo, caso.dopo);
  EXPECT_EQ(esito.resto, caso.resto);
}

INSTANTIATE_TEST_SUITE_P(Schermate, SenzaMemoria, testing::ValuesIn(senzaMemoria),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A standard input that cannot be read: once the bytes before the error are
// taken, its buffer throws, as a file's buffer does on a read error (a
// directory, a closed or write-only descriptor, EIO).
class IngressoGuasto : public std::streambuf {
 public:
  explicit IngressoGuasto(std::string prima) : prima_(std::move(prima)) {
    setg(prima_.data(), prima_.data(), prima_.data() + prima_.size());
  }

 protected:
  int_type underflow() override {
    throw std::ios_base::failure("lettura fallita",
                                 std::make_error_code(std::errc::is_a_directory));
  }

 private:
  std::string prima_;
};

struct CasoGuasto {
  const char* nome;
  std::function<void(ListaDiParole&)> schermata;
  Testi prima;
  std::string ingresso;  // read before the error
  std::string uscita;    // as at the end of input
  std::string errori;
  Testi dopo;  // the list as it was, unless the error came after a whole word
};

std::ostream& operator<<(std::ostream& os, const CasoGuasto& caso) { return os << caso.nome; }

const CasoGuasto guasti[] = {
    {.nome = "aggiungiTesta",
     .schermata = aggiungeInTesta,
     .prima = {"a"},
     .uscita = inTesta + testi::nessunDato + totale(1) + "\n",
     .dopo = {"a"}},
    {.nome = "aggiungiCoda_a_meta_parola",
     .schermata = aggiungeInCoda,
     .prima = {"a"},
     .ingresso = "  par",
     .uscita = inCoda + testi::nessunDato + totale(1) + "\n",
     .dopo = {"a"}},
    {.nome = "cerca",
     .schermata = cerca,
     .prima = {"a"},
     .uscita = promptCerca,
     .errori = erroreUno,
     .dopo = {"a"}},
    {.nome = "cerca_a_meta_numero",
     .schermata = cerca,
     .prima = {"a", "b"},
     .ingresso = "1",
     .uscita = promptCerca,
     .errori = erroreUno,
     .dopo = {"a", "b"}},
    {.nome = "modifica",
     .schermata = modifica,
     .prima = {"a"},
     .uscita = promptModifica,
     .errori = erroreUno,
     .dopo = {"a"}},
    {.nome = "modifica_nuovo_dato",
     .schermata = modifica,
     .prima = {"a"},
     .ingresso = "0\n",
     .uscita = promptModifica + attualeAlla(0, "a") + testi::chiediNuovo + testi::nonModificabile,
     .dopo = {"a"}},
};

class IngressoIlleggibile : public testing::TestWithParam<CasoGuasto> {};

// A read error is a failed read: the screen says what it says at the end of
// input, the list is kept, and the next prompt fails the same way, nothing
// thrown out of the screen.
TEST_P(IngressoIlleggibile, ComeLaFineDellIngresso) {
  const CasoGuasto& caso = GetParam();
  auto lista = listaCon(caso.prima);
  Banco banco("");
  IngressoGuasto guasto(caso.ingresso);
  std::cin.rdbuf(&guasto);
  ASSERT_NO_THROW(caso.schermata(lista));
  EXPECT_EQ(banco.uscita(), caso.uscita);
  EXPECT_EQ(banco.errori(), caso.errori);
  ASSERT_NO_THROW(aggiungiTesta(lista));
  EXPECT_EQ(banco.uscita(), inTesta + testi::nessunDato + totale(lista.length()) + "\n");
  EXPECT_EQ(contenuto(lista), caso.dopo);
  svuota(lista);
}

INSTANTIATE_TEST_SUITE_P(Schermate, IngressoIlleggibile, testing::ValuesIn(guasti),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Ingresso, UnaLetturaFallitaNonBloccaLeSeguenti) {
  ListaDiParole lista;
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
  ListaDiParole lista;
  // 0x100 stands for a key of several bytes; 0x131 narrows to '1' and must not select it.
  Banco banco("", {'E', 'V', '0', '7', ' ', '\r', 0xE8, console::tastoEsteso, 0x131, 'e'});
  EXPECT_EQ(cicloMenu(lista, {}), 1);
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
  ListaDiParole lista;
  Banco banco("uno\ndue\n0\n0 nuovo\n",
              {'1', 'x', '3', 'x', '5', 'x', '6', 'x', 'v', 'x', '4', 'x', '2', 'x', 'e'});
  EXPECT_EQ(cicloMenu(lista, {}), 1);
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
  ListaDiParole lista;
  Banco banco("ciao\n", {'1'});
  EXPECT_EQ(cicloMenu(lista, {}), 1);
  EXPECT_EQ(banco.uscita(), menuIntero + titolo + inTesta + totale(1) + "\n" +
                                console_finta::segnoTasto + menuIntero);
  svuota(lista);
}

}  // namespace
