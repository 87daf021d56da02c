// The screen kept to be written again: what the program wrote and what was
// echoed, each line (and each line typed, as a whole) cut to a quarter of
// the rows, so that what comes back always starts with the screen's top.
// Each case is on a terminal of 10 columns by 8 rows: 20 characters a line.
#include "schermo_scritto.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Scrittura {
  enum Tipo { programma, eco, fineEco } tipo;
  std::string byte;
};
Scrittura P(std::string byte) { return {Scrittura::programma, std::move(byte)}; }
Scrittura E(std::string byte) { return {Scrittura::eco, std::move(byte)}; }
const Scrittura fine{Scrittura::fineEco, ""};

struct Caso {
  const char* nome;
  std::vector<Scrittura> scritture;
  std::string tenuto;
};

std::ostream& operator<<(std::ostream& os, const Caso& caso) { return os << caso.nome; }

const std::string venti(20, 'a');

const Caso casi[] = {
    {"UnoSchermoBreveTuttoIntero",
     {P("\x1b[H\x1b[2J\n\ttitolo\n\n\tprompt : "), E("ab\x1b[Dc"), E("\r\n"), fine, P("dopo")},
     "\x1b[H\x1b[2J\n\ttitolo\n\n\tprompt : ab\x1b[Dc\r\ndopo"},
    {"UnaRigaLungaTagliata", {P(venti + "bbbbb\ndopo")}, venti + "...\ndopo"},
    {"OgniRigaDaCapo", {P(venti + "\n" + venti + "\n")}, venti + "\n" + venti + "\n"},
    {"UnEcoLungoTagliatoConLaSuaFine",
     {P("p : "), E(venti), E("xyz\r\n"), fine, P("dopo")},
     "p : " + venti + "...\ndopo"},
    {"UnEcoVaACapoSoloAllaFine",
     {E("0123456789\r\n0123456789"), E("x\r\n"), fine},
     "0123456789\r\n0123456789...\n"},
    {"TraCaratteriInteri",
     {P(std::string(19, 'a') + "é" + "è" + "ì")},
     std::string(19, 'a') + "é..."},
    {"LeSequenzeNonContano", {P("\x1b[7m" + venti + "\x1b[27m")}, "\x1b[7m" + venti + "\x1b[27m"},
    {"DopoIlTaglioSoloIColori",
     {P(venti + "bb\x1b[7mcc\x1b[2Add\x1b[27m\n")},
     venti + "...\x1b[7m\x1b[27m\n"},
    {"UnaSequenzaSpezzataDopoIlTaglio", {P(venti + "b\x1b["), P("7mc\n")}, venti + "...\x1b[7m\n"},
};

class Tenuto : public testing::TestWithParam<Caso> {};

TEST_P(Tenuto, ComeSiRiscrive) {
  console::SchermoScritto schermo;
  schermo.nuovo(10, 8);
  for (const auto& [tipo, byte] : GetParam().scritture) {
    switch (tipo) {
      case Scrittura::programma:
        schermo.scritto(byte);
        break;
      case Scrittura::eco:
        schermo.eco(byte);
        break;
      case Scrittura::fineEco:
        schermo.fineEco();
        break;
    }
  }
  EXPECT_EQ(schermo.testo(), GetParam().tenuto);
}

INSTANTIATE_TEST_SUITE_P(SchermoScritto, Tenuto, testing::ValuesIn(casi),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Past 4 MiB of short lines, the start stays and the rest is left out.
TEST(SchermoScritto, OltreIlMassimoRestaLInizio) {
  console::SchermoScritto schermo;
  schermo.nuovo(80, 24);
  schermo.scritto("\ttitolo\n");
  const std::string riga = std::string(63, 'r') + "\n";
  for (std::size_t scritti = 0; scritti <= console::SchermoScritto::massimo;
       scritti += riga.size()) {
    schermo.scritto(riga);
  }
  schermo.scritto("fine");
  EXPECT_TRUE(schermo.testo().starts_with("\ttitolo\n" + riga));
  EXPECT_LE(schermo.testo().size(), console::SchermoScritto::massimo);
  EXPECT_FALSE(schermo.testo().ends_with("fine"));
}

// A new screen starts empty, with its own width.
TEST(SchermoScritto, UnoSchermoNuovoParteVuoto) {
  console::SchermoScritto schermo;
  schermo.nuovo(10, 8);
  schermo.scritto(venti + "b");
  schermo.nuovo(30, 8);
  schermo.scritto(venti + "b");
  EXPECT_EQ(schermo.testo(), venti + "b");
}

}  // namespace
