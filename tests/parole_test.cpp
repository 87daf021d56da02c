// The words step mode keeps of an operation's nodes: each place's word from
// the frame at which it was read, cut to what a box shows; a place read
// once is not read again; the storage is kept from one operation to the
// next.
#include "parole.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "segni.h"

namespace {

// What the store holds, as "place@frame=word".
std::vector<std::string> tenute(const ParoleDeiPosti& parole) {
  std::vector<std::string> viste;
  for (const ParolaDelPosto& parola : parole.tutte()) {
    viste.push_back(std::to_string(parola.posto) + "@" + std::to_string(parola.da) + "=" +
                    parola.parola);
  }
  return viste;
}

std::list<std::string> nodi(int quanti) {
  std::list<std::string> fatti;
  for (int i = 0; i < quanti; ++i) {
    fatti.push_back("n" + std::to_string(i));
  }
  return fatti;
}

TEST(Parole, DaUnNodoInAvantiQuanteUnaPagina) {
  const auto lista = nodi(100);
  ParoleDeiPosti parole;
  parole.inizia();
  parole.leggiDa(lista.begin(), lista.end(), 0);
  ASSERT_EQ(parole.tutte().size(), static_cast<std::size_t>(nodiPerPagina));
  EXPECT_EQ(parole.tutte().front().parola, "n0");
  EXPECT_EQ(parole.tutte().back().parola, "n63");
}

// A place read already is not read again: the words ahead of a walking
// pointer are read once, and the store stays in order by place.
TEST(Parole, UnPostoLettoNonSiRilegge) {
  const auto lista = nodi(5);
  ParoleDeiPosti parole;
  parole.inizia();
  parole.leggiDa(std::next(lista.begin(), 3), lista.end(), 3);
  parole.leggiDa(lista.begin(), lista.end(), 0);
  parole.leggiDa(std::next(lista.begin(), 1), lista.end(), 1);
  EXPECT_EQ(tenute(parole),
            (std::vector<std::string>{"0@0=n0", "1@0=n1", "2@0=n2", "3@0=n3", "4@0=n4"}));
}

// A replacement gives a place a new word from its frame on; each frame
// finds the word its place had then. A place never read has none.
TEST(Parole, UnaParolaNuovaDalSuoFotogramma) {
  const auto lista = nodi(3);
  ParoleDeiPosti parole;
  parole.inizia();
  parole.leggiDa(lista.begin(), lista.end(), 0);
  parole.scrivi(1, "nuova", 4);
  EXPECT_EQ(*parolaAl(parole.tutte(), 1, 3), "n1");
  EXPECT_EQ(*parolaAl(parole.tutte(), 1, 4), "nuova");
  EXPECT_EQ(*parolaAl(parole.tutte(), 1, 9), "nuova");
  EXPECT_EQ(*parolaAl(parole.tutte(), 2, 9), "n2");
  EXPECT_EQ(parolaAl(parole.tutte(), 3, 0), nullptr);
  EXPECT_EQ(parolaAl(parole.tutte(), -1, 0), nullptr);
}

// Only what a box can show is kept of a word.
TEST(Parole, UnaParolaLungaTagliata) {
  ParoleDeiPosti parole;
  parole.inizia();
  parole.scrivi(0, std::string(1000, 'a'), 0);
  EXPECT_EQ(parole.tutte().front().parola.size(), byteMostrati);
}

// A new operation starts with nothing read, in the storage the one before
// left: its words take the room of the words before.
TEST(Parole, UnaNuovaOperazioneRiusaLoSpazio) {
  const auto lista = nodi(3);
  ParoleDeiPosti parole;
  parole.inizia();
  parole.leggiDa(lista.begin(), lista.end(), 0);
  const char* prima = parole.tutte().front().parola.data();
  parole.inizia();
  EXPECT_TRUE(parole.tutte().empty());
  parole.leggiDa(lista.begin(), lista.end(), 0);
  EXPECT_EQ(tenute(parole), (std::vector<std::string>{"0@0=n0", "1@0=n1", "2@0=n2"}));
  EXPECT_EQ(parole.tutte().front().parola.data(), prima);
}

}  // namespace
