// The one drawing of a chain, as the drawing below a screen and step mode's
// both draw it: exact pictures of its boxes, arrows, counts, null and marks,
// of where its elements go in rows, and of the chain on one line.
#include "catena_disegnata.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "locale_utf8.h"
#include "scatola.h"
#include "tela.h"

namespace {

const testing::Environment* const localeUtf8 = testing::AddGlobalTestEnvironment(new LocaleUtf8);

const console::Aspetto semplice{80, 24, false};
const console::Aspetto inverso{80, 24, true};

std::string comeTesto(const Righe& righe) {
  std::string testo;
  for (const auto& riga : righe) {
    for (const Pezzo& pezzo : riga) {
      testo += pezzo.inverso ? "\x1b[7m" + std::string(pezzo.testo) + "\x1b[27m"
                             : std::string(pezzo.testo);
    }
    testo += '\n';
  }
  return testo;
}

// The boxes of these words from position 0, each where inFile puts it.
CatenaDaDisegnare catenaDi(const std::vector<std::string>& parole, std::size_t colonne,
                           const console::Aspetto& aspetto = semplice) {
  CatenaDaDisegnare catena;
  std::vector<std::size_t> larghezze;
  for (std::size_t i = 0; i < parole.size(); ++i) {
    catena.elementi.push_back(
        {.scatola = scatolaDi(static_cast<std::int32_t>(i), parole[i], false, aspetto)});
    larghezze.push_back(catena.elementi.back().larghezza());
  }
  const auto dove = inFile(larghezze, colonne);
  EXPECT_TRUE(dove.has_value());
  for (std::size_t i = 0; dove && i < dove->size(); ++i) {
    catena.elementi[i].dove = (*dove)[i];
  }
  return catena;
}

std::string disegnata(const CatenaDaDisegnare& catena, const console::Aspetto& aspetto = semplice,
                      std::size_t colonne = 79) {
  const std::size_t file = catena.elementi.empty() ? 1 : catena.elementi.back().dove.fila + 1;
  Tela tela(file * catena.righePerFila);
  disegnaCatena(tela, catena, aspetto);
  return comeTesto(std::move(tela).fatte(colonne));
}

TEST(CatenaDisegnata, InUnaRiga) {
  EXPECT_EQ(disegnata(catenaDi({"uno", "due", "tre"}, 79)),
            "        +[0]--+---+   +[1]--+---+   +[2]--+---+\n"
            "testa ->| uno | o-+-->| due | o-+-->| tre | o-+--> null\n"
            "        +-----+---+   +-----+---+   +-----+---+\n");
}

TEST(CatenaDisegnata, ARigheDiScatole) {
  EXPECT_EQ(disegnata(catenaDi({"uno", "due", "tre"}, 39)),
            "        +[0]--+---+   +[1]--+---+\n"
            "testa ->| uno | o-+-->| due | o-+-->\n"
            "        +-----+---+   +-----+---+\n"
            "        +[2]--+---+\n"
            "      ->| tre | o-+--> null\n"
            "        +-----+---+\n");
}

TEST(CatenaDisegnata, Vuota) {
  EXPECT_EQ(disegnata({}), "\ntesta --> null\n\n");
  CatenaDaDisegnare segnata;
  segnata.testaSegnata = true;
  EXPECT_EQ(disegnata(segnata), "\ntesta --> null\n^^^^^^^^^\n");
  EXPECT_EQ(disegnata(segnata, inverso), "\n\x1b[7mtesta -->\x1b[27m null\n\n");
}

// The nodes left out between two are counted in place of their boxes.
TEST(CatenaDisegnata, INodiLasciatiFuoriContati) {
  CatenaDaDisegnare catena;
  catena.elementi.push_back({.scatola = scatolaDi(0, "a", false, semplice)});
  catena.elementi.push_back({.saltati = 12});
  catena.elementi.push_back({.scatola = scatolaDi(13, "z", false, semplice)});
  std::vector<std::size_t> larghezze;
  for (const Elemento& elemento : catena.elementi) {
    larghezze.push_back(elemento.larghezza());
  }
  const auto dove = inFile(larghezze, 79);
  ASSERT_TRUE(dove);
  for (std::size_t i = 0; i < dove->size(); ++i) {
    catena.elementi[i].dove = (*dove)[i];
  }
  EXPECT_EQ(disegnata(catena),
            "        +[0]+---+                     +[13]+---+\n"
            "testa ->| a | o-+-->... 12 nodi ...-->| z  | o-+--> null\n"
            "        +---+---+                     +----+---+\n");
}

// What a step wrote: in reverse video, or by '^' in the row of the bottom
// edges, under the word, under the link, under the head pointer. The head
// reaches a box that is not at the start; and points at a label where its
// node is on another row.
TEST(CatenaDisegnata, ISegni) {
  CatenaDaDisegnare catena;
  catena.testaSegnata = true;
  Scatola uno = scatolaDi(0, "uno", true, semplice);
  uno.collegamentoSegnato = true;
  catena.elementi.push_back({.dove = {0, 14}, .scatola = uno});
  EXPECT_EQ(disegnata(catena),
            "              +[0]--+---+\n"
            "testa ------->| uno | o-+--> null\n"
            "^^^^^^^^^^^^^^+-^^^-+^^^+\n");
  Scatola inversa = scatolaDi(0, "uno", true, inverso);
  inversa.collegamentoSegnato = true;
  catena.elementi.front().scatola = inversa;
  EXPECT_EQ(disegnata(catena, inverso),
            "              +[0]--+---+\n"
            "\x1b[7mtesta ------->\x1b[27m| \x1b[7muno\x1b[27m | \x1b[7mo-+\x1b[27m--> null\n"
            "              +-----+---+\n");
  CatenaDaDisegnare altrove;
  altrove.testaVerso = "[0]";
  EXPECT_EQ(disegnata(altrove), "\ntesta -> [0]\n\n");
}

// A box without a label, and one whose memory was given back.
TEST(CatenaDisegnata, ScatoleSenzaEtichettaERilasciate) {
  Tela tela(3);
  disegnaScatola(tela, 0, 0, scatolaDi(std::nullopt, "zero", false, semplice), semplice);
  disegnaScatola(tela, 0, 14, scatolaRilasciata(true, semplice), semplice);
  EXPECT_EQ(comeTesto(std::move(tela).fatte(79)),
            "+------+---+  +~~~~~~~~~~~~+~~~+\n"
            "| zero | o-+  | rilasciato | ? |\n"
            "+------+---+  +~^^^^^^^^^^~+~~~+\n");
}

// Each element after the one before and its arrow; a new row where it
// would not fit; none where one does not fit alone, or rows run out.
TEST(CatenaDisegnata, DoveVannoGliElementi) {
  const std::vector<std::size_t> larghezze{11, 11, 11};
  const auto tutte = inFile(larghezze, 79);
  ASSERT_TRUE(tutte);
  EXPECT_EQ((*tutte)[2].fila, 0U);
  EXPECT_EQ((*tutte)[2].colonna, 36U);
  const auto strette = inFile(larghezze, 30);
  ASSERT_TRUE(strette);
  EXPECT_EQ((*strette)[1].fila, 1U);
  EXPECT_EQ((*strette)[1].colonna, 8U);
  EXPECT_FALSE(inFile(larghezze, 30, 2));
  EXPECT_FALSE(inFile(larghezze, 20));
}

TEST(CatenaDisegnata, InUnaRigaSola) {
  const std::vector<std::string_view> parole{"uno", "due", "tre"};
  const InUnaRiga tutta = catenaInUnaRiga("lunghezza 3 : ", false, parole, 3, 1, semplice, 79);
  Righe righe{tutta.riga};
  EXPECT_EQ(comeTesto(righe), "lunghezza 3 : testa -> uno -> due -> tre -> null\n");
  ASSERT_TRUE(tutta.segnata);
  EXPECT_EQ(tutta.segnata->first, 30U);
  EXPECT_EQ(tutta.segnata->second, 33U);
  // Not all read, or not all in the columns: it goes on.
  const InUnaRiga parte = catenaInUnaRiga("", true, parole, 5, std::nullopt, inverso, 79);
  Righe altre{parte.riga};
  EXPECT_EQ(comeTesto(altre), "\x1b[7mtesta\x1b[27m -> uno -> due -> tre -> ...\n");
  const InUnaRiga stretta = catenaInUnaRiga("", false, parole, 3, std::nullopt, semplice, 12);
  Righe strette{stretta.riga};
  EXPECT_EQ(comeTesto(strette), "testa -> uno -> due -> ...\n");
  // A link just set: the arrow after its node, to the next or to null.
  const InUnaRiga collegata =
      catenaInUnaRiga("", false, parole, 3, std::nullopt, inverso, 79, std::size_t{0});
  EXPECT_EQ(comeTesto(Righe{collegata.riga}),
            "testa -> uno\x1b[7m -> \x1b[27mdue -> tre -> null\n");
  const InUnaRiga staccata =
      catenaInUnaRiga("", false, parole, 3, std::nullopt, inverso, 79, std::size_t{2});
  EXPECT_EQ(comeTesto(Righe{staccata.riga}), "testa -> uno -> due -> tre\x1b[7m -> \x1b[27mnull\n");
}

}  // namespace
