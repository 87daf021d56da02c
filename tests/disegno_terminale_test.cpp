// The list's drawing (--disegno) on the real program: after every kind of
// screen, byte for byte; and on real terminals of many sizes, rendered by a
// terminal emulator (pyte), where the same keys and lines with and without
// the drawing must show the same screens, the drawing only adding rows
// below the screen's own text, never reaching the last column, and drawing
// the right nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "schermi.h"
#include "sessione.h"
#include "testi.h"

namespace {

using pty::comeSulTerminale;
using pty::stesseImpostazioni;
using schermi::menu;
using schermi::pulisci;
using Lista = std::vector<std::string>;

struct Dimensioni {
  int colonne;
  int righe;
};

struct Caso {
  Dimensioni dimensioni;
  int lunghezza;
};

std::ostream& operator<<(std::ostream& os, const Caso& caso) {
  return os << caso.dimensioni.colonne << "x" << caso.dimensioni.righe << "_" << caso.lunghezza;
}

// One step of the session after the list is filled: the menu key, what it
// reads from standard input, and what it does to the list.
struct Passo {
  char tasto;
  std::vector<std::string> righe;
  void (*effetto)(Lista&);
};

// The screens of a session: the list filled with lunghezza words from
// standard input, then a look-up in the middle, an insertion at the head, a
// replacement of the last word, a removal at each end and the whole list
// shown. Every screen from the menu after the filling on, each with the
// list as its drawing must show it.
struct Sessione {
  std::vector<pty::Schermo> schermi;
  std::vector<Lista> liste;
};

Sessione esegui(const Caso& caso, bool conDisegno) {
  Lista lista;
  std::string ingresso;
  for (int i = 0; i < caso.lunghezza; ++i) {
    lista.push_back("p" + std::to_string(i));
    ingresso += lista.back() + "\n";
  }
  const std::string meta = std::to_string(caso.lunghezza / 2);
  const std::string ultima = std::to_string(caso.lunghezza);  // after the insertion
  const std::vector<Passo> passi{
      {'5', {meta}, [](Lista&) {}},
      {'1', {"nuova"}, [](Lista& l) { l.insert(l.begin(), "nuova"); }},
      {'6', {ultima, "cambiata"}, [](Lista& l) { l.back() = "cambiata"; }},
      {'2', {}, [](Lista& l) { l.erase(l.begin()); }},
      {'4',
       {},
       [](Lista& l) {
         if (!l.empty()) {
           l.pop_back();
         }
       }},
      {'v', {}, [](Lista&) {}},
  };
  for (const Passo& passo : passi) {
    for (const auto& riga : passo.righe) {
      ingresso += riga + "\n";
    }
  }
  const pty::FileTemporaneo file(ingresso);
  std::vector<std::string> argomenti;
  if (conDisegno) {
    argomenti.emplace_back("--disegno");
  }
  pty::Sessione sessione(
      pty::Opzioni{.ingressoDaFile = file.nome(),
                   .ambiente = {{"TERM", "xterm"}},
                   .argomenti = argomenti,
                   .dimensioni = {{caso.dimensioni.colonne, caso.dimensioni.righe}}});
  // The filling, typed ahead: its screens are not compared.
  std::string riempimento;
  for (int i = 0; i < caso.lunghezza; ++i) {
    riempimento += i == 0 ? "3" : "x3";
  }
  if (caso.lunghezza > 0) {
    riempimento += "x";
    sessione.attendiTasto();
    sessione.digita(riempimento);
    // Waited for a hundred screens at a time, each wait with its own
    // deadline: a slow machine only makes the test longer.
    for (int fatti = std::min(100, caso.lunghezza); fatti < caso.lunghezza; fatti += 100) {
      sessione.attendiTesto(pty::comeSulTerminale(testi::totale(fatti)));
    }
    sessione.attendiTesto(pty::comeSulTerminale(testi::totale(caso.lunghezza)));
    sessione.attendiTesto(pty::comeSulTerminale(schermi::menu));
  }
  const std::size_t inizio = sessione.terminaleInAttesa().rfind(testi::puliziaTerminale);
  Sessione risultato;
  risultato.liste.push_back(lista);  // the menu
  for (const Passo& passo : passi) {
    sessione.premi(std::string(1, passo.tasto));
    passo.effetto(lista);
    risultato.liste.push_back(lista);  // the screen
    sessione.premi("x");
    risultato.liste.push_back(lista);  // the menu after it
  }
  const std::string terminale = sessione.terminaleInAttesa().substr(inizio);
  sessione.premi("e");
  sessione.attendiFine();
  risultato.schermi = pty::schermateDi(terminale, caso.dimensioni.colonne, caso.dimensioni.righe);
  return risultato;
}

bool vuota(const std::string& riga) { return riga.find_first_not_of(' ') == std::string::npos; }

// The nodes a drawing shows: each box's position and the word in it, or the
// words of the one-line form in order; and the length it gives.
struct Visti {
  std::optional<int> lunghezza;
  std::vector<std::pair<int, std::string>> nodi;
};

Visti nodiDisegnati(const std::vector<std::string>& righe) {
  Visti visti;
  const std::regex etichetta(R"(\+\[(\d+)\]-)");
  const std::regex scatole(R"(^lunghezza : (\d+)$)");
  const std::regex unaRiga(R"(^lunghezza (\d+) : testa((?: -> [^ ]+)*))");
  for (std::size_t r = 0; r < righe.size(); ++r) {
    std::smatch trovato;
    if (std::regex_search(righe[r], trovato, scatole)) {
      visti.lunghezza = std::stoi(trovato[1]);
    } else if (std::regex_search(righe[r], trovato, unaRiga)) {
      visti.lunghezza = std::stoi(trovato[1]);
      const std::string parole = trovato[2];
      const std::regex parola(R"( -> ([^ ]+))");
      int posizione = 0;
      for (std::sregex_iterator i(parole.begin(), parole.end(), parola), fine; i != fine; ++i) {
        const std::string testo = (*i)[1];
        if (testo != testi::disegnoNull && !testo.ends_with("...")) {
          visti.nodi.emplace_back(posizione++, testo);
        }
      }
    }
    for (std::sregex_iterator i(righe[r].begin(), righe[r].end(), etichetta), fine; i != fine;
         ++i) {
      const auto colonna = static_cast<std::size_t>(i->position(0)) + 2;
      const std::string& sotto = r + 1 < righe.size() ? righe[r + 1] : std::string();
      const std::size_t fineParola = sotto.find(' ', colonna);
      visti.nodi.emplace_back(std::stoi((*i)[1]), colonna < sotto.size()
                                                      ? sotto.substr(colonna, fineParola - colonna)
                                                      : std::string());
    }
  }
  return visti;
}

// Checks each screen drawn against the same screen undrawn, and returns how
// many screens have a drawing.
int confronta(const Sessione& senza, const Sessione& con) {
  EXPECT_EQ(senza.schermi.size(), senza.liste.size());
  EXPECT_EQ(con.schermi.size(), senza.schermi.size());
  int disegnati = 0;
  for (std::size_t s = 0; s < std::min(senza.schermi.size(), con.schermi.size()); ++s) {
    SCOPED_TRACE(testing::Message() << "schermata " << s);
    const auto& righeSenza = senza.schermi[s].righe;
    const auto& righeCon = con.schermi[s].righe;
    const std::string mostrato = con.schermi[s].testo();
    std::vector<std::string> aggiunte;
    std::size_t ultimaScritta = 0;
    for (std::size_t r = 0; r < righeSenza.size(); ++r) {
      if (!vuota(righeSenza[r])) {
        EXPECT_EQ(righeCon[r], righeSenza[r]) << "riga " << r << "\n" << mostrato;
        ultimaScritta = r;
      } else if (!vuota(righeCon[r])) {
        EXPECT_FALSE(con.schermi[s].ultimaColonna[r]) << "riga " << r << "\n" << mostrato;
        aggiunte.push_back(righeCon[r]);
      }
    }
    // Two rows free below the screen's text leave at least one for the
    // drawing, below the row the cursor may have moved on to.
    if (ultimaScritta + 3 <= righeSenza.size()) {
      EXPECT_FALSE(aggiunte.empty()) << "nessun disegno\n" << mostrato;
    }
    if (aggiunte.empty()) {
      continue;
    }
    ++disegnati;
    const Lista& lista = senza.liste[s];
    const Visti visti = nodiDisegnati(aggiunte);
    EXPECT_EQ(visti.lunghezza, static_cast<int>(lista.size())) << mostrato;
    for (const auto& [posizione, parola] : visti.nodi) {
      EXPECT_GE(posizione, 0);
      if (posizione < 0 || static_cast<std::size_t>(posizione) >= lista.size()) {
        ADD_FAILURE() << "posizione " << posizione << "\n" << mostrato;
        continue;
      }
      EXPECT_TRUE(lista[static_cast<std::size_t>(posizione)].starts_with(
          parola.substr(0, parola.find("..."))))
          << posizione << " " << parola << "\n"
          << mostrato;
    }
  }
  return disegnati;
}

class DisegnoSulTerminale : public testing::TestWithParam<Caso> {};

TEST_P(DisegnoSulTerminale, NonNascondeNullaEDisegnaINodiGiusti) {
  const Caso& caso = GetParam();
  const Sessione senza = esegui(caso, false);
  const Sessione con = esegui(caso, true);
  const int disegnati = confronta(senza, con);
  // A tall terminal has room below every screen but a long list shown.
  if (caso.dimensioni.righe >= 60) {
    EXPECT_GE(disegnati, static_cast<int>(senza.schermi.size()) - 1);
  }
}

std::vector<Caso> casi() {
  std::vector<Caso> tutti;
  for (const Dimensioni dimensioni : {Dimensioni{20, 8}, Dimensioni{30, 8}, Dimensioni{40, 24},
                                      Dimensioni{80, 8}, Dimensioni{80, 24}, Dimensioni{200, 60}}) {
    for (const int lunghezza : {0, 1, 3, 50, 1000}) {
      tutti.push_back({dimensioni, lunghezza});
    }
  }
  return tutti;
}

INSTANTIATE_TEST_SUITE_P(Disegno, DisegnoSulTerminale, testing::ValuesIn(casi()),
                         testing::PrintToStringParamName());

// Lines typed at the prompts, echoed by the terminal: a long one wraps, and
// the drawing must count its rows too.
struct CasoDigitato {
  Dimensioni dimensioni;
  std::size_t lunghezzaParola;
  std::string carattere = "w";  // the word is made of it
  std::string inputrc = {};     // a setting of readline's, after the system's own
  const char* nome = "";
};

std::ostream& operator<<(std::ostream& os, const CasoDigitato& caso) {
  return os << caso.dimensioni.colonne << "x" << caso.dimensioni.righe << "_parola"
            << caso.lunghezzaParola << caso.nome;
}

Sessione digitata(const CasoDigitato& caso, bool conDisegno) {
  std::vector<std::string> argomenti;
  if (conDisegno) {
    argomenti.emplace_back("--disegno");
  }
  const pty::FileTemporaneo inputrc("$include /etc/inputrc\n" + caso.inputrc + "\n");
  pty::Sessione sessione(
      pty::Opzioni{.ambiente = {{"TERM", "xterm"}, {"INPUTRC", inputrc.nome()}},
                   .argomenti = argomenti,
                   .dimensioni = {{caso.dimensioni.colonne, caso.dimensioni.righe}}});
  std::string parola;
  for (std::size_t i = 0; i < caso.lunghezzaParola; ++i) {
    parola += caso.carattere;
  }
  Sessione risultato;
  risultato.liste = {{}, {parola}, {parola}, {"uno", parola}, {"uno", parola}, {"uno", parola}};
  for (const char* tasto : {"3", "", "\r", "x", "1", "uno\r", "x", "5", "1\r"}) {
    sessione.premi(*tasto == '\0' ? std::string_view(parola) : std::string_view(tasto));
  }
  const std::string terminale = sessione.terminaleInAttesa();
  sessione.premi("x");
  sessione.premi("e");
  sessione.attendiFine();
  risultato.schermi = pty::schermateDi(terminale, caso.dimensioni.colonne, caso.dimensioni.righe);
  // The menus are left out: they read no line.
  risultato.schermi = {risultato.schermi.at(1), risultato.schermi.at(3), risultato.schermi.at(5)};
  risultato.liste = {risultato.liste[1], risultato.liste[3], risultato.liste[5]};
  return risultato;
}

class DisegnoConRigheDigitate : public testing::TestWithParam<CasoDigitato> {};

TEST_P(DisegnoConRigheDigitate, ContaLeRigheDellEco) {
  const Sessione senza = digitata(GetParam(), false);
  const Sessione con = digitata(GetParam(), true);
  EXPECT_GT(confronta(senza, con), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Disegno, DisegnoConRigheDigitate,
    testing::Values(
        CasoDigitato{{80, 14}, 5}, CasoDigitato{{80, 16}, 100}, CasoDigitato{{40, 24}, 5},
        CasoDigitato{{40, 24}, 75}, CasoDigitato{{30, 20}, 2}, CasoDigitato{{80, 16}, 48},
        CasoDigitato{{40, 24}, 8},
        // Readline echoes each byte of 'é' as a
        // four-column octal form, \303\251.
        CasoDigitato{{80, 16}, 20, "\xc3\xa9", "set output-meta off", "_output_meta_off"},

        CasoDigitato{{80, 16}, 45, "w", "set show-mode-in-prompt on", "_show_mode_in_prompt"}),
    testing::PrintToStringParamName());

// A long word pasted, which readline shows highlighted and then draws again
// plainly, moving up over its rows, leaves the drawing the rows a typed one
// does: on screen's terminal (also tmux's) readline moves up by ESC M.
struct CasoIncollato {
  const char* terminale;
  int righe;
};

std::ostream& operator<<(std::ostream& os, const CasoIncollato& caso) {
  return os << caso.terminale << "_80x" << caso.righe;
}

class DisegnoDopoUnaParolaIncollata : public testing::TestWithParam<CasoIncollato> {};

std::string schermoDopoLaParola(const CasoIncollato& caso, bool incollata) {
  const pty::FileTemporaneo inputrc("$include /etc/inputrc\nset enable-active-region on\n");
  pty::Sessione sessione(
      pty::Opzioni{.ambiente = {{"TERM", caso.terminale}, {"INPUTRC", inputrc.nome()}},
                   .argomenti = {"--disegno"},
                   .dimensioni = {{80, caso.righe}}});
  std::string parola;
  for (int i = 0; i < 30; ++i) {
    parola += "abcdefghij";
  }
  sessione.premi("1");
  sessione.premi(incollata ? pty::incollato(parola) : parola);
  sessione.premi("\r");
  std::string schermo = sessione.schermoInAttesa(80, caso.righe).testo();
  sessione.premi("x");
  sessione.premi("e");
  sessione.attendiFine();
  return schermo;
}

TEST_P(DisegnoDopoUnaParolaIncollata, ComeDigitata) {
  const std::string digitata = schermoDopoLaParola(GetParam(), false);
  EXPECT_NE(digitata.find("abcdefghijabc..."), std::string::npos) << digitata;
  EXPECT_EQ(schermoDopoLaParola(GetParam(), true), digitata);
}

INSTANTIATE_TEST_SUITE_P(Disegno, DisegnoDopoUnaParolaIncollata,
                         testing::Values(CasoIncollato{"screen", 20}, CasoIncollato{"screen", 22},
                                         CasoIncollato{"screen", 24}, CasoIncollato{"xterm", 20},
                                         CasoIncollato{"xterm", 22}, CasoIncollato{"xterm", 24}),
                         testing::PrintToStringParamName());

// The terminal's own line mode (TERM=dumb) echoes a word as it was typed:
// each 'é' takes one column, and the rows below the echo are counted so. On
// 17 rows the screen leaves the boxes just room enough; counted a column a
// byte in visible form, it would leave room for one line only.
TEST(DisegnoSulTerminale, NellaModalitaARigheDelTerminaleContaLEco) {
  pty::Sessione sessione(pty::Opzioni{
      .ambiente = {{"TERM", "dumb"}}, .argomenti = {"--disegno"}, .dimensioni = {{80, 17}}});
  sessione.premi("1");
  sessione.attendiTesto("stringa : ");
  std::string parola;
  for (int i = 0; i < 20; ++i) {
    parola += "\xc3\xa9";
  }
  sessione.digita(parola + "\r");
  const std::string visto = sessione.terminaleInAttesa();
  const std::string schermata =
      visto.substr(visto.rfind(pty::comeSulTerminale(testi::intestazioneInTesta)));
  EXPECT_NE(schermata.find("+[0]"), std::string::npos) << schermata;
  sessione.premi("x");
  sessione.premi("e");
  sessione.attendiFine();
}

// Words of wide characters, marks of zero width and a stray byte: every
// box's edges stay in line, as the terminal lays the characters out.
TEST(DisegnoSulTerminale, ICaratteriLarghiENulliNonSpostanoIBordi) {
  // The hexadecimal escapes end where a letter could continue them.
  const std::string razzo = "\xf0\x9f\x9a\x80";
  const std::string spazioNullo = "\xe2\x80\x8b";
  const std::string csi = "\x9b";
  const std::vector<std::string> parole{
      "a" + razzo + "b",          "\xe2\x9c\x85",   "e\xcc\x81", "x" + spazioNullo + "y",
      "\xe6\x97\xa5\xe6\x9c\xac", "ab" + csi + "cd"};
  pty::Sessione sessione(pty::Opzioni{
      .ambiente = {{"TERM", "xterm"}}, .argomenti = {"--disegno"}, .dimensioni = {{200, 60}}});
  for (const auto& parola : parole) {
    sessione.premi("3");
    sessione.premi(parola + "\r");
    sessione.premi("x");
  }
  const pty::Schermo schermo = sessione.schermoInAttesa(200, 60);
  sessione.premi("e");
  sessione.attendiFine();
  const std::string mostrato = schermo.testo();
  const auto sopra =
      std::find_if(schermo.righe.begin(), schermo.righe.end(),
                   [](const std::string& riga) { return riga.find("+[0]") != std::string::npos; });
  ASSERT_NE(sopra, schermo.righe.end()) << mostrato;
  const auto r = static_cast<std::size_t>(sopra - schermo.righe.begin());
  ASSERT_LT(r + 2, schermo.bordi.size()) << mostrato;
  EXPECT_EQ(schermo.bordi[r].size(), 3 * parole.size()) << mostrato;
  EXPECT_EQ(schermo.bordi[r + 1], schermo.bordi[r]) << mostrato;
  EXPECT_EQ(schermo.bordi[r + 2], schermo.bordi[r]) << mostrato;
  EXPECT_NE(schermo.righe[r + 1].find("| ab\\x9bcd |"), std::string::npos) << mostrato;
}

// The drawings of one session, as an 80-column terminal that shows reverse
// video receives them.
const std::string inverso = "\x1b[7m";
const std::string normale = "\x1b[27m";
const std::string& listaVuota = testi::disegnoVuota;

std::string soloUno(const std::string& parola) {
  return "lunghezza : 1\n"
         "        +[0]--+---+\n"
         "testa ->| " +
         parola +
         " | o-+--> null\n"
         "        +-----+---+\n";
}

std::string zeroEDue(const std::string& zero, const std::string& due) {
  return "lunghezza : 2\n"
         "        +[0]---+---+   +[1]--+---+\n"
         "testa ->| " +
         zero + " | o-+-->| " + due +
         " | o-+--> null\n"
         "        +------+---+   +-----+---+\n";
}

std::string unoEDue(const std::string& uno, const std::string& due) {
  return "lunghezza : 2\n"
         "        +[0]--+---+   +[1]--+---+\n"
         "testa ->| " +
         uno + " | o-+-->| " + due +
         " | o-+--> null\n"
         "        +-----+---+   +-----+---+\n";
}

std::string segnata(const std::string& parola) { return inverso + parola + normale; }

// Below the screen's text: an empty row, then the drawing's rows, the
// last one without a new line.
std::string conDisegno(const std::string& schermo, const std::string& disegno) {
  return schermo + "\n\n" + disegno.substr(0, disegno.size() - 1);
}

std::string tolta(const std::string& parola) {
  return testi::disegnoEliminato + segnata(parola) + "\n";
}

// A terminal 40 rows high, so that the drawing fits below the menu too.
TEST(Disegno, DopoOgniSchermataByteABByte) {
  pty::Sessione sessione(pty::Opzioni{
      .ambiente = {{"TERM", "xterm"}}, .argomenti = {"--disegno"}, .dimensioni = {{80, 40}}});
  const std::string totale1 = testi::totale(1) + "\n";
  const std::string totale2 = testi::totale(2) + "\n";
  for (const char* tasto : {"1",   "uno\r",  "x", "3", "due\r", "x", "5", "1\r", "x", "6",
                            "0\r", "zero\r", "x", "v", "x",     "2", "x", "4",   "x", "e"}) {
    sessione.premi(tasto);
  }
  const pty::Fine fine = sessione.attendiFine();
  const std::string atteso =
      conDisegno(menu, listaVuota) +
      conDisegno(testi::schermoInTesta(pulisci) + "uno\n" + totale1, soloUno(segnata("uno"))) +
      conDisegno(menu, soloUno("uno")) +
      conDisegno(testi::schermoInCoda(pulisci) + "due\n" + totale2,
                 unoEDue("uno", segnata("due"))) +
      conDisegno(menu, unoEDue("uno", "due")) +
      conDisegno(testi::schermoCerca(pulisci) + "1\n" + testi::datoAlla(1, "due"),
                 unoEDue("uno", segnata("due"))) +
      conDisegno(menu, unoEDue("uno", "due")) +
      conDisegno(testi::schermoModifica(pulisci) + "0\n" + testi::attualeAlla(0, "uno") +
                     testi::chiediNuovo + "zero\n" + testi::modificato,
                 zeroEDue(segnata("zero"), "due")) +
      conDisegno(menu, zeroEDue("zero", "due")) +
      conDisegno(
          testi::schermoMostra(pulisci) + testi::elemento(0, "zero") + testi::elemento(1, "due"),
          zeroEDue("zero", "due")) +
      conDisegno(menu, zeroEDue("zero", "due")) +
      conDisegno(testi::schermoTogliTesta(pulisci) + testi::eliminato + testi::totale(1),
                 soloUno("due") + tolta("zero")) +
      conDisegno(menu, soloUno("due")) +
      conDisegno(testi::schermoTogliCoda(pulisci) + testi::eliminato + testi::totale(0),
                 listaVuota + tolta("due")) +
      conDisegno(menu, listaVuota) + schermi::congedo;
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(atteso));
  EXPECT_EQ(sessione.errori(), "");
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
}

// A look-up at a wrong position marks nothing.
TEST(Disegno, PosizioneSbagliataNonSegnaNulla) {
  pty::Sessione sessione(
      pty::Opzioni{.ambiente = {{"TERM", "xterm"}}, .argomenti = {"-d"}, .dimensioni = {{80, 24}}});
  for (const char* tasto : {"1", "uno\r", "x", "5", "7\r"}) {
    sessione.premi(tasto);
  }
  sessione.attendiTesto(
      comeSulTerminale(conDisegno(testi::schermoCerca(pulisci) + "7\n", soloUno("uno"))));
  sessione.premi("x");
  sessione.premi("e");
  sessione.attendiFine();
  EXPECT_EQ(sessione.errori(), testi::erroreUno);
}

// Where reverse video cannot be shown (TERM=dumb, or standard output not the
// terminal) '^' in its box's bottom edge marks the touched word; without a
// size, the drawing takes 80 columns.
struct CasoSemplice {
  const char* nome;
  pty::Opzioni opzioni;
};

std::ostream& operator<<(std::ostream& os, const CasoSemplice& caso) { return os << caso.nome; }

class DisegnoSemplice : public testing::TestWithParam<CasoSemplice> {};

TEST_P(DisegnoSemplice, SegnaConCirconflessi) {
  pty::Sessione sessione(GetParam().opzioni);
  sessione.premi("1");
  if (GetParam().opzioni.uscitaInPipe) {
    sessione.premi("uno\r");
  } else {
    // A dumb terminal keeps its own line mode: no key wait to see.
    sessione.attendiTesto("stringa : ");
    sessione.digita("uno\r");
  }
  sessione.premi("x");
  sessione.premi("e");
  sessione.attendiFine();
  std::string segnato = soloUno("uno");
  segnato.replace(segnato.rfind("+-----+"), 7, "+-^^^-+");
  const std::string atteso =
      conDisegno(testi::menu(""), listaVuota) +
      conDisegno(testi::schermoInTesta("") + testi::totale(1) + "\n", segnato) +
      conDisegno(testi::menu(""), soloUno("uno"));
  if (GetParam().opzioni.uscitaInPipe) {
    EXPECT_EQ(sessione.uscitaInPipe(), atteso);
  } else {
    std::string conEco = atteso;
    conEco.insert(conEco.find("\tinserisci una stringa : ") + 25, "uno\n");
    EXPECT_EQ(sessione.terminale(), comeSulTerminale(conEco + schermi::congedo));
  }
}

INSTANTIATE_TEST_SUITE_P(Disegno, DisegnoSemplice,
                         testing::Values(CasoSemplice{"TerminaleMuto",
                                                      {.ambiente = {{"TERM", "dumb"}},
                                                       .argomenti = {"--disegno"},
                                                       .dimensioni = {{80, 40}}}},
                                         CasoSemplice{"UscitaRediretta",
                                                      {.uscitaInPipe = true,
                                                       .ambiente = {{"TERM", "xterm"}},
                                                       .argomenti = {"--disegno"}}}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A terminal 40 columns wide: the rows of nodes wrap; a long word is cut
// in its box, and shown whole by the list.
TEST(Disegno, TerminaleStrettoEParolaLunga) {
  pty::Sessione sessione(
      pty::Opzioni{.ambiente = {{"TERM", "xterm"}}, .argomenti = {"-d"}, .dimensioni = {{40, 40}}});
  for (const char* tasto : {"3", "uno\r", "x", "3", "due\r", "x", "3", "abcdefghijklmnopqrst\r"}) {
    sessione.premi(tasto);
  }
  sessione.premi("x");
  sessione.attendiTesto(comeSulTerminale(conDisegno(menu,
                                                    "lunghezza : 3\n"
                                                    "        +[0]--+---+   +[1]--+---+\n"
                                                    "testa ->| uno | o-+-->| due | o-+-->\n"
                                                    "        +-----+---+   +-----+---+\n"
                                                    "        +[2]-------+---+\n"
                                                    "      ->| abcde... | o-+--> null\n"
                                                    "        +----------+---+\n")));
  sessione.premi("v");
  sessione.attendiTesto(comeSulTerminale(testi::elemento(2, "abcdefghijklmnopqrst")));
  sessione.premi("x");
  sessione.premi("e");
  sessione.attendiFine();
}

// A thousand words from a file, on 80 by 24: the menu fills the terminal and
// gets no drawing; each insertion's drawing takes the rows left below its
// text, and the screen keeps its title.
TEST(Disegno, MilleElementiSenzaSpingereViaLoSchermo) {
  std::string parole;
  std::string tasti;
  for (int i = 0; i < 1000; ++i) {
    parole += "p" + std::to_string(i) + "\n";
    tasti += i == 0 ? "3" : "x3";
  }
  const pty::FileTemporaneo ingresso(parole);
  pty::Sessione sessione(pty::Opzioni{.ingressoDaFile = ingresso.nome(),
                                      .ambiente = {{"TERM", "xterm"}},
                                      .argomenti = {"-d"},
                                      .dimensioni = {{80, 24}}});
  sessione.attendiTasto();
  sessione.digita(tasti);
  // A screen for each word: waited for a hundred at a time, each wait with
  // its own deadline.
  for (int fatti = 100; fatti <= 1000; fatti += 100) {
    sessione.attendiTesto(comeSulTerminale(testi::totale(fatti)));
  }
  const pty::Schermo schermo = sessione.schermoInAttesa(80, 24);
  const std::string terminale = sessione.terminale();
  EXPECT_EQ(schermo.righe[1], "                Esercitazione di laboratorio : Oggetto Lista");
  const std::string visto = schermo.testo();
  EXPECT_NE(visto.find("| p0 |"), std::string::npos) << visto;
  EXPECT_NE(visto.find("| p999 |"), std::string::npos) << visto;
  EXPECT_NE(visto.find(testi::disegnoNodi), std::string::npos) << visto;
  sessione.premi("x");
  const std::string menuSenzaDisegno = sessione.terminaleInAttesa().substr(terminale.size());
  sessione.premi("e");
  sessione.attendiFine();
  EXPECT_EQ(menuSenzaDisegno, comeSulTerminale(menu)) << menuSenzaDisegno;
}

}  // namespace
