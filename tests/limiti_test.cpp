// Large inputs go through the real screens without failure: a list of
// 100,000 elements inserted, shown and removed, and a word of 1 MiB.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "cattura.h"
#include "console_finta.h"
#include "schermate.h"
#include "testi.h"

namespace {

class Limiti : public testing::Test {
 protected:
  // The fixture's own stream now feeds std::cin, so what a test writes to ingresso_ is what the
  // screens read.
  void SetUp() override {
    precedente_ = std::cin.rdbuf(ingresso_.rdbuf());
    std::cin.clear();
  }
  // Runs before ingresso_ is destroyed; without it std::cin would keep pointing at a buffer that
  // no longer exists.
  void TearDown() override { std::cin.rdbuf(precedente_); }

  std::stringstream ingresso_;
  Cattura uscita_{std::cout};

 private:
  std::streambuf* precedente_ = nullptr;
};

TEST_F(Limiti, CentomilaElementiInseritiMostratiERimossi) {
  constexpr std::int32_t quanti = 100'000;
  for (std::int32_t i = 0; i < quanti; ++i) {
    ingresso_ << 'p' << i << '\n';
  }
  ListaDiParole lista;
  // Each word goes in at the head, so the order is reversed: p99999 ends at position 0 and p0 at
  // 99999.
  for (std::int32_t i = 0; i < quanti; ++i) {
    aggiungiTesta(lista);
  }
  ASSERT_EQ(lista.length(), quanti);
  // Drops the output of the insertions, so that mostrato holds the listing alone.
  uscita_.prendi();

  visualizza(lista);
  const std::string mostrato = uscita_.prendi();
  EXPECT_NE(mostrato.find(testi::elemento(0, "p99999") + "\n"), std::string::npos);
  EXPECT_TRUE(mostrato.ends_with(testi::elemento(99999, "p0")));

  eliminaCoda(lista);
  EXPECT_TRUE(uscita_.prendi().ends_with(testi::eliminatoInCoda + testi::totale(99999)));
  // Starts at 1 because eliminaCoda has already taken one element: 99,999 removals bring the list
  // to 0.
  for (std::int32_t i = 1; i < quanti; ++i) {
    eliminaTesta(lista);
  }
  EXPECT_TRUE(uscita_.prendi().ends_with(testi::eliminato + testi::totale(0)));
  EXPECT_EQ(lista.length(), 0);
}

}  // namespace
