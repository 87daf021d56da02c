// The prompts of the real program on a terminal: lines typed and edited
// with readline, keys typed ahead, signals while a line is typed,
// a redirected standard output, and a terminal without cursor movement.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "schermi.h"
#include "sessione.h"
#include "testi.h"

namespace {

using pty::comeSulTerminale;
using pty::stesseImpostazioni;
using schermi::pulisci;

const std::string sinistra = "\x1b[D";
const std::string su = "\x1b[A";

std::string volte(int n, const std::string& tasto) {
  std::string tasti;
  for (int i = 0; i < n; ++i) {
    tasti += tasto;
  }
  return tasti;
}

// Shows the list and checks it holds these words, then ends the program
// with 'e' and checks the terminal is as it was.
void mostraEdEsci(pty::Sessione& sessione, const std::vector<std::string>& parole) {
  sessione.premi("v");
  std::string atteso = testi::schermoMostra(pulisci);
  for (std::size_t i = 0; i < parole.size(); ++i) {
    atteso += testi::elemento(static_cast<std::int64_t>(i), parole[i]);
  }
  sessione.attendiTesto(comeSulTerminale(atteso));
  sessione.premi("x");
  sessione.premi("e");
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
}

struct CasoRiga {
  const char* nome;
  std::vector<std::string> tasti;  // each typed once the program waits for it
  std::string parola;
};

std::ostream& operator<<(std::ostream& os, const CasoRiga& caso) { return os << caso.nome; }

class RigaModificata : public testing::TestWithParam<CasoRiga> {};

TEST_P(RigaModificata, SalvaLaParolaVoluta) {
  pty::Sessione sessione;
  sessione.premi("1");
  for (const auto& tasto : GetParam().tasti) {
    sessione.premi(tasto);
  }
  sessione.premi("\r");
  sessione.premi("x");
  mostraEdEsci(sessione, {GetParam().parola});
}

// The harness's terminal reports no size: the program takes 80 columns, and
// the prompt ends at column 32.
const CasoRiga righe[] = {
    {"ErroreCorrettoConSinistra", {"cao", sinistra, sinistra, "i"}, "ciao"},
    {"HomeCsiPoiInserisci", {"iao", "\x1b[H", "c"}, "ciao"},
    {"HomeSs3PoiInserisci", {"iao", "\x1bOH", "c"}, "ciao"},
    {"HomeTildePoiInserisci", {"iao", "\x1b[1~", "c"}, "ciao"},
    {"EndDopoHome", {"cia", "\x01", "\x1b[4~", "o"}, "ciao"},
    {"CancDopoHome", {"xciao", "\x01", "\x1b[3~"}, "ciao"},
    {"CtrlWTogliLaParola", {"ciao mondo", "\x17"}, "ciao"},
    {"CtrlUTogliLInizio", {"mondo ciao", sinistra, sinistra, sinistra, sinistra, "\x15"}, "ciao"},
    {"BackspaceSuEAccentata", {"perch\xc3\xa8", "\x7f", "\xc3\xa9"}, "perch\xc3\xa9"},
    {"SinistraSuCarattereLargo",
     {"\xe6\x97\xa5\xe6\x9c\xac", sinistra, "-"},
     "\xe6\x97\xa5-\xe6\x9c\xac"},
    // 100 columns from column 32: three rows; the edits cross the rows.
    {"RigaPiuLargaDelTerminale",
     {std::string(60, 'x') + std::string(40, 'y'), volte(45, sinistra), "Q", "\x01", "\x1b[3~",
      "\x05", "z"},
     std::string(54, 'x') + "Q" + std::string(5, 'x') + std::string(40, 'y') + "z"},
};

INSTANTIATE_TEST_SUITE_P(Prompt, RigaModificata, testing::ValuesIn(righe),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Prompt, SuRichiamaUnaParolaGiaScritta) {
  pty::Sessione sessione;
  sessione.premi("1");
  sessione.premi("primo\r");
  sessione.premi("x");
  sessione.premi("3");
  sessione.premi(su);
  sessione.premi("\r");
  sessione.premi("x");
  mostraEdEsci(sessione, {"primo", "primo"});
}

// Keys typed ahead belong to what comes after the line: the key after Enter,
// in the same write, ends the pause that follows.
TEST(Prompt, IlTastoDopoInvioChiudeLaPausa) {
  pty::Sessione sessione;
  sessione.premi("1");
  sessione.premi("ciao\rx");
  sessione.attendiTesto(comeSulTerminale(testi::totale(1) + "\n" + schermi::menu));
  mostraEdEsci(sessione, {"ciao"});
}

struct CasoSegnale {
  const char* nome;
  std::string tasto;
  int segnale;
};

std::ostream& operator<<(std::ostream& os, const CasoSegnale& caso) { return os << caso.nome; }

class SegnaleAlPrompt : public testing::TestWithParam<CasoSegnale> {};

TEST_P(SegnaleAlPrompt, RimetteIlTerminaleEFinisce) {
  pty::Sessione sessione;
  sessione.premi("1");
  sessione.premi("mezza");
  ASSERT_FALSE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
  sessione.digita(GetParam().tasto);
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFSIGNALED(fine.stato)) << fine.stato;
  EXPECT_EQ(WTERMSIG(fine.stato), GetParam().segnale);
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
}

INSTANTIATE_TEST_SUITE_P(Prompt, SegnaleAlPrompt,
                         testing::Values(CasoSegnale{"CtrlC", "\x03", SIGINT},
                                         CasoSegnale{"CtrlBackslash", "\x1c", SIGQUIT}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Ctrl-Z while a line is typed: the terminal is put back before the stop;
// after fg the line is shown again after its prompt, and typing goes on.
TEST(Prompt, CtrlZFermaEFgRiprendeLaRiga) {
  pty::Sessione sessione(pty::Opzioni{.comeLavoroDiShell = true});
  sessione.premi("1");
  sessione.premi("ci");
  sessione.digita("\x1a");
  sessione.attendiSospensione();
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
  sessione.riprendi();
  // The prompt's line as the terminal shows it, its tab as blanks.
  sessione.attendiTesto("\r        inserisci una stringa : ci");
  sessione.premi("ao\r");
  sessione.premi("x");
  mostraEdEsci(sessione, {"ciao"});
}

// The echo goes to the terminal; the redirected output gets the screens
// alone, exactly as without line editing.
TEST(Prompt, ConUscitaRedirettaLEcoResta) {
  pty::Sessione sessione(pty::Opzioni{.uscitaInPipe = true});
  for (const char* tasto : {"1", "cao", "\x1b[D", "\x1b[D", "i", "\r", "x", "v", "x", "e"}) {
    sessione.premi(tasto);
  }
  sessione.attendiFine();
  const std::string atteso = testi::menu("") + testi::schermoInTesta("") + testi::totale(1) + "\n" +
                             testi::menu("") + testi::schermoMostra("") +
                             testi::elemento(0, "ciao") + testi::menu("");
  EXPECT_EQ(sessione.uscitaInPipe(), atteso);
  const std::string terminale = sessione.terminale();
  EXPECT_TRUE(terminale.starts_with("cao")) << terminale;
  EXPECT_NE(terminale.find("iao"), std::string::npos) << terminale;
  EXPECT_TRUE(terminale.ends_with("\r\n")) << terminale;
}

// A terminal that cannot move its cursor keeps its own line mode.
TEST(Prompt, SuUnTerminaleMutoLaRigaEQuellaDelTerminale) {
  pty::Sessione sessione(pty::Opzioni{.ambiente = {{"TERM", "dumb"}}});
  sessione.premi("1");
  sessione.attendiTesto(comeSulTerminale(testi::schermoInTesta("")));
  EXPECT_NE(sessione.impostazioni().c_lflag & ICANON, 0U);
  sessione.digita("ciao\r");
  sessione.attendiTesto(comeSulTerminale("ciao\n" + testi::totale(1) + "\n"));
  sessione.premi("x");
  sessione.premi("v");
  sessione.attendiTesto(comeSulTerminale(testi::schermoMostra("") + testi::elemento(0, "ciao")));
  sessione.premi("x");
  sessione.premi("e");
  const pty::Fine fine = sessione.attendiFine();
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
}

}  // namespace
