// The calls an operation is in, as step mode follows them: each with its
// parameters, counters and pointers in the order a frame shows them, the
// pointers a step names in place of those named before.
#include "chiamate.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "lista_di_parole.h"

namespace {

using Tipo = Valore::Tipo;

std::vector<std::string> nomiDi(const Chiamate::Chiamata& chiamata) {
  std::vector<std::string> nomi;
  for (const Valore& valore : chiamata.tutti()) {
    nomi.emplace_back(valore.nome);
  }
  return nomi;
}

struct InUnaChiamata : testing::Test {
  InUnaChiamata() {
    for (const char* parola : {"a", "b", "c"}) {
      lista.push_Coda(parola);
    }
    chiamate.svuota();
    chiamate.entra("cerca");
  }
  ~InUnaChiamata() override {
    while (lista.pop_Testa() == 1) {
    }
  }
  InUnaChiamata(const InUnaChiamata&) = delete;
  InUnaChiamata& operator=(const InUnaChiamata&) = delete;
  InUnaChiamata(InUnaChiamata&&) = delete;
  InUnaChiamata& operator=(InUnaChiamata&&) = delete;

  Valore puntatore(const char* nome, int posizione) const {
    return {.nome = nome,
            .tipo = Tipo::puntatore,
            .nodo = std::next(lista.begin(), posizione),
            .posizione = posizione};
  }

  ListaDiParole lista;
  Chiamate chiamate;
};

// Parameters first, then counters, then pointers, whatever the order the
// steps name them in.
TEST_F(InUnaChiamata, NellOrdineDiUnFotogramma) {
  chiamate.parametro({.nome = "posizione", .tipo = Tipo::numero, .numero = 2});
  const Valore corrente = puntatore("corrente", 0);
  chiamate.puntatori({&corrente, 1});
  chiamate.numero("contatore", 0);
  EXPECT_EQ(nomiDi(chiamate.ultima()),
            (std::vector<std::string>{"posizione", "contatore", "corrente"}));
  chiamate.numero("contatore", 1);
  EXPECT_EQ(chiamate.ultima().contatore()->numero, 1);
  EXPECT_TRUE(chiamate.ultima().tutti().front().parametro);
}

// The pointers a step names replace those named before (a pointer out of
// scope is gone); a parameter named again is the parameter.
TEST_F(InUnaChiamata, IPuntatoriNominatiSostituisconoIPrecedenti) {
  chiamate.parametro(puntatore("tolto", 2));
  const Valore due[] = {puntatore("corrente", 0), puntatore("nuovo", 1)};
  chiamate.puntatori(due);
  const Valore solo[] = {puntatore("nuovo", 1), puntatore("tolto", 1)};
  chiamate.puntatori(solo);
  EXPECT_EQ(nomiDi(chiamate.ultima()), (std::vector<std::string>{"tolto", "nuovo"}));
  EXPECT_EQ(chiamate.ultima().tutti().front().posizione, 1);
  EXPECT_TRUE(chiamate.ultima().tutti().front().parametro);
}

// A node released: every pointer at it, in every call, now points at
// memory given back.
TEST_F(InUnaChiamata, UnNodoRilasciatoPerTutte) {
  Valore aParte = puntatore("tolto", 2);
  aParte.aParte = true;
  chiamate.puntatori({&aParte, 1});
  chiamate.entra("rilascia");
  chiamate.parametro(aParte);
  chiamate.rilasciato(aParte.nodo);
  for (const auto& chiamata : chiamate.tutte()) {
    EXPECT_TRUE(chiamata.fuori()->rilasciato) << chiamata.funzione;
  }
  chiamate.esce();
  EXPECT_EQ(chiamate.quante(), 1U);
}

// The list's calls go no deeper than step mode shows: a call past them is
// not followed.
TEST_F(InUnaChiamata, NonPiuProfondeDelMassimo) {
  while (chiamate.entra("f")) {
  }
  EXPECT_EQ(chiamate.quante(), profonditaMassima);
}

}  // namespace
