// The prompts of the real program on a terminal: the glue to readline, not
// readline's own keys: every byte typed stored as typed, pastes, Tab, the
// lines kept for Up, signals and resizes while a line is typed, keys typed
// ahead, vi mode through the inputrc, a redirected standard output, and a
// terminal without cursor movement.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "schermi.h"
#include "sessione.h"
#include "testi.h"

namespace {

using pty::comeSulTerminale;
using pty::incollato;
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

// The screens go to a pipe, so the word is read back exactly as stored,
// whatever its bytes; the keys and the echo stay on the terminal.
TEST_P(RigaModificata, SalvaLaParolaVoluta) {
  pty::Sessione sessione(pty::Opzioni{.uscitaInPipe = true});
  sessione.premi("1");
  for (const auto& tasto : GetParam().tasti) {
    sessione.premi(tasto);
  }
  for (const char* tasto : {"\r", "x", "v", "x", "e"}) {
    sessione.premi(tasto);
  }
  const pty::Fine fine = sessione.attendiFine();
  EXPECT_TRUE(WIFEXITED(fine.stato) && WEXITSTATUS(fine.stato) == 1);
  EXPECT_TRUE(sessione.uscitaInPipe().ends_with(
      testi::schermoMostra("") + testi::elemento(0, GetParam().parola) + testi::menu("")))
      << sessione.uscitaInPipe();
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
}

// On the terminal, a byte that is not UTF-8 is shown, never obeyed: a bare
// 0x9B would start a control sequence.
TEST(Prompt, UnByteNonUtf8SiVedeComeCodice) {
  pty::Sessione sessione;
  sessione.premi("1");
  sessione.premi(
      "caf\xe9\x9b"
      "2J\r");
  sessione.premi("x");
  sessione.premi("v");
  sessione.attendiTesto(
      comeSulTerminale(testi::schermoMostra(pulisci) + testi::elemento(0,
                                                                       "caf\\xe9\\x9b"
                                                                       "2J")));
  sessione.premi("x");
  sessione.premi("e");
  sessione.attendiFine();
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
    {"BackspaceSuEAccentata", {"perch\xc3\xa8", "\x7f", "\xc3\xa9"}, "perch\xc3\xa9"},
    {"SinistraSuCarattereLargo",
     {"\xe6\x97\xa5\xe6\x9c\xac", sinistra, "-"},
     "\xe6\x97\xa5-\xe6\x9c\xac"},
    // 100 columns from column 32: three rows; the edits cross the rows.
    {"RigaPiuLargaDelTerminale",
     {std::string(60, 'x') + std::string(40, 'y'), volte(45, sinistra), "Q", "\x01", "\x1b[3~",
      "\x05", "z"},
     std::string(54, 'x') + "Q" + std::string(5, 'x') + std::string(40, 'y') + "z"},
    {"SinistraSuAccentoCombinato", {"e\xcc\x81", sinistra, "x"}, "xe\xcc\x81"},
    // Bytes that are not UTF-8 are stored as typed: Latin-1 'é', "ÿþ", and
    // the start of a character cut short by the next key.
    {"ByteLatin1", {"caf\xe9"}, "caf\xe9"},
    {"ByteLatin1PoiAltro", {"caf\xe9", "x"}, "caf\xe9x"},
    {"DueByteNonUtf8", {"\xff\xfe"}, "\xff\xfe"},
    {"CarattereTroncato",
     {"a\xe2\x82", "b"},
     "a\xe2\x82"
     "b"},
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

// A pasted text goes into the line whole, new lines and all: nothing of it
// is a key (its 'e' would end the program), and after Enter the rest of the
// paste feeds the next prompt, as a second word on the line does.
TEST(Prompt, UnTestoIncollatoRestaNellaRiga) {
  pty::Sessione sessione;
  sessione.premi("1");
  sessione.attendiTasto();
  ASSERT_TRUE(
      sessione.terminaleGrezzo().ends_with(comeSulTerminale(testi::chiediParola) + "\x1b[?2004h"));
  sessione.premi(incollato("uno\ne\nx"));
  sessione.premi("\r");
  sessione.attendiTesto(comeSulTerminale(testi::totale(1) + "\n"));
  EXPECT_NE(sessione.terminaleGrezzo().find("\r\n\x1b[?2004l"), std::string::npos);
  sessione.premi("x");
  sessione.premi("3");
  sessione.attendiTesto(comeSulTerminale(testi::schermoInCoda("") + testi::totale(2) + "\n"));
  sessione.premi("x");
  sessione.premi("3");
  sessione.attendiTesto(comeSulTerminale(testi::schermoInCoda("") + testi::totale(3) + "\n"));
  sessione.premi("x");
  mostraEdEsci(sessione, {"uno", "e", "x"});
}

// A NUL byte, typed or pasted, is dropped alone: every byte after it is
// kept, the rest of the paste and its new line included.
TEST(Prompt, UnNulSiScartaDaSolo) {
  pty::Sessione sessione(pty::Opzioni{.uscitaInPipe = true});
  sessione.premi("1");
  sessione.premi(std::string("x\0", 2));
  sessione.premi(incollato(std::string("abc\0def ghi\njkl", 15)));
  for (const char* tasto : {"\r", "x", "3", "x", "3", "x", "v", "x", "e"}) {
    sessione.premi(tasto);
  }
  sessione.attendiFine();
  EXPECT_TRUE(sessione.uscitaInPipe().ends_with(
      testi::schermoMostra("") + testi::elemento(0, "xabcdef") + testi::elemento(1, "ghi") +
      testi::elemento(2, "jkl") + testi::menu("")))
      << sessione.uscitaInPipe();
}

// Tab inserts itself, typed or pasted: white space, so it ends the word, and
// the rest waits for the next prompt.
TEST(Prompt, IlTabSeparaLeParole) {
  for (const std::string& tasti : {std::string("uno\tdue"), incollato("uno\tdue")}) {
    SCOPED_TRACE(tasti);
    pty::Sessione sessione;
    sessione.premi("1");
    sessione.premi(tasti);
    sessione.premi("\r");
    sessione.premi("x");
    sessione.premi("3");
    sessione.attendiTesto(comeSulTerminale(testi::schermoInCoda("") + testi::totale(2) + "\n"));
    sessione.premi("x");
    mostraEdEsci(sessione, {"uno", "due"});
  }
}

struct CasoColonna {
  const char* nome;
  std::string parola;
  int colonna;  // of the cursor after one Left, on a prompt that ends at 32
  std::string salvata;
};

std::ostream& operator<<(std::ostream& os, const CasoColonna& caso) { return os << caso.nome; }

class ColonnaDelCursore : public testing::TestWithParam<CasoColonna> {};

// Left moves over a whole character, as wide as the terminal shows it: the
// cursor lands where a terminal emulator puts it, and a '-' typed there goes
// between the characters.
TEST_P(ColonnaDelCursore, SinistraSuUnCarattereIntero) {
  const CasoColonna& caso = GetParam();
  pty::Sessione sessione(pty::Opzioni{.dimensioni = std::pair{80, 24}});
  sessione.premi("1");
  sessione.premi(caso.parola);
  sessione.premi(sinistra);
  sessione.attendiTasto();
  const pty::Schermo schermo = pty::schermoDi(sessione.terminaleGrezzo(), 80, 24);
  EXPECT_EQ(schermo.colonna, caso.colonna);
  sessione.premi("-\r");
  sessione.premi("x");
  mostraEdEsci(sessione, {caso.salvata});
}

INSTANTIATE_TEST_SUITE_P(Prompt, ColonnaDelCursore,
                         testing::Values(CasoColonna{"Razzo", "a\xf0\x9f\x9a\x80", 33,
                                                     "a-\xf0\x9f\x9a\x80"},
                                         CasoColonna{"Ideogrammi", "\xe6\x97\xa5\xe6\x9c\xac", 34,
                                                     "\xe6\x97\xa5-\xe6\x9c\xac"},
                                         CasoColonna{"AccentoCombinato",
                                                     "e\xcc\x81"
                                                     "e\xcc\x81",
                                                     33, "e\xcc\x81-e\xcc\x81"}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A line that wraps, then a narrower terminal: the line is drawn again to
// the new width, the prompt with it, and typing goes on.
TEST(Prompt, UnaRigaACapoDopoUnRidimensionamento) {
  pty::Sessione sessione(pty::Opzioni{.dimensioni = std::pair{40, 24}});
  sessione.premi("1");
  const std::string parola = std::string(30, 'a') + std::string(30, 'b');
  sessione.premi(parola);
  sessione.attendiTasto();
  const std::size_t primaDelRidimensionamento = sessione.terminaleGrezzo().size();
  sessione.ridimensiona(30, 24);
  sessione.premi("c");
  sessione.attendiTasto();
  const pty::Schermo schermo =
      pty::schermoDi(sessione.terminaleGrezzo(), 40, 24, {{primaDelRidimensionamento, 30, 24}});
  // The prompt and the line, cut in rows of 30 columns as the terminal
  // wraps them (the screen's rows end without their trailing blanks).
  const std::string attesa = "        inserisci una stringa : " + parola + "c";
  std::vector<std::string> righeAttese;
  for (std::size_t da = 0; da < attesa.size(); da += 30) {
    const std::string riga = attesa.substr(da, 30);
    righeAttese.push_back(riga.substr(0, riga.find_last_not_of(' ') + 1));
  }
  const auto inizio = std::find(schermo.righe.begin(), schermo.righe.end(), righeAttese.front());
  ASSERT_NE(inizio, schermo.righe.end()) << testing::PrintToString(schermo.righe);
  const auto primaRiga = static_cast<std::size_t>(inizio - schermo.righe.begin());
  EXPECT_EQ(
      std::vector<std::string>(inizio, inizio + static_cast<std::ptrdiff_t>(righeAttese.size())),
      righeAttese);
  EXPECT_EQ(schermo.riga, static_cast<int>(primaRiga + righeAttese.size() - 1));
  EXPECT_EQ(schermo.colonna, static_cast<int>(attesa.size() % 30));
  sessione.premi("\r");
  sessione.premi("x");
  mostraEdEsci(sessione, {parola + "c"});
}

// The user's settings are read: an inputrc that chooses vi's keys.
TEST(Prompt, InputrcConIModiDiVi) {
  const pty::FileTemporaneo inputrc("set editing-mode vi\n");
  pty::Sessione sessione(pty::Opzioni{.ambiente = {{"INPUTRC", inputrc.nome()}}});
  sessione.premi("1");
  sessione.premi("ciao");
  sessione.premi(
      "\x1b"
      "0iX");
  sessione.premi("\r");
  sessione.premi("x");
  mostraEdEsci(sessione, {"Xciao"});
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
  EXPECT_TRUE(sessione.terminaleGrezzo().ends_with("\x1b[?2004l"));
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
  EXPECT_TRUE(sessione.terminaleGrezzo().ends_with("\x1b[?2004l"));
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
  for (const std::optional<std::string>& terminale :
       {std::optional<std::string>("dumb"), std::optional<std::string>()}) {
    SCOPED_TRACE(terminale.value_or("TERM assente"));
    pty::Sessione sessione(pty::Opzioni{.ambiente = {{"TERM", terminale}}});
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
    EXPECT_EQ(sessione.terminaleGrezzo().find("\x1b[?2004"), std::string::npos);
  }
}

}  // namespace
