// Step mode (--passo) on the real program: the frames of each operation on
// lists of 0, 1 and 3 nodes, byte for byte but for the numbers of the lines
// of lista.h (numeri_di_riga.h), as a redirected output receives them
// (tests/passi/*.txt), between the screen's text and its result; on a
// terminal, one frame on the whole terminal per key, forward and back, to the
// ends, by themselves, and the screen as it was afterwards; a resize or a
// continue in the middle, drawn again whole for the terminal as it is; a long
// walk summed up; and a random session that leaves the same list and screens
// as without step mode.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "numeri_di_riga.h"
#include "schermi.h"
#include "sessione.h"
#include "testi.h"

namespace {

// Runs the program with standard output to a pipe and standard input from
// a file holding these lines; the keys are pressed one by one. Returns what
// the program wrote.
std::string redirezione(const std::vector<std::string>& argomenti, const std::string& righe,
                        const std::string& tasti,
                        const std::optional<std::string>& colonne = std::nullopt) {
  const pty::FileTemporaneo ingresso(righe);
  pty::Sessione sessione(pty::Opzioni{.ingressoDaFile = ingresso.nome(),
                                      .uscitaInPipe = true,
                                      .ambiente = {{"TERM", "xterm"}, {"COLUMNS", colonne}},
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

// What a fixture holds. With LISTA_RIGENERA_PASSI set, visto is written
// there first (to be read before it is committed); every check after it is
// still made.
std::string fixtureAttesa(const std::string& nome, const std::string& visto) {
  if (std::getenv("LISTA_RIGENERA_PASSI") != nullptr) {
    std::ofstream(fixture(nome), std::ios::binary) << visto;
  }
  std::ifstream file(fixture(nome), std::ios::binary);
  if (!file) {
    ADD_FAILURE() << "manca " << fixture(nome);
  }
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Screens as the fixtures of the terminal hold them: each less its blank
// rows at the end and followed by a line "=====", the numbers of the
// lines of lista.h left out.
std::string schermiInFila(const std::vector<std::string>& schermi) {
  std::string tutti;
  for (std::string schermo : schermi) {
    schermo.erase(schermo.find_last_not_of('\n') + 1);
    tutti += schermo + "\n=====\n";
  }
  return numeri::senzaNumeri(tutti);
}

// The output less the frames: each run of them starts with a line
// "<operation>, passo 1 di N" and ends before the first line that starts
// with a tab (the screen's own lines do, a frame's never).
std::string senzaFotogrammi(std::string uscita) {
  const std::regex primo("\n[a-zA-Z_]+, passo 1 di \\d+ :");
  for (std::smatch trovato; std::regex_search(uscita, trovato, primo);) {
    const auto inizio = static_cast<std::size_t>(trovato.position(0));
    // Up to the screen's next line; where the screen writes no more (its
    // message went to standard error), to the drawing below it.
    std::size_t fine = uscita.find("\n\t", inizio + 1);
    if (fine == std::string::npos) {
      fine = std::min(uscita.rfind("\n\nlunghezza :"), uscita.size());
    }
    uscita.erase(inizio, fine - inizio);
  }
  // And the lines read, which a handout writes after their prompts.
  for (const std::string& domanda : {testi::chiediParola, testi::chiediPosizioneCerca,
                                     testi::chiediPosizioneModifica, testi::chiediNuovo}) {
    for (auto dove = uscita.find(domanda); dove != std::string::npos;
         dove = uscita.find(domanda, dove + 1)) {
      const std::size_t inizio = dove + domanda.size();
      const std::size_t fine = uscita.find('\n', inizio);
      if (fine != std::string::npos) {
        uscita.erase(inizio, fine + 1 - inizio);
      }
    }
  }
  return uscita;
}

// The frames of an output, each from its "passo" line (which names the
// calls it is in, "pop_Coda > rilascia") to the next, or to the end of the
// run of frames.
std::vector<std::string> fotogrammiDi(const std::string& uscita) {
  const std::regex inizio("\n[a-zA-Z_ >]+, passo \\d+ di \\d+ :");
  std::vector<std::string> fotogrammi;
  std::vector<std::size_t> inizi;
  for (std::sregex_iterator i(uscita.begin(), uscita.end(), inizio), fine; i != fine; ++i) {
    inizi.push_back(static_cast<std::size_t>(i->position(0)));
  }
  for (std::size_t i = 0; i < inizi.size(); ++i) {
    const std::size_t fine = i + 1 < inizi.size() ? inizi[i + 1] : uscita.find("\n\t", inizi[i]);
    fotogrammi.push_back(uscita.substr(inizi[i], fine - inizi[i]));
  }
  return fotogrammi;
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
// the fixture holds them, but for the numbers of the lines of lista.h, each
// checked against the file and then left out. With LISTA_RIGENERA_PASSI set,
// the fixture is written instead (to be read before it is committed), and
// every other check still made.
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
  const std::string visto = numeri::senzaNumeri(schermata(uscita, 2 * caso.parole.size() + 1));
  EXPECT_EQ(visto, fixtureAttesa(caso.nome, visto));
  // Each frame shows something the one before it did not: the line that
  // ran, a test's value, a mark.
  const std::regex numero(", passo \\d+ di \\d+ :");
  const std::vector<std::string> fotogrammi = fotogrammiDi(visto);
  for (std::size_t i = 1; i < fotogrammi.size(); ++i) {
    EXPECT_NE(std::regex_replace(fotogrammi[i], numero, ""),
              std::regex_replace(fotogrammi[i - 1], numero, ""))
        << fotogrammi[i];
  }
  // Without step mode, the same screen less its frames: they come where the
  // operation ends, before the screen goes on.
  const std::string senza =
      schermata(redirezione({"--disegno"}, righe, tasti), 2 * caso.parole.size() + 1);
  EXPECT_EQ(senzaFotogrammi(visto), senza);
}

const std::vector<std::string> tre{"uno", "due", "tre"};
const std::vector<std::string> uno{"uno"};

INSTANTIATE_TEST_SUITE_P(
    Passi, Fotogrammi,
    testing::Values(CasoOperazione{"inserimento_in_testa", tre, "1", "zero\n"},
                    CasoOperazione{"inserimento_in_testa_un_nodo", uno, "1", "zero\n"},
                    CasoOperazione{"inserimento_in_testa_lista_vuota", {}, "1", "zero\n"},
                    CasoOperazione{"inserimento_in_coda", tre, "3", "quattro\n"},
                    CasoOperazione{"inserimento_in_coda_un_nodo", uno, "3", "due\n"},
                    CasoOperazione{"inserimento_in_coda_lista_vuota", {}, "3", "uno\n"},
                    CasoOperazione{"rimozione_in_testa", tre, "2", ""},
                    CasoOperazione{"rimozione_in_testa_ultimo_nodo", uno, "2", ""},
                    CasoOperazione{"rimozione_in_testa_lista_vuota", {}, "2", ""},
                    CasoOperazione{"rimozione_in_coda", tre, "4", ""},
                    CasoOperazione{"rimozione_in_coda_ultimo_nodo", uno, "4", ""},
                    CasoOperazione{"rimozione_in_coda_lista_vuota", {}, "4", ""},
                    CasoOperazione{"ricerca_0", tre, "5", "0\n"},
                    CasoOperazione{"ricerca_2", tre, "5", "2\n"},
                    CasoOperazione{"ricerca_un_nodo", uno, "5", "0\n"},
                    CasoOperazione{"ricerca_fuori", tre, "5", "7\n"},
                    CasoOperazione{"ricerca_lista_vuota", {}, "5", "0\n"},
                    CasoOperazione{"ricerca_non_un_numero", tre, "5", "x\n"},
                    CasoOperazione{"ricerca_un_nodo_fuori", uno, "5", "1\n"},
                    CasoOperazione{"modifica_numero_troppo_lungo", tre, "6", "99999999999\n"},
                    CasoOperazione{"ricerca_3_di_5", {"a", "b", "c", "d", "e"}, "5", "3\n"},
                    CasoOperazione{"modifica_0", tre, "6", "0\nzero\n"},
                    CasoOperazione{"modifica_2", tre, "6", "2\ndue!\n"},
                    CasoOperazione{"modifica_un_nodo", uno, "6", "0\nuno!\n"},
                    CasoOperazione{"modifica_fuori", tre, "6", "-1\n"},
                    CasoOperazione{
                        "rimozione_in_coda_di_cinque", {"a", "b", "c", "d", "e"}, "4", ""},
                    CasoOperazione{"visualizzazione", tre, "v", ""},
                    CasoOperazione{"visualizzazione_lista_vuota", {}, "v", ""}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// README's example of a frame is the program's own: the tenth frame of the
// look-up at position 3 of five nodes, as its fixture holds it.
TEST(Passi, LEsempioDelReadmeEUnFotogrammaVero) {
  std::ifstream readme(LISTA_README);
  const std::string testo((std::istreambuf_iterator<char>(readme)),
                          std::istreambuf_iterator<char>());
  const std::size_t inizio = testo.find("```\nelementAt > cerca, passo 10 di 17");
  ASSERT_NE(inizio, std::string::npos);
  const std::size_t fine = testo.find("```", inizio + 3);
  const std::string esempio = testo.substr(inizio + 4, fine - inizio - 4);
  std::ifstream file(fixture("ricerca_3_di_5"), std::ios::binary);
  const std::string fotogrammi((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
  EXPECT_NE(fotogrammi.find(esempio + std::string(79, '-') + "\nelementAt > cerca, passo 11 di 17"),
            std::string::npos)
      << esempio;
}

// A redirected output is a handout: every frame with its function whole,
// one line of dashes between frames, all as wide as COLUMNS says.
TEST(Passi, UnaDispensaLargaComeColumns) {
  const std::string uscita =
      redirezione({"--passo", "a", "bb", "ccc", "dddd", "eeeee"}, "", "4xe", "60");
  const std::vector<std::string> fotogrammi = fotogrammiDi(schermata(uscita, 1));
  ASSERT_EQ(fotogrammi.size(), 17U);
  const std::string trattini = std::string(59, '-');
  for (std::size_t i = 0; i < fotogrammi.size(); ++i) {
    SCOPED_TRACE("passo " + std::to_string(i + 1));
    const std::string& fotogramma = fotogrammi[i];
    std::istringstream righe(fotogramma);
    std::size_t separatori = 0;
    for (std::string riga; std::getline(righe, riga);) {
      EXPECT_LE(riga.size(), 59U) << riga;
      separatori += riga == trattini ? 1U : 0U;
    }
    EXPECT_EQ(separatori, i + 1 < fotogrammi.size() ? 1U : 0U) << fotogramma;
    const bool inRilascia = fotogramma.find("pop_Coda > rilascia") != std::string::npos;
    EXPECT_NE(fotogramma.find(inRilascia ? "std::int32_t rilascia(" : "std::int32_t pop_Coda() {"),
              std::string::npos)
        << fotogramma;
    EXPECT_TRUE(std::regex_search(fotogramma, std::regex("\n {3} *\\d+  \\}\n"))) << fotogramma;
  }
}

// The summary of visualizzaLista's walk says that the moves it stands for
// write their words out too, as the moves shown before it do.
TEST(Passi, UnLungoCamminoCheScriveLoDice) {
  std::string righe;
  std::string tasti;
  for (int i = 0; i < 20; ++i) {
    righe += "p" + std::to_string(i) + "\n";
    tasti += "1x";
  }
  tasti += "vxe";
  // The step's line and those that go on with it, as one.
  const std::string mostra = std::regex_replace(
      schermata(redirezione({"--passo"}, righe, tasti), 41), std::regex("\n    "), " ");
  const std::regex riassunto(
      "visualizzaLista, passo \\d+ di \\d+ : \\.\\.\\. avanza di \\d+ nodi \\.\\.\\. "
      "\\(mosse uguali alle prime, riassunte in un passo: ognuna scrive anche la parola "
      "del suo nodo\\)");
  EXPECT_TRUE(std::regex_search(mostra, riassunto)) << mostra;
}

// A walk over a thousand nodes: its first two moves (a test, the move, the
// counter each), the rest summed up in one frame, the last move whole, the
// test that stops it; numbers written as the code writes them.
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
  // The step's line, and those after it that go on with it (indented).
  const std::regex intestazione(
      "\n(elementAt(?: > cerca)?), passo (\\d+) di (\\d+) :([^\n]*)((\n    [^\n]*)*)");
  std::vector<std::string> passi;
  int totale = 0;
  for (std::sregex_iterator i(ricerca.begin(), ricerca.end(), intestazione), fine; i != fine; ++i) {
    std::string testo = (*i)[4].str() + std::regex_replace((*i)[5].str(), std::regex("\n   "), "");
    passi.push_back((*i)[2].str() + " " + (*i)[1].str() + ":" + testo);
    totale = std::stoi((*i)[3]);
  }
  // NOLINTBEGIN(bugprone-suspicious-missing-comma): some steps take two lines
  EXPECT_EQ(passi, (std::vector<std::string>{
                       "1 elementAt: testa == nullptr : falso (la lista ha almeno un nodo)",
                       "2 elementAt: const nodo* trovato = cerca(posizione) "
                       "(si chiama cerca: cammina dalla testa fino alla posizione)",
                       "3 elementAt > cerca: std::int32_t contatore = 0; nodo* corrente = testa "
                       "(si parte dal primo nodo)",
                       "4 elementAt > cerca: corrente != nullptr && contatore != posizione : vero "
                       "(si avanza)",
                       "5 elementAt > cerca: corrente = corrente->next (un nodo più avanti)",
                       "6 elementAt > cerca: ++contatore  (contatore segue corrente)",
                       "7 elementAt > cerca: corrente != nullptr && contatore != posizione : vero "
                       "(si avanza)",
                       "8 elementAt > cerca: corrente = corrente->next (un nodo più avanti)",
                       "9 elementAt > cerca: ++contatore  (contatore segue corrente)",
                       "10 elementAt > cerca: ... avanza di 996 nodi ... "
                       "(mosse uguali alle prime, riassunte in un passo)",
                       "11 elementAt > cerca: corrente != nullptr && contatore != posizione : vero "
                       "(si avanza)",
                       "12 elementAt > cerca: corrente = corrente->next (un nodo più avanti)",
                       "13 elementAt > cerca: ++contatore  (contatore segue corrente)",
                       "14 elementAt > cerca: corrente != nullptr && contatore != posizione : "
                       "falso (posizione raggiunta: ci si ferma)",
                       "15 elementAt > cerca: return corrente "
                       "(restituisce il nodo [999] a elementAt)",
                       "16 elementAt: const nodo* trovato = cerca(posizione) "
                       "(il nodo alla posizione 999)",
                       "17 elementAt: trovato == nullptr : falso  (il nodo c'è)",
                       "18 elementAt: return trovato->dato  (la parola è copiata)",
                   }))
      << ricerca;
  // NOLINTEND(bugprone-suspicious-missing-comma)
  EXPECT_EQ(totale, 18);
  // The summary shows the walk after a whole move, counter included: it
  // marks the move's last line.
  const std::size_t riassunto = ricerca.find("elementAt > cerca, passo 10 di 18");
  ASSERT_NE(riassunto, std::string::npos);
  const std::size_t segnata = ricerca.find("\n>> ", riassunto);
  ASSERT_NE(segnata, std::string::npos);
  EXPECT_NE(ricerca.substr(segnata, ricerca.find('\n', segnata + 1) - segnata).find("++contatore"),
            std::string::npos)
      << ricerca.substr(riassunto, 600);
  EXPECT_NE(ricerca.find("cerca     | posizione : 999   contatore : 998   corrente -> [998]"),
            std::string::npos)
      << ricerca;
  EXPECT_EQ(ricerca.find("1.0"), std::string::npos) << "i numeri si scrivono in un modo solo";
}

// True while the terminal shows a frame of step mode, or the line that
// says none fits.
bool inUnFotogramma(const pty::Schermo& schermo) {
  const std::string testo = schermo.testo();
  return testo.find(", passo ") != std::string::npos ||
         testo.find("Finestra troppo") != std::string::npos;
}

// A session on a terminal of colonne by righe that fills the list with
// three words at the tail (their frames skipped with q), then does an
// operation (by default inserts "quattro" at the tail) and stops at its
// first frame.
struct SuUnTerminale {
  explicit SuUnTerminale(const std::vector<std::string>& argomenti, int colonne = 80,
                         int righe = 40, bool comeLavoro = false,
                         const std::vector<std::string>& operazione = {"3", "quattro\r"})
      : colonne_(colonne),
        righe_(righe),
        sessione(pty::Opzioni{.ambiente = {{"TERM", "xterm"}},
                              .comeLavoroDiShell = comeLavoro,
                              .argomenti = argomenti,
                              .dimensioni = {{colonne, righe}}}) {
    for (const char* parola : {"uno\r", "due\r", "tre\r"}) {
      sessione.premi("3");
      sessione.premi(parola);
      if (inUnFotogramma(schermo())) {
        sessione.premi("q");
      }
      sessione.premi("x");
    }
    for (const std::string& tasto : operazione) {
      sessione.premi(tasto);
    }
  }

  pty::Schermo schermo() { return sessione.schermoInAttesa(colonne_, righe_); }

  // Presses the key and gives what the program wrote for it, once it waits
  // for the next.
  std::string premiEScritto(std::string_view tasto) {
    const std::size_t prima = sessione.terminaleGrezzo().size();
    sessione.premi(tasto);
    sessione.terminaleInAttesa();
    return sessione.terminaleGrezzo().substr(prima);
  }

  void finisci() {
    while (inUnFotogramma(schermo())) {
      sessione.premi("q");
    }
    sessione.premi("x");
    sessione.premi("e");
    sessione.attendiFine();
  }

  int colonne_;
  int righe_;
  pty::Sessione sessione;
};

// The first row of a frame's screen: "push_Coda, passo 3 di 10 : ...".
std::string passoMostrato(const pty::Schermo& schermo) {
  return schermo.righe.empty() ? ""
                               : schermo.righe.front().substr(0, schermo.righe.front().find(" : "));
}

// The insertion at the tail on three nodes, on an 80x40 terminal: one frame
// per key, each on the whole terminal in place of the one before, the keys
// named on the last row; after the last, the screen as step mode leaves it,
// the same as without step mode (Enter: on the last frame, it leaves).
// fermaA: the frame at which q is pressed (0: never).
std::vector<pty::Schermo> passoPerPasso(const std::vector<std::string>& argomenti, int fermaA) {
  SuUnTerminale terminale(argomenti);
  std::vector<pty::Schermo> schermi{terminale.schermo()};
  for (int passo = 1; schermi.back().testo().find(", passo ") != std::string::npos; ++passo) {
    terminale.sessione.premi(passo == fermaA ? "q" : "\r");
    schermi.push_back(terminale.schermo());
    if (schermi.size() > 20) {
      break;
    }
  }
  terminale.finisci();
  return schermi;
}

TEST(Passi, SulTerminaleUnFotogrammaPerTasto) {
  const std::vector<pty::Schermo> passi = passoPerPasso({"--passo"}, 0);
  const std::vector<pty::Schermo> senza = passoPerPasso({"--disegno"}, 0);
  ASSERT_EQ(senza.size(), 1U);
  ASSERT_EQ(passi.size(), 11U) << passi.back().testo();
  for (std::size_t i = 0; i + 1 < passi.size(); ++i) {
    SCOPED_TRACE(passi[i].testo());
    EXPECT_EQ(passoMostrato(passi[i]), "push_Coda, passo " + std::to_string(i + 1) + " di 10");
    EXPECT_EQ(passi[i].righe.size(), 40U);
    EXPECT_TRUE(passi[i].righe.back().starts_with("Spazio/Invio"));
    EXPECT_EQ(
        std::count_if(passi[i].righe.begin(), passi[i].righe.end(),
                      [](const std::string& r) { return r.find(", passo ") != std::string::npos; }),
        1);
  }
  EXPECT_EQ(passi.back().righe, senza.front().righe);
  // The same screens, frame by frame, that the Windows build must show
  // (tests/wine/sessione_wine.py reads this file too).
  std::vector<std::string> testi;
  testi.reserve(passi.size());
  for (const auto& schermo : passi) {
    testi.push_back(schermo.testo());
  }
  const std::string schermi = schermiInFila(testi);
  EXPECT_EQ(schermi, fixtureAttesa("terminale_80x40_inserimento_in_coda", schermi));
}

// The removal at the tail on three nodes, on an 80x40 terminal: a frame for
// the call of rilascia at the line that calls it, then its steps, each
// naming the calls; pop_Coda's variables stay, as pop_Coda's; delete marks
// the node it releases, --lunghezza the count. The Windows build must show
// the same screens (tests/wine/sessione_wine.py reads them).
TEST(Passi, SulTerminaleUnaChiamata) {
  SuUnTerminale terminale({"--passo"}, 80, 40, false, {});
  std::vector<std::string> schermi;
  std::vector<std::string> scritti;  // what the program wrote for each frame
  std::string scritto = terminale.premiEScritto("4");
  for (;;) {
    scritti.push_back(scritto);
    std::string testo = terminale.schermo().testo();
    testo.erase(testo.find_last_not_of('\n') + 1);
    schermi.push_back(testo);
    if (testo.find(", passo ") == std::string::npos || schermi.size() > 20) {
      break;
    }
    scritto = terminale.premiEScritto("\r");
  }
  terminale.sessione.premi("x");
  terminale.sessione.premi("e");
  terminale.sessione.attendiFine();
  ASSERT_EQ(schermi.size(), 14U) << "tredici passi, poi la schermata";
  EXPECT_TRUE(schermi[8].starts_with("pop_Coda, passo 9 di 13 : return rilascia(tolto,"))
      << schermi[8];
  EXPECT_NE(schermi[8].find(">> "), std::string::npos);
  for (const std::size_t i : {9U, 10U}) {
    EXPECT_TRUE(schermi[i].starts_with("pop_Coda > rilascia, passo " + std::to_string(i + 1)))
        << schermi[i];
    EXPECT_NE(schermi[i].find("\npop_Coda | penultimo -> [1]   tolto -> rilasciato\n"),
              std::string::npos)
        << schermi[i];
    EXPECT_NE(schermi[i].find("\nrilascia | tolto -> rilasciato   messaggio : "
                              "\"\\n\\tddato eliminato\"\n"),
              std::string::npos)
        << schermi[i];
  }
  // What rilascia writes, as it writes it; what it returns, and to whom.
  EXPECT_NE(schermi[11].find("\nlunghezza : 2   scritto : \"\\n\\tddato eliminato\"\n"),
            std::string::npos)
      << schermi[11];
  EXPECT_TRUE(schermi[12].starts_with(
      "pop_Coda > rilascia, passo 13 di 13 : return 1  (restituisce 1 a pop_Coda)"))
      << schermi[12];
  EXPECT_NE(scritti[9].find("\x1b[7mrilasciato\x1b[27m"), std::string::npos) << scritti[9];
  EXPECT_NE(scritti[10].find("\x1b[7mlunghezza : 2\x1b[27m"), std::string::npos) << scritti[10];
  EXPECT_EQ(scritti[10].find("\x1b[7mrilasciato"), std::string::npos) << scritti[10];
  const std::string tutti = schermiInFila(schermi);
  EXPECT_EQ(tutti, fixtureAttesa("terminale_80x40_rimozione_in_coda", tutti));
}

TEST(Passi, QMostraSubitoLaFine) {
  const std::vector<pty::Schermo> tutti = passoPerPasso({"--passo"}, 0);
  const std::vector<pty::Schermo> fermati = passoPerPasso({"--passo"}, 3);
  ASSERT_EQ(fermati.size(), 4U);
  EXPECT_EQ(fermati.back().righe, tutti.back().righe);
}

// Back, then forward, gives the same frame byte for byte; Home and End go
// to the ends; a key that does nothing, or back at the first frame, says so
// on the last row.
TEST(Passi, AvantiEIndietro) {
  SuUnTerminale terminale({"--passo"});
  EXPECT_EQ(passoMostrato(terminale.schermo()), "push_Coda, passo 1 di 10");
  EXPECT_TRUE(terminale.premiEScritto("b").find("Questo è il primo passo.") != std::string::npos);
  const std::string secondo = terminale.premiEScritto(" ");
  EXPECT_EQ(passoMostrato(terminale.schermo()), "push_Coda, passo 2 di 10");
  terminale.premiEScritto("\x1b[C");  // Right
  EXPECT_EQ(passoMostrato(terminale.schermo()), "push_Coda, passo 3 di 10");
  EXPECT_EQ(terminale.premiEScritto("\x1b[D"), secondo);  // Left
  terminale.premiEScritto("\r");
  EXPECT_EQ(terminale.premiEScritto("b"), secondo);
  terminale.premiEScritto("\x1b[F");  // End
  EXPECT_EQ(passoMostrato(terminale.schermo()), "push_Coda, passo 10 di 10");
  terminale.premiEScritto("\x1bOH");  // Home, as in application mode
  EXPECT_EQ(passoMostrato(terminale.schermo()), "push_Coda, passo 1 di 10");
  terminale.premiEScritto("z");
  EXPECT_TRUE(terminale.schermo().righe.back().starts_with("Tasto senza effetto."))
      << terminale.schermo().testo();
  terminale.premiEScritto(" ");
  EXPECT_TRUE(terminale.schermo().righe.back().starts_with("Spazio/Invio"));
  terminale.finisci();
}

// a plays the frames by themselves up to the last, where the keys are
// named again.
TEST(Passi, AutomaticoFinoAllUltimo) {
  SuUnTerminale terminale({"--passo"});
  terminale.sessione.premi("a");
  terminale.sessione.attendiTesto("push_Coda, passo 10 di 10");
  terminale.sessione.attendiTesto("Spazio/Invio");
  EXPECT_EQ(passoMostrato(terminale.schermo()), "push_Coda, passo 10 di 10");
  terminale.finisci();
}

// In class: Space on the last frame stays there and says so; a frame's
// number, then Enter, goes to it; + and - set the speed of the frames that
// play by themselves, which their row names.
TEST(Passi, UltimoNumeroEVelocita) {
  SuUnTerminale terminale({"--passo"});
  terminale.premiEScritto("\x1b[F");  // End
  terminale.premiEScritto(" ");
  EXPECT_EQ(passoMostrato(terminale.schermo()), "push_Coda, passo 10 di 10");
  EXPECT_TRUE(terminale.schermo().righe.back().starts_with("Questo è l'ultimo passo"))
      << terminale.schermo().testo();
  terminale.premiEScritto("3");
  EXPECT_EQ(terminale.schermo().righe.back(), "al passo 3: Invio per andarci");
  terminale.premiEScritto("\r");
  EXPECT_EQ(passoMostrato(terminale.schermo()), "push_Coda, passo 3 di 10");
  terminale.premiEScritto("-");
  EXPECT_TRUE(terminale.schermo().righe.back().starts_with("Automatico: un passo ogni 2 secondi."));
  terminale.premiEScritto("-");
  terminale.sessione.premi("a");
  terminale.sessione.attendiTesto("automatico: un passo ogni 4 secondi; un tasto lo ferma");
  terminale.sessione.premi("q");
  terminale.finisci();
}

// The frame at which frames stand after n keys of Space, on a fresh
// terminal of this size.
pty::Schermo fotogrammaSu(int colonne, int righe, int n) {
  SuUnTerminale terminale({"--passo"}, colonne, righe);
  for (int i = 0; i < n; ++i) {
    terminale.sessione.premi(" ");
  }
  pty::Schermo schermo = terminale.schermo();
  terminale.finisci();
  return schermo;
}

// A resize in the middle of the frames: the frame drawn again for the new
// size, as a terminal of that size shows it from the start, with nothing
// of the old frame left.
TEST(Passi, UnRidimensionamentoRidisegnaIlFotogramma) {
  SuUnTerminale terminale({"--passo"}, 120, 40);
  terminale.sessione.premi(" ");
  terminale.sessione.premi(" ");
  // The frame already drawn is awaited here, so that each wait below is for
  // the frame drawn again after a resize.
  terminale.sessione.attendiTesto("push_Coda, passo 3 di 10");
  EXPECT_NE(terminale.schermo().testo().find(">> "), std::string::npos);
  std::vector<pty::Ridimensionamento> ridimensionamenti;
  for (const auto& [colonne, righe] : {std::pair{80, 24}, std::pair{40, 12}}) {
    SCOPED_TRACE(std::to_string(colonne) + "x" + std::to_string(righe));
    ridimensionamenti.push_back({terminale.sessione.terminaleGrezzo().size(), colonne, righe});
    terminale.sessione.ridimensiona(colonne, righe);
    terminale.sessione.attendiTesto("push_Coda, passo 3 di 10");
    terminale.sessione.attendiTasto();
    const pty::Schermo visto =
        pty::schermoDi(terminale.sessione.terminaleGrezzo(), 120, 40, ridimensionamenti);
    EXPECT_EQ(visto.righe, fotogrammaSu(colonne, righe, 2).righe) << visto.testo();
  }
  terminale.finisci();
}

// Ctrl-Z in the middle of the frames, then fg: the frame whole again.
TEST(Passi, DopoFgIlFotogrammaIntero) {
  SuUnTerminale terminale({"--passo"}, 80, 24, true);
  terminale.sessione.premi(" ");
  // The frame already drawn is awaited here, so that the wait below is for
  // the frame drawn again after fg.
  terminale.sessione.attendiTesto("push_Coda, passo 2 di 10");
  terminale.sessione.attendiTasto();
  terminale.sessione.digita("\x1a");
  terminale.sessione.attendiSospensione();
  const std::size_t prima = terminale.sessione.terminaleGrezzo().size();
  terminale.sessione.riprendi();
  terminale.sessione.attendiTesto("push_Coda, passo 2 di 10");
  terminale.sessione.attendiTasto();
  const std::string dopo = terminale.sessione.terminaleGrezzo().substr(prima);
  // The key mode set again on the way; then the frame, from a clear.
  const std::size_t pulizia = dopo.find(testi::puliziaTerminale);
  ASSERT_NE(pulizia, std::string::npos) << dopo;
  EXPECT_EQ(std::regex_replace(dopo.substr(0, pulizia), std::regex("\x1b\\[\\?2004[hl]"), ""), "")
      << dopo;
  EXPECT_EQ(pty::schermoDi(dopo.substr(pulizia), 80, 24).righe, fotogrammaSu(80, 24, 1).righe);
  terminale.finisci();
}

// A word of 20,000 characters pasted at the prompt: after its frames the
// screen comes back with its top (title, heading, prompt), the echo cut
// with "...", and the count below.
TEST(Passi, DopoIFotogrammiLoSchermoHaLaSuaCima) {
  pty::Sessione sessione(pty::Opzioni{
      .ambiente = {{"TERM", "xterm"}}, .argomenti = {"--passo"}, .dimensioni = {{80, 24}}});
  sessione.premi("1");
  sessione.attendiTasto();
  sessione.digita(pty::incollato(std::string(20'000, 'w')) + "\r");
  sessione.attendiTesto(", passo ");
  sessione.premi("q");
  const pty::Schermo schermo = sessione.schermoInAttesa(80, 24);
  const auto riga = [&](std::size_t n) { return n < schermo.righe.size() ? schermo.righe[n] : ""; };
  EXPECT_EQ(riga(1), "                Esercitazione di laboratorio : Oggetto Lista")
      << schermo.testo();
  EXPECT_EQ(riga(4), "        inserimento in testa") << schermo.testo();
  EXPECT_TRUE(riga(8).starts_with("        inserisci una stringa : www")) << schermo.testo();
  const std::string testo = schermo.testo();
  EXPECT_NE(testo.find("www...\n"), std::string::npos) << testo;
  EXPECT_NE(testo.find("        dati totali : 1\n"), std::string::npos) << testo;
  sessione.premi("x");
  sessione.premi("e");
  sessione.attendiFine();
}

// Where no frame fits, one line says so, with the size a frame needs.
TEST(Passi, DoveNonStaNessunFotogrammaLoDice) {
  const pty::Schermo stretto = fotogrammaSu(20, 5, 0);
  EXPECT_EQ(stretto.righe,
            (std::vector<std::string>{"Finestra troppo", "piccola: servono", "almeno 24 colonne e",
                                      "7 righe", "Spazio: avanti  ..."}));
  const pty::Schermo basso = fotogrammaSu(80, 6, 0);
  EXPECT_EQ(basso.righe.front(), "Finestra troppo piccola: servono almeno 24 colonne e 7 righe")
      << basso.testo();
  // One row more, and the frame is there.
  EXPECT_EQ(passoMostrato(fotogrammaSu(80, 7, 0)), "push_Coda, passo 1 di 10");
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
    // Frames come as each operation ends: after the key, or after a line.
    const auto saltaIFotogrammi = [&sessione] {
      pty::Schermo schermo = sessione.schermoInAttesa(80, 40);
      if (schermo.testo().find(", passo ") != std::string::npos) {
        sessione.premi("q");
        schermo = sessione.schermoInAttesa(80, 40);
      }
      return schermo;
    };
    sessione.premi(std::string(1, mossa.tasto));
    pty::Schermo schermo = saltaIFotogrammi();
    for (const auto& riga : mossa.righe) {
      sessione.premi(riga + "\r");
      schermo = saltaIFotogrammi();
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
