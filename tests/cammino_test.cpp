// A long walk as step mode follows it inline: the moves counted, the
// pointer's place followed, the last move's steps kept as they came; the
// test that stops the walk, or any other step, left to the recorder.
#include "cammino.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "lista.h"
#include "passi.h"

namespace {

using ListaSemplice = Lista<std::string>;
using Passo = passi::Passo<ListaSemplice>;
using passi::Azione;

constexpr std::uint_least32_t rigaDellaProva = 40;

struct UnCammino : testing::Test {
  UnCammino() {
    for (int i = 0; i < 20; ++i) {
      lista.push_Coda("n" + std::to_string(i));
    }
  }
  ~UnCammino() override {
    while (lista.pop_Testa() == 1) {
    }
  }
  UnCammino(const UnCammino&) = delete;
  UnCammino& operator=(const UnCammino&) = delete;
  UnCammino(UnCammino&&) = delete;
  UnCammino& operator=(UnCammino&&) = delete;

  Passo prova(bool esito) const {
    Passo passo;
    passo.azione = Azione::provaSeguito;
    passo.riga = rigaDellaProva;
    passo.prova = true;
    passo.esito = esito;
    return passo;
  }
  Passo avanza(int posizione) const {
    Passo passo;
    passo.azione = Azione::avanza;
    passo.riga = rigaDellaProva + 1;
    passo.nodi[0] = std::next(lista.begin(), posizione);
    passo.quantiNodi = 1;
    return passo;
  }
  Passo contatore(int valore) const {
    Passo passo;
    passo.azione = Azione::contatorePiuUno;
    passo.riga = rigaDellaProva + 2;
    passo.conNumero = true;
    passo.numero = valore;
    return passo;
  }

  ListaSemplice lista;
  CamminoLungo<Passo> cammino;
};

// Each move is counted, its pointer one node on; of the moves, only the
// last one's steps are kept, its test first.
TEST_F(UnCammino, ContaLeMosseETieneLUltima) {
  EXPECT_FALSE(cammino.prendi(prova(true))) << "nessun cammino seguito ancora";
  cammino.segui(prova(true), {std::next(lista.begin(), 8), 8}, 8);
  for (int posizione = 9; posizione <= 15; ++posizione) {
    EXPECT_TRUE(cammino.prendi(prova(true)));
    EXPECT_TRUE(cammino.prendi(avanza(posizione)));
    EXPECT_TRUE(cammino.prendi(contatore(posizione)));
  }
  EXPECT_EQ(cammino.mosse(), 15);
  EXPECT_EQ(cammino.dove().posizione, 15);
  EXPECT_EQ(cammino.dove().nodo, std::next(lista.begin(), 15));
  EXPECT_EQ(cammino.primaDellUltimaMossa().posizione, 14);
  ASSERT_EQ(cammino.passiDellUltimaMossa(), 3U);
  EXPECT_EQ(cammino.passoDellUltimaMossa(0).azione, Azione::provaSeguito);
  EXPECT_TRUE(cammino.passoDellUltimaMossa(0).esito);
  EXPECT_EQ(cammino.passoDellUltimaMossa(1).nodi[0], std::next(lista.begin(), 15));
  EXPECT_EQ(cammino.passoDellUltimaMossa(1).riga, rigaDellaProva + 1);
  EXPECT_EQ(cammino.passoDellUltimaMossa(2).numero, 15);
  EXPECT_TRUE(cammino.passoDellUltimaMossa(2).conNumero);
  // The test that stops it is the recorder's.
  EXPECT_FALSE(cammino.prendi(prova(false)));
  EXPECT_FALSE(cammino.attivo());
  EXPECT_FALSE(cammino.prendi(prova(true)));
}

// A walk past the last node: its pointer null.
TEST_F(UnCammino, OltreLUltimoNodo) {
  cammino.segui(prova(true), {std::next(lista.begin(), 19), 19}, 19);
  EXPECT_TRUE(cammino.prendi(prova(true)));
  Passo nulla = avanza(0);
  nulla.nodi[0] = lista.end();
  EXPECT_TRUE(cammino.prendi(nulla));
  EXPECT_EQ(cammino.dove().posizione, -1);
  EXPECT_EQ(cammino.mosse(), 20);
}

// A step that is not a walk's ends it, and is left to the recorder.
TEST_F(UnCammino, UnAltroPassoLoFinisce) {
  cammino.segui(prova(true), {lista.begin(), 0}, 8);
  EXPECT_TRUE(cammino.prendi(prova(true)));
  Passo altro;
  altro.azione = Azione::fine;
  EXPECT_FALSE(cammino.prendi(altro));
  EXPECT_FALSE(cammino.attivo());
}

}  // namespace
