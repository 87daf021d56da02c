// The program's options, on the real program: --help, --version and wrong
// arguments without a terminal, and the list's drawing (--disegno) after
// every kind of screen, byte for byte.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <ostream>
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

struct Esito {
  int stato;
  std::string uscita;
  std::string errori;
};

// Runs the program with these arguments, no terminal and no standard input.
Esito esegui(const std::vector<std::string>& argomenti) {
  pty::Sessione sessione(pty::Opzioni{.senzaTerminale = true, .argomenti = argomenti});
  const pty::Fine fine = sessione.attendiFine();
  EXPECT_TRUE(WIFEXITED(fine.stato)) << fine.stato;
  return {WEXITSTATUS(fine.stato), sessione.uscitaInPipe(), sessione.errori()};
}

TEST(Opzioni, AiutoSenzaTerminale) {
  for (const char* opzione : {"--help", "-h"}) {
    const Esito esito = esegui({opzione});
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.errori, "");
    EXPECT_TRUE(esito.uscita.starts_with("Uso: lista")) << esito.uscita;
    for (const char* voce : {"--disegno", "--help", "--version", "aggiungi in testa", "esci",
                             "Stato di uscita", "nessun terminale"}) {
      EXPECT_NE(esito.uscita.find(voce), std::string::npos) << voce;
    }
  }
}

TEST(Opzioni, VersioneSenzaTerminale) {
  const Esito esito = esegui({"--version"});
  EXPECT_EQ(esito.stato, 0);
  EXPECT_EQ(esito.uscita, std::string("lista ") + LISTA_VERSIONE + "\n");
  EXPECT_EQ(esito.errori, "");
}

// One line on standard error naming the argument, a pointer to --help,
// status 2, and nothing else: not even the check for a terminal.
TEST(Opzioni, ArgomentoSbagliatoUnaRigaEStatoDue) {
  const std::vector<std::vector<std::string>> sbagliati = {
      {"--bogus"}, {"-x"}, {"avanti"}, {"-d", "avanti"}, {"--disegno=si"}, {"--", "-d"}};
  for (const auto& argomenti : sbagliati) {
    SCOPED_TRACE(argomenti.back());
    const Esito esito = esegui(argomenti);
    EXPECT_EQ(esito.stato, 2);
    EXPECT_EQ(esito.uscita, "");
    EXPECT_EQ(std::count(esito.errori.begin(), esito.errori.end(), '\n'), 1) << esito.errori;
    EXPECT_TRUE(esito.errori.ends_with("\n"));
    EXPECT_NE(esito.errori.find("'" + argomenti.back() + "'"), std::string::npos) << esito.errori;
    EXPECT_NE(esito.errori.find("--help"), std::string::npos) << esito.errori;
  }
}

// Help and version into a full device, into a closed standard output and
// into a pipe nobody reads: a message on standard error and status 3, never
// the 0 of a text written.
TEST(Opzioni, UnaScritturaFallitaLoDice) {
  struct Caso {
    const char* comando;
    const char* perche;
  };
  for (const Caso& caso :
       {Caso{R"("$LISTA" --help > /dev/full)", "spazio esaurito sul dispositivo"},
        Caso{R"("$LISTA" --version > /dev/full)", "spazio esaurito sul dispositivo"},
        Caso{R"("$LISTA" --help >&-)", "standard output chiuso"},
        Caso{R"("$LISTA" --version >&-)", "standard output chiuso"},
        // A pipe whose reading end is closed before the program starts.
        Caso{R"(/usr/bin/python3 -c 'import os, subprocess, sys
r, w = os.pipe()
os.close(r)
print("stato", subprocess.run([sys.argv[1], "--help"], stdout=w).returncode)' "$LISTA")",
             "nessuno legge dall'altra parte della pipe"}}) {
    SCOPED_TRACE(caso.comando);
    pty::Sessione sessione(pty::Opzioni{.senzaTerminale = true, .comandoShell = caso.comando});
    const pty::Fine fine = sessione.attendiFine();
    ASSERT_TRUE(WIFEXITED(fine.stato));
    const std::string uscita = sessione.uscitaInPipe();
    const int stato =
        uscita.starts_with("stato ") ? std::stoi(uscita.substr(6)) : WEXITSTATUS(fine.stato);
    EXPECT_EQ(stato, 3);
    EXPECT_EQ(sessione.errori(), std::string("lista: errore di scrittura: ") + caso.perche + "\n");
  }
}

// --disegno alone, without a terminal: the program still needs one.
TEST(Opzioni, DisegnoSenzaTerminaleChiedeUnTerminale) {
  const Esito esito = esegui({"--disegno"});
  EXPECT_EQ(esito.stato, 2);
  EXPECT_EQ(esito.errori, testi::senzaConsole);
}

// The drawings of one session, as an 80-column terminal that shows reverse
// video receives them.
const std::string inverso = "\x1b[7m";
const std::string normale = "\x1b[27m";
const std::string& vuota = testi::disegnoVuota;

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
      conDisegno(menu, vuota) +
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
                 vuota + tolta("due")) +
      conDisegno(menu, vuota);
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
// terminal) a row of '^' marks the touched node; without a size, the
// drawing takes 80 columns.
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
  const std::string segnato = soloUno("uno") + "        ^^^^^^^^^^^\n";
  const std::string atteso =
      conDisegno(testi::menu(""), vuota) +
      conDisegno(testi::schermoInTesta("") + testi::totale(1) + "\n", segnato) +
      conDisegno(testi::menu(""), soloUno("uno"));
  if (GetParam().opzioni.uscitaInPipe) {
    EXPECT_EQ(sessione.uscitaInPipe(), atteso);
  } else {
    std::string conEco = atteso;
    conEco.insert(conEco.find("\tinserisci una stringa : ") + 25, "uno\n");
    EXPECT_EQ(sessione.terminale(), comeSulTerminale(conEco));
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
