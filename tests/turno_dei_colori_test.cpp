// A mark written with the console's colours swapped and the end of the
// program by Ctrl-C, on two threads as on Windows: the end waits for the
// mark's colours to be put back, and no mark starts after it.
#include "turno_dei_colori.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A deadline no machine reaches: the waits below end on facts.
constexpr auto maiScaduta = 600s;

TEST(TurnoDeiColori, DopoLaChiusuraNessunSegnoComincia) {
  console::TurnoDeiColori turno;
  EXPECT_TRUE(turno.chiudi(maiScaduta));
  bool scritto = false;
  EXPECT_FALSE(turno.scrivi([&] { scritto = true; }));
  EXPECT_FALSE(scritto);
}

// The end, asked while a mark is being written, returns only once the
// mark has put its colours back.
TEST(TurnoDeiColori, LaChiusuraAttendeIlSegnoInCorso) {
  console::TurnoDeiColori turno;
  std::promise<void> dentro;
  std::promise<void> vai;
  std::atomic<bool> rimessi = false;
  std::thread segno([&] {
    turno.scrivi([&] {
      dentro.set_value();
      vai.get_future().wait();
      rimessi = true;
    });
  });
  dentro.get_future().wait();
  auto chiusura = std::async(std::launch::async, [&] {
    const bool preso = turno.chiudi(maiScaduta);
    return preso && rimessi.load();
  });
  vai.set_value();
  EXPECT_TRUE(chiusura.get());
  segno.join();
}

// A mark stuck in its write is waited for only as long as asked: the end
// says so, and whoever ends the program puts the colours back itself.
TEST(TurnoDeiColori, UnSegnoBloccatoSiAttendeSoloQuantoDetto) {
  console::TurnoDeiColori turno;
  std::promise<void> dentro;
  std::promise<void> vai;
  std::thread segno([&] {
    turno.scrivi([&] {
      dentro.set_value();
      vai.get_future().wait();
    });
  });
  dentro.get_future().wait();
  EXPECT_FALSE(turno.chiudi(1ms));
  vai.set_value();
  segno.join();
  bool scritto = false;
  EXPECT_FALSE(turno.scrivi([&] { scritto = true; }));
  EXPECT_FALSE(scritto);
}

}  // namespace
