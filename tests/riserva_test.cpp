// The memory kept for the drawings: while in use, std::pmr containers take
// their memory from its block, and the default comes back after; a block
// too small for a use is made larger for the next.
#include "riserva.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(Riserva, IlBloccoComeMemoriaPredefinita) {
  std::pmr::memory_resource* prima = std::pmr::get_default_resource();
  Riserva riserva(1024);
  riserva.usa([&] {
    EXPECT_NE(std::pmr::get_default_resource(), prima);
    const std::pmr::string testo(200, 'a');
    const std::pmr::vector<int> numeri(10, 1);
    EXPECT_EQ(std::string_view(testo), std::string(200, 'a'));
    EXPECT_EQ(numeri.size(), 10U);
  });
  EXPECT_EQ(std::pmr::get_default_resource(), prima);
}

// Uses nest: the inner one's memory is its own, and the outer one's
// default comes back after it.
TEST(Riserva, UsiInnestati) {
  Riserva fuori(4096);
  Riserva dentro(4096);
  fuori.usa([&] {
    std::pmr::memory_resource* suo = std::pmr::get_default_resource();
    const std::pmr::string primo(100, 'x');
    dentro.usa([&] {
      EXPECT_NE(std::pmr::get_default_resource(), suo);
      const std::pmr::string secondo(100, 'y');
      EXPECT_EQ(secondo.back(), 'y');
    });
    EXPECT_EQ(std::pmr::get_default_resource(), suo);
    EXPECT_EQ(primo.back(), 'x');
  });
}

// What a use asks beyond the block comes from the ordinary allocation, and
// the next use finds a block large enough: its memory stays in one place.
TEST(Riserva, UnBloccoTroppoPiccoloCresce) {
  Riserva riserva(64);
  const auto usa = [&] {
    return riserva.usa([] {
      const std::pmr::string testo(10'000, 'z');
      return reinterpret_cast<std::uintptr_t>(testo.data());  // NOLINT: an address, compared
    });
  };
  usa();
  const std::uintptr_t seconda = usa();
  EXPECT_EQ(usa(), seconda);
}

}  // namespace
