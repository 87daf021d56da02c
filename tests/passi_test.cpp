// Step mode (--passo) on the real program: the frames of each operation on a
// three-node list, byte for byte, as a redirected output receives them
// (tests/passi/*.txt); on a terminal, frames that replace one another below
// the screen's text, a key for each, and q for the end at once; a long walk
// summed up; and a random session that leaves the same list and screens as
// without step mode.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "schermi.h"
#include "sessione.h"
#include "testi.h"

namespace {

// Runs the program with standard output to a pipe and standard input from
// a file holding these lines; the keys are pressed one by one. Returns what
// the program wrote.
std::string redirezione(const std::vector<std::string>& argomenti, const std::string& righe,
                        const std::string& tasti) {
  const pty::FileTemporaneo ingresso(righe);
  pty::Sessione sessione(pty::Opzioni{.ingressoDaFile = ingresso.nome(),
                                      .uscitaInPipe = true,
                                      .ambiente = {{"TERM", "xterm"}},
                                      .argomenti = argomenti});
  for (const char tasto : tasti) {
    sessione.premi(std::string(1, tasto));
  }
  const pty::Fine fine = sessione.attendiFine();
  EXPECT_TRUE(WIFEXITED(fine.stato) && WEXITSTATUS(fine.stato) == 1);
  return sessione.uscitaInPipe();
}

// The screen numbered n (from 0, the first menu) of a redirected output:
// from its title to the next.
std::string schermata(const std::string& uscita, std::size_t n) {
  std::size_t inizio = 0;
  for (std::size_t i = 0; i <= n; ++i) {
    inizio = uscita.find(testi::titolo, i == 0 ? 0 : inizio + 1);
    if (inizio == std::string::npos) {
      return {};
    }
  }
  const std::size_t fine = uscita.find(testi::titolo, inizio + 1);
  return uscita.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio);
}

std::string fixture(const std::string& nome) {
  return std::string(LISTA_PASSI) + "/" + nome + ".txt";
}

struct CasoOperazione {
  const char* nome;
  std::vector<std::string> parole;  // the list before it, filled at the tail
  std::string tasto;
  std::string righe;  // what the operation reads
};

std::ostream& operator<<(std::ostream& os, const CasoOperazione& caso) { return os << caso.nome; }

class Fotogrammi : public testing::TestWithParam<CasoOperazione> {};

// The frames of the operation's screen, and the screen with them, exactly as
// the fixture holds them. With LISTA_RIGENERA_PASSI set, the fixture is
// written instead (to be read before it is committed).
TEST_P(Fotogrammi, ComeNelFile) {
  const CasoOperazione& caso = GetParam();
  std::string righe;
  std::string tasti;
  for (const auto& parola : caso.parole) {
    righe += parola + "\n";
    tasti += "3x";
  }
  righe += caso.righe;
  tasti += caso.tasto + "xe";
  const std::string uscita = redirezione({"--passo"}, righe, tasti);
  const std::string visto = schermata(uscita, 2 * caso.parole.size() + 1);
  if (std::getenv("LISTA_RIGENERA_PASSI") != nullptr) {
    std::ofstream(fixture(caso.nome), std::ios::binary) << visto;
    GTEST_SKIP() << "riscritto " << fixture(caso.nome);
  }
  std::ifstream file(fixture(caso.nome), std::ios::binary);
  ASSERT_TRUE(file) << fixture(caso.nome);
  const std::string atteso((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
  EXPECT_EQ(visto, atteso);
  // Without step mode, the same screen less its frames: the frames come
  // only between the screen's text and its drawing.
  const std::string senza =
      schermata(redirezione({"--disegno"}, righe, tasti), 2 * caso.parole.size() + 1);
  const std::size_t disegno = senza.rfind("\n\nlunghezza");
  ASSERT_NE(disegno, std::string::npos) << senza;
  EXPECT_TRUE(visto.starts_with(senza.substr(0, disegno))) << visto;
  EXPECT_TRUE(visto.ends_with(senza.substr(disegno))) << visto;
}

const std::vector<std::string> tre{"uno", "due", "tre"};

INSTANTIATE_TEST_SUITE_P(
    Passi, Fotogrammi,
    testing::Values(CasoOperazione{"inserimento_in_testa", tre, "1", "zero\n"},
                    CasoOperazione{"inserimento_in_testa_lista_vuota", {}, "1", "zero\n"},
                    CasoOperazione{"rimozione_in_testa_ultimo_nodo", {"uno"}, "2", ""},
                    CasoOperazione{"inserimento_in_coda", tre, "3", "quattro\n"},
                    CasoOperazione{"rimozione_in_testa", tre, "2", ""},
                    CasoOperazione{"rimozione_in_coda", tre, "4", ""},
                    CasoOperazione{"rimozione_in_coda_ultimo_nodo", {"uno"}, "4", ""},
                    CasoOperazione{"rimozione_da_lista_vuota", {}, "2", ""},
                    CasoOperazione{"ricerca_0", tre, "5", "0\n"},
                    CasoOperazione{"ricerca_2", tre, "5", "2\n"},
                    CasoOperazione{"ricerca_fuori", tre, "5", "7\n"},
                    CasoOperazione{"modifica_0", tre, "6", "0\nzero\n"},
                    CasoOperazione{"modifica_2", tre, "6", "2\ndue!\n"},
                    CasoOperazione{"modifica_fuori", tre, "6", "-1\n"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A walk over a thousand nodes: its first two moves, the rest summed up in
// one frame, the last; no operation needs more than a dozen frames.
TEST(Passi, UnLungoCamminoRiassunto) {
  std::string righe;
  std::string tasti;
  for (int i = 0; i < 1000; ++i) {
    righe += "p" + std::to_string(i) + "\n";
    tasti += "1x";  // at the head: no walk of its own to show
  }
  righe += "999\n";
  tasti += "5xe";
  // Each key waits for the one before it to be read, with a deadline of its
  // own: a slow machine only makes the test longer.
  const std::string ricerca = schermata(redirezione({"--passo"}, righe, tasti), 2001);
  const std::regex intestazione("\nelementAt, passo (\\d+) di (\\d+) : ");
  std::vector<int> numeri;
  int totale = 0;
  for (std::sregex_iterator i(ricerca.begin(), ricerca.end(), intestazione), fine; i != fine; ++i) {
    numeri.push_back(std::stoi((*i)[1]));
    totale = std::stoi((*i)[2]);
  }
  EXPECT_EQ(numeri, (std::vector<int>{1, 2, 3, 4, 5, 6})) << ricerca;
  EXPECT_EQ(totale, 6);
  EXPECT_NE(ricerca.find("elementAt, passo 4 di 6 : ... avanza di 996 nodi ..."), std::string::npos)
      << ricerca;
}

// An insertion at the tail on three nodes, on an 80x40 terminal: the frames
// come one per key, each in place of the last, below the screen's text; the
// screen after the last is the one without step mode. fermaA: the frame at
// which q is pressed (0: never).
std::vector<pty::Schermo> passoPerPasso(const std::vector<std::string>& argomenti, int fermaA) {
  pty::Sessione sessione(pty::Opzioni{
      .ambiente = {{"TERM", "xterm"}}, .argomenti = argomenti, .dimensioni = {{80, 40}}});
  for (const char* parola : {"uno\r", "due\r", "tre\r"}) {
    sessione.premi("3");
    sessione.premi(parola);
    for (int i = 0;
         i < 20 && sessione.schermoInAttesa(80, 40).testo().find(", passo ") != std::string::npos;
         ++i) {
      sessione.premi("q");
    }
    sessione.premi("x");
  }
  sessione.premi("3");
  sessione.premi("quattro\r");
  std::vector<pty::Schermo> schermi{sessione.schermoInAttesa(80, 40)};
  for (int passo = 1; schermi.back().testo().find(", passo ") != std::string::npos; ++passo) {
    sessione.premi(passo == fermaA ? "q" : " ");
    schermi.push_back(sessione.schermoInAttesa(80, 40));
    if (schermi.size() > 20) {
      break;
    }
  }
  sessione.premi("x");
  sessione.premi("e");
  sessione.attendiFine();
  return schermi;
}

TEST(Passi, SulTerminaleUnFotogrammaPerTastoAlPostoDelPrecedente) {
  const std::vector<pty::Schermo> passi = passoPerPasso({"--passo"}, 0);
  const std::vector<pty::Schermo> senza = passoPerPasso({"--disegno"}, 0);
  ASSERT_EQ(senza.size(), 1U);
  ASSERT_EQ(passi.size(), 8U) << passi.back().testo();
  const std::vector<std::string>& finale = senza.front().righe;
  // The screen's own text: up to the line of the count.
  const auto testoSchermata =
      static_cast<std::size_t>(std::find_if(finale.begin(), finale.end(),
                                            [](const std::string& r) {
                                              return r.starts_with("\tdati totali") ||
                                                     r.find("dati totali") != std::string::npos;
                                            }) -
                               finale.begin() + 1);
  for (std::size_t i = 0; i + 1 < passi.size(); ++i) {
    SCOPED_TRACE(passi[i].testo());
    const std::string riga = "push_Coda, passo " + std::to_string(i + 1) + " di 7 : ";
    EXPECT_EQ(passi[i].righe[testoSchermata + 1].rfind(riga, 0), 0U);
    for (std::size_t r = 0; r < testoSchermata; ++r) {
      EXPECT_EQ(passi[i].righe[r], finale[r]) << r;
    }
    EXPECT_EQ(
        std::count_if(passi[i].righe.begin(), passi[i].righe.end(),
                      [](const std::string& r) { return r.find(", passo ") != std::string::npos; }),
        1);
  }
  EXPECT_EQ(passi.back().righe, finale);
  // The same screens, frame by frame, that the Windows build must show
  // (tests/wine/sessione_wine.py reads this file too).
  std::string schermi;
  for (const auto& schermo : passi) {
    std::string testo = schermo.testo();
    testo.erase(testo.find_last_not_of('\n') + 1);
    schermi += testo + "\n=====\n";
  }
  const std::string nome = fixture("terminale_80x40_inserimento_in_coda");
  if (std::getenv("LISTA_RIGENERA_PASSI") != nullptr) {
    std::ofstream(nome, std::ios::binary) << schermi;
    GTEST_SKIP() << "riscritto " << nome;
  }
  std::ifstream file(nome, std::ios::binary);
  ASSERT_TRUE(file) << nome;
  EXPECT_EQ(schermi,
            std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
}

TEST(Passi, QMostraSubitoLaFine) {
  const std::vector<pty::Schermo> tutti = passoPerPasso({"--passo"}, 0);
  const std::vector<pty::Schermo> fermati = passoPerPasso({"--passo"}, 3);
  ASSERT_EQ(fermati.size(), 4U);
  EXPECT_EQ(fermati.back().righe, tutti.back().righe);
}

// One operation of a random session: its menu key and the lines it reads.
struct Mossa {
  char tasto;
  std::vector<std::string> righe;
};

// Forty operations at random, with a model of the list to know which lines
// each screen reads (a replacement at a wrong position reads no word), and
// a last look at the whole list.
std::vector<Mossa> mosseACaso() {
  std::mt19937 caso(20261215);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same session every run
  std::vector<std::string> modello;
  std::vector<Mossa> mosse;
  const std::string scelte = "1234566";
  for (int i = 0; i < 40; ++i) {
    Mossa mossa{scelte[caso() % scelte.size()], {}};
    const auto posizione = static_cast<int>(caso() % (modello.size() + 2)) - 1;
    const std::string parola = "w" + std::to_string(i);
    switch (mossa.tasto) {
      case '1':
        modello.insert(modello.begin(), parola);
        mossa.righe = {parola};
        break;
      case '3':
        modello.push_back(parola);
        mossa.righe = {parola};
        break;
      case '2':
        if (!modello.empty()) {
          modello.erase(modello.begin());
        }
        break;
      case '4':
        if (!modello.empty()) {
          modello.pop_back();
        }
        break;
      case '5':
        mossa.righe = {std::to_string(posizione)};
        break;
      default:
        mossa.righe = {std::to_string(posizione)};
        if (posizione >= 0 && static_cast<std::size_t>(posizione) < modello.size()) {
          modello[static_cast<std::size_t>(posizione)] = parola;
          mossa.righe.push_back(parola);
        }
        break;
    }
    mosse.push_back(mossa);
  }
  mosse.push_back({'v', {}});
  return mosse;
}

// The screen after each operation, its frames skipped with q.
std::vector<std::vector<std::string>> schermateACaso(const char* opzione) {
  pty::Sessione sessione(pty::Opzioni{
      .ambiente = {{"TERM", "xterm"}}, .argomenti = {opzione}, .dimensioni = {{80, 40}}});
  std::vector<std::vector<std::string>> schermi;
  for (const Mossa& mossa : mosseACaso()) {
    sessione.premi(std::string(1, mossa.tasto));
    for (const auto& riga : mossa.righe) {
      sessione.premi(riga + "\r");
    }
    pty::Schermo schermo = sessione.schermoInAttesa(80, 40);
    if (schermo.testo().find(", passo ") != std::string::npos) {
      sessione.premi("q");
      schermo = sessione.schermoInAttesa(80, 40);
    }
    schermi.push_back(schermo.righe);
    sessione.premi("x");
  }
  sessione.premi("e");
  sessione.attendiFine();
  return schermi;
}

TEST(Passi, UnaSessioneACasoLasciaLeStesseSchermate) {
  const auto conPassi = schermateACaso("--passo");
  const auto senza = schermateACaso("--disegno");
  ASSERT_EQ(conPassi.size(), senza.size());
  for (std::size_t i = 0; i < senza.size(); ++i) {
    EXPECT_EQ(conPassi[i], senza[i]) << "operazione " << i;
  }
}

}  // namespace
