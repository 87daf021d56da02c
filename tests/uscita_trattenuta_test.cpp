// What the list writes while step mode records an operation: held back from
// the stream until the frames are shown, then written after them, the
// stream as it was.
#include "uscita_trattenuta.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(UscitaTrattenuta, TrattieneEPoiScriveDopo) {
  std::ostringstream flusso;
  flusso << "prima";
  UscitaTrattenuta trattenuta;
  trattenuta.trattieni(flusso);
  flusso << "\n\tdato eliminato" << 42;
  EXPECT_EQ(flusso.str(), "prima");
  trattenuta.restituisci();
  flusso << "[fotogrammi]";  // what the frames write, once the stream is its own again
  trattenuta.scrivi();
  EXPECT_EQ(flusso.str(), "prima[fotogrammi]\n\tdato eliminato42");
  flusso << "!";
  EXPECT_EQ(flusso.str(), "prima[fotogrammi]\n\tdato eliminato42!");
}

// The next operation holds back only what it writes, in the same storage.
TEST(UscitaTrattenuta, OgniOperazioneLaSua) {
  std::ostringstream flusso;
  UscitaTrattenuta trattenuta;
  trattenuta.trattieni(flusso);
  flusso << std::string(200, 'a');
  trattenuta.scrivi();
  trattenuta.trattieni(flusso);
  flusso << "b";
  trattenuta.scrivi();
  EXPECT_EQ(flusso.str(), std::string(200, 'a') + "b");
}

// Destroyed while it holds back, it gives the stream back.
TEST(UscitaTrattenuta, DistruttaRestituisceIlFlusso) {
  std::ostringstream flusso;
  std::ostream& comeOstream = flusso;  // the stream's buffer as the stream has it now
  std::streambuf* suo = comeOstream.rdbuf();
  {
    UscitaTrattenuta trattenuta;
    trattenuta.trattieni(flusso);
    EXPECT_NE(comeOstream.rdbuf(), suo);
  }
  EXPECT_EQ(comeOstream.rdbuf(), suo);
  flusso << "x";
  EXPECT_EQ(flusso.str(), "x");
}

}  // namespace
