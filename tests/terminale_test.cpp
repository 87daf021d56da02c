// The terminal the program leaves behind, whatever happens: signals during a
// key wait, Ctrl-Z and fg, a terminal that goes away, keys that send several
// bytes, keys typed ahead, terminals that cannot clear.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "schermi.h"
#include "sessione.h"
#include "testi.h"

namespace {

using pty::comeSulTerminale;
using pty::incollaAcceso;
using pty::incollato;
using pty::stesseImpostazioni;
using schermi::congedo;
using schermi::menu;

const std::string eliminazione =
    testi::schermoTogliTesta(schermi::pulisci) + testi::vuotaRimozione + testi::totale(0);

struct CasoSegnale {
  const char* nome;
  int segnale;
  std::string tasto;  // typed to raise it; empty: sent with kill
};

std::ostream& operator<<(std::ostream& os, const CasoSegnale& caso) { return os << caso.nome; }

class SegnaleInAttesa : public testing::TestWithParam<CasoSegnale> {};

TEST_P(SegnaleInAttesa, RimetteIlTerminaleEFinisceComeQuelSegnale) {
  const CasoSegnale& caso = GetParam();
  pty::Sessione sessione;
  sessione.attendiTasto();
  ASSERT_FALSE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
  if (caso.tasto.empty()) {
    sessione.segnale(caso.segnale);
  } else {
    sessione.digita(caso.tasto);
  }
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFSIGNALED(fine.stato)) << fine.stato;
  EXPECT_EQ(WTERMSIG(fine.stato), caso.segnale);
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
  EXPECT_FALSE(incollaAcceso(sessione.terminaleGrezzo()));
}

// Every catchable signal whose default action ends the process.
const CasoSegnale segnaliFinali[] = {
    {"CtrlC", SIGINT, "\x03"},    {"CtrlBackslash", SIGQUIT, "\x1c"},
    {"SIGTERM", SIGTERM, ""},     {"SIGHUP", SIGHUP, ""},
    {"SIGPIPE", SIGPIPE, ""},     {"SIGUSR1", SIGUSR1, ""},
    {"SIGUSR2", SIGUSR2, ""},     {"SIGALRM", SIGALRM, ""},
    {"SIGVTALRM", SIGVTALRM, ""}, {"SIGPROF", SIGPROF, ""},
    {"SIGXCPU", SIGXCPU, ""},     {"SIGXFSZ", SIGXFSZ, ""},
    {"SIGABRT", SIGABRT, ""},     {"SIGSEGV", SIGSEGV, ""},
    {"SIGBUS", SIGBUS, ""},       {"SIGFPE", SIGFPE, ""},
    {"SIGILL", SIGILL, ""},       {"SIGTRAP", SIGTRAP, ""},
    {"SIGSYS", SIGSYS, ""},       {"SIGIO", SIGIO, ""},
    {"SIGPWR", SIGPWR, ""},       {"SIGSTKFLT", SIGSTKFLT, ""},
    {"SIGRTMIN", SIGRTMIN, ""},   {"SIGRTMAX", SIGRTMAX, ""},
};

INSTANTIATE_TEST_SUITE_P(Terminale, SegnaleInAttesa, testing::ValuesIn(segnaliFinali),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Terminale, UnSegnaleIgnoratoAllAvvioRestaIgnorato) {
  pty::Sessione sessione(pty::Opzioni{.segnaliIgnorati = {SIGUSR1, SIGPIPE}});
  sessione.attendiTasto();
  sessione.segnale(SIGUSR1);
  sessione.segnale(SIGPIPE);
  sessione.premi("e");
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato)) << fine.stato;
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
}

// A program started by timeout runs in a process group of its own, in the
// background: its key wait stops on SIGTTOU, and timeout's SIGTERM (with its
// SIGCONT) must still end it.
TEST(Terminale, TimeoutInUnaShellNonInterattivaLoFinisce) {
  pty::Sessione sessione(
      pty::Opzioni{.comandoShell = R"(timeout 2 "$LISTA" < /dev/null; echo "stato $?")"});
  sessione.attendiTesto("stato 124");
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
}

// kill %1 on a job stopped at a key wait: SIGTERM, then SIGCONT, while the
// shell holds the terminal.
TEST(Terminale, UnLavoroFermatoSiFinisceConKill) {
  pty::Sessione sessione(pty::Opzioni{.comeLavoroDiShell = true});
  sessione.attendiTasto();
  sessione.digita("\x1a");
  sessione.attendiSospensione();
  sessione.segnaleAlLavoro(SIGTERM);
  sessione.segnaleAlLavoro(SIGCONT);
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFSIGNALED(fine.stato)) << fine.stato;
  EXPECT_EQ(WTERMSIG(fine.stato), SIGTERM);
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
}

// SIGSTOP cannot be caught; whoever stopped the program may reset the
// terminal meanwhile, as a shell does, and write on it. On SIGCONT the key
// wait sets its mode again (one key, without Enter, is a key) and shows its
// screen again.
TEST(Terminale, DopoSIGSTOPeSIGCONTUnTastoBastaAncora) {
  pty::Sessione sessione;
  sessione.attendiTasto();
  sessione.segnale(SIGSTOP);
  sessione.attendiFermo();
  sessione.imposta(sessione.impostazioniIniziali());
  sessione.segnale(SIGCONT);
  sessione.premi("2");
  sessione.premi("x");
  sessione.premi("e");
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(menu + menu + eliminazione + menu + congedo));
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
}

// Ctrl-Z right while a key wait puts the terminal back. This build of the
// program holds that moment open until a Ctrl-Z has arrived; the stop must
// come after the wait has ended, so that nothing sets the key mode again.
TEST(Terminale, CtrlZMentreSiRimetteIlTerminale) {
  pty::Sessione sessione(
      pty::Opzioni{.comeLavoroDiShell = true, .eseguibile = LISTA_ESEGUIBILE_PAUSA});
  for (const char* tasto : {"2", "x", "e"}) {
    SCOPED_TRACE(tasto);
    sessione.attendiTasto();
    sessione.digita(tasto);
    sessione.attendiChiamata(SYS_clock_nanosleep);
    sessione.digita("\x1a");
    sessione.attendiSospensione();
    EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
    sessione.riprendi();
  }
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  // Each Ctrl-Z comes after the settings were put back: the terminal echoes it.
  EXPECT_EQ(sessione.terminale(),
            comeSulTerminale(menu + "^Z" + eliminazione + "^Z" + menu + "^Z" + congedo));
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
}

// After fg the wait takes its mode back and shows its screen again.
TEST(Terminale, CtrlZFermaConIlTerminaleRimessoEFgRiprendeLAttesa) {
  pty::Sessione sessione(pty::Opzioni{.comeLavoroDiShell = true});
  sessione.attendiTasto();
  EXPECT_TRUE(incollaAcceso(sessione.terminaleGrezzo()));
  sessione.digita("\x1a");
  sessione.attendiSospensione();
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
  EXPECT_FALSE(incollaAcceso(sessione.terminaleGrezzo()));
  sessione.riprendi();
  sessione.attendiTasto();
  EXPECT_TRUE(incollaAcceso(sessione.terminaleGrezzo()));
  sessione.premi("2");
  sessione.premi("x");
  sessione.premi("e");
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(menu + menu + eliminazione + menu + congedo));
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
}

// Where the program is when its terminal closes: the keys it was given, and
// what it then waits for.
struct CasoChiusura {
  const char* nome;
  std::vector<std::string> tasti;
  std::string attesa;  // a prompt it waits at; empty: a key wait
};

std::ostream& operator<<(std::ostream& os, const CasoChiusura& caso) { return os << caso.nome; }

class TerminaleChiuso : public testing::TestWithParam<CasoChiusura> {};

TEST_P(TerminaleChiuso, ConSIGHUPIgnoratoFinisceSenzaGirareAVuoto) {
  const CasoChiusura& caso = GetParam();
  pty::Sessione sessione(pty::Opzioni{.segnaliIgnorati = {SIGHUP}});
  for (const auto& tasto : caso.tasti) {
    sessione.premi(tasto);
  }
  if (caso.attesa.empty()) {
    sessione.attendiTasto();
  } else {
    sessione.attendiTesto(caso.attesa);
  }
  sessione.chiudiTerminale();
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  // A read that spun on the closed terminal would burn processor time until
  // the harness's deadline; the time itself depends on the machine's load.
  const double cpu =
      static_cast<double>(fine.risorse.ru_utime.tv_sec + fine.risorse.ru_stime.tv_sec) +
      static_cast<double>(fine.risorse.ru_utime.tv_usec + fine.risorse.ru_stime.tv_usec) / 1e6;
  EXPECT_LT(cpu, 0.5) << "secondi di processore";
}

INSTANTIATE_TEST_SUITE_P(Terminale, TerminaleChiuso,
                         testing::Values(CasoChiusura{"AlMenu", {}, ""},
                                         CasoChiusura{"AllaPausa", {"2"}, ""},
                                         CasoChiusura{"AllaParola", {"1"}, "stringa : "},
                                         CasoChiusura{"AllaPosizione", {"6"}, "modificare : "}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// The closed terminal ends the keys: the menu that waited is the last thing
// written, also to a redirected standard output.
TEST(Terminale, TerminaleChiusoAlMenuNonScriveAltro) {
  pty::Sessione sessione(pty::Opzioni{.uscitaInPipe = true, .segnaliIgnorati = {SIGHUP}});
  sessione.attendiTasto();
  sessione.chiudiTerminale();
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  EXPECT_EQ(sessione.uscitaInPipe(), testi::menu(""));
}

TEST(Terminale, TerminaleChiusoFinisceConSIGHUP) {
  pty::Sessione sessione;
  sessione.attendiTasto();
  sessione.chiudiTerminale();
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFSIGNALED(fine.stato));
  EXPECT_EQ(WTERMSIG(fine.stato), SIGHUP);
}

struct TastoComposto {
  const char* nome;
  std::string byte;
};

std::ostream& operator<<(std::ostream& os, const TastoComposto& t) { return os << t.nome; }

const TastoComposto tastiComposti[] = {
    {"Su", "\x1b[A"},
    {"Giu", "\x1b[B"},
    {"SuApplicazione", "\x1bOA"},
    {"Home", "\x1b[H"},
    {"Fine", "\x1b[F"},
    {"CtrlDestra", "\x1b[1;5C"},
    {"F5", "\x1b[15~"},
    {"F1", "\x1bOP"},
    {"Canc", "\x1b[3~"},
    {"e_grave", "\xc3\xa8"},
    {"a_grave", "\xc3\xa0"},
    {"o_grave", "\xc3\xb2"},
    {"u_grave", "\xc3\xb9"},
    {"i_grave", "\xc3\xac"},
    {"euro", "\xe2\x82\xac"},
    {"emoji", "\xf0\x9f\x98\x80"},
    {"EscSolo", "\x1b"},
    // Alt with a key: ESC and the key in one burst.
    {"AltE",
     "\x1b"
     "e"},
    {"Alt1",
     "\x1b"
     "1"},
    {"AltV",
     "\x1b"
     "v"},
    {"AltEGrave", "\x1b\xc3\xa8"},
    {"AltSu", "\x1b\x1b[A"},
    {"ShiftF1Ss3", "\x1bO1;2P"},
    {"F1ConsoleLinux", "\x1b[[A"},
    {"F5ConsoleLinux", "\x1b[[E"},
    // Old-style mouse reports: a click in column 17 ('1') and in column 69 ('e').
    {"MouseColonna17", "\x1b[M 1!"},
    {"MouseColonna69", "\x1b[M e!"},
    {"MouseSgr", "\x1b[<0;17;5M"},
    // Terminal answer strings, ended by BEL or by ESC \.
    {"OscBel", "\x1b]11;rgb:0000/0000/0000\x07"},
    {"OscSt", "\x1b]11;rgb:0000/0000/0000\x1b\\"},
    {"Dcs", "\x1bP1$r0m\x1b\\"},
    {"Apc", "\x1b_G1;e\x1b\\"},
    {"Pm", "\x1b^12\x1b\\"},
    {"Sos", "\x1bX2e\x1b\\"},
    // 8-bit CSI and SS3, as bytes and as the UTF-8 of U+009B and U+008F.
    {"F1Csi8Bit",
     "\x9b"
     "11~"},
    {"F1Csi8BitInUtf8",
     "\xc2\x9b"
     "11~"},
    {"F1Ss38Bit", "\x8fP"},
    // A paste, whatever it holds: here two insertions and the show screen.
    {"Incollato", incollato("1ciao\rx3mondo\rxv")},
};

class UnTastoSolo : public testing::TestWithParam<TastoComposto> {};

TEST_P(UnTastoSolo, AlMenuRidisegnaUnaVolta) {
  pty::Sessione sessione;
  sessione.premi(GetParam().byte);
  sessione.premi("e");
  sessione.attendiFine();
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(menu + menu + congedo));
}

TEST_P(UnTastoSolo, AllaPausaLaChiudeUnaVolta) {
  pty::Sessione sessione;
  sessione.premi("2");
  sessione.premi(GetParam().byte);
  sessione.premi("e");
  sessione.attendiFine();
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(menu + eliminazione + menu + congedo));
}

INSTANTIATE_TEST_SUITE_P(Terminale, UnTastoSolo, testing::ValuesIn(tastiComposti),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Terminale, DueTastiInUnaScritturaSonoDueTasti) {
  pty::Sessione sessione;
  sessione.premi("2x");
  sessione.premi("\x1b[Ae");  // a sequence and a key right after it
  const pty::Fine fine = sessione.attendiFine();
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(menu + eliminazione + menu + menu + congedo));
}

// ESC alone is a key once the wait for the rest of a sequence has passed
// with nothing: the next key is a key of its own.
TEST(Terminale, EscSoloPoiUnTastoSonoDueTasti) {
  pty::Sessione sessione;
  sessione.premi("\x1b");
  sessione.premi("e");
  const pty::Fine fine = sessione.attendiFine();
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(menu + menu + congedo));
}

// A sequence whose rest arrives while the program waits for it is one key.
TEST(Terminale, UnaSequenzaSpezzataEUnTastoSolo) {
  pty::Sessione sessione;
  sessione.attendiTasto();
  sessione.digita("\x1b[");
  sessione.attendiChiamata(SYS_poll);  // waiting for the rest
  sessione.digita("A");
  sessione.premi("e");
  const pty::Fine fine = sessione.attendiFine();
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(menu + menu + congedo));
}

// Text as strace shows the bytes of a write.
std::string comeInStrace(std::string_view testo) {
  std::string mostrato;
  for (const char c : testo) {
    if (c == '\n') {
      mostrato += "\\n";
    } else if (c == '\t') {
      mostrato += "\\t";
    } else if (c == '\x1b') {
      mostrato += "\\33";
    } else {
      mostrato += c;
    }
  }
  return mostrato;
}

// Each screen reaches the terminal in one write per point where it must be
// seen: the clear and the text after it together, never a write per line.
TEST(Terminale, UnaScritturaPerOgniPuntoDiAttesa) {
  if (const auto motivo = pty::motivoSenzaTraccia()) {
    GTEST_SKIP() << *motivo;
  }
  const pty::FileTemporaneo traccia;
  {
    pty::Sessione sessione(pty::Opzioni{.tracciaScritture = traccia.nome()});
    sessione.premi("1");
    sessione.premi("ciao\r");
    for (const char* tasto : {"x", "2", "x", "v", "x", "e"}) {
      sessione.premi(tasto);
    }
    const pty::Fine fine = sessione.attendiFine();
    ASSERT_TRUE(WIFEXITED(fine.stato));
    ASSERT_EQ(WEXITSTATUS(fine.stato), 1);
  }
  std::ifstream righe(traccia.nome());
  std::vector<std::string> scritture;
  for (std::string riga; std::getline(righe, riga);) {
    if (riga.starts_with("write(1, ")) {
      scritture.push_back(riga);
    }
  }
  // menu; insertion: up to its prompt, then its count; menu; removal; menu;
  // display; menu; the new line the program ends with.
  ASSERT_EQ(scritture.size(), 9U);
  for (const std::size_t schermo : {0U, 1U, 3U, 4U, 5U, 6U, 7U}) {
    EXPECT_TRUE(scritture[schermo].starts_with("write(1, \"" + comeInStrace(schermi::titolo)))
        << scritture[schermo];
  }
  const std::string conteggio = testi::totale(1) + "\n";
  EXPECT_TRUE(scritture[2].starts_with("write(1, \"" + comeInStrace(conteggio) + "\", " +
                                       std::to_string(conteggio.size()) + ")"))
      << scritture[2];
}

class TerminaleSenzaPulizia : public testing::TestWithParam<std::optional<std::string>> {};

// No sequence at all: neither the clear nor bracketed paste, so a paste
// there is typed keys.
TEST_P(TerminaleSenzaPulizia, IlTestoEsceSenzaSequenzaDiPulizia) {
  pty::Sessione sessione(pty::Opzioni{.ambiente = {{"TERM", GetParam()}}});
  sessione.premi("x");
  sessione.premi("e");
  sessione.attendiFine();
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(testi::menu("") + testi::menu("") + congedo));
  EXPECT_EQ(sessione.terminaleGrezzo(), sessione.terminale());
}

INSTANTIATE_TEST_SUITE_P(Terminale, TerminaleSenzaPulizia,
                         testing::Values(std::optional<std::string>("dumb"),
                                         std::optional<std::string>(""), std::nullopt));

// A paste at a key wait is one key, read whole and thrown away: at the
// menu nothing is selected, at a pause that pause ends. Nothing of it is
// left for the shell that reads the terminal after the program: its 'e'
// does not end the program, its second line is not run.
struct CasoIncollato {
  const char* nome;
  std::vector<std::string> prima;  // the keys that lead to the wait
  std::string schermi;             // what the terminal shows by the end
};

std::ostream& operator<<(std::ostream& os, const CasoIncollato& caso) { return os << caso.nome; }

class IncollatoInAttesa : public testing::TestWithParam<CasoIncollato> {};

TEST_P(IncollatoInAttesa, EUnTastoSoloENienteArrivaAllaShell) {
  const CasoIncollato& caso = GetParam();
  const pty::FileTemporaneo vicino;
  const std::string segno = vicino.nome() + ".incollato";
  pty::Sessione sessione(pty::Opzioni{
      .comandoShell =
          R"("$LISTA"; echo "stato $?"; while IFS= read -r riga; do eval "$riga"; done)"});
  for (const auto& tasto : caso.prima) {
    sessione.premi(tasto);
  }
  sessione.premi(incollato("elenco\necho MARK > " + segno + "\n"));
  sessione.premi("e");
  sessione.attendiTesto("stato 1");
  sessione.digita("exit\n");
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 0) << sessione.errori();
  EXPECT_FALSE(std::filesystem::exists(segno));
  std::filesystem::remove(segno);
  EXPECT_TRUE(sessione.terminale().starts_with(comeSulTerminale(caso.schermi) + "stato 1"))
      << sessione.terminale();
}

INSTANTIATE_TEST_SUITE_P(
    Terminale, IncollatoInAttesa,
    testing::Values(CasoIncollato{"AlMenu", {}, menu + menu + congedo},
                    CasoIncollato{"AllaPausa", {"2"}, menu + eliminazione + menu + congedo}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// However long, a paste at the menu leaves nothing behind: the next prompt
// waits for its own word.
TEST(Terminale, UnIncollatoLungoAlMenuNonLasciaNulla) {
  pty::Sessione sessione(pty::Opzioni{.uscitaInPipe = true});
  sessione.premi(incollato(std::string(100'000, 'p') + "\r"));
  for (const char* tasto : {"1", "parola\r", "x", "v", "x", "e"}) {
    sessione.premi(tasto);
  }
  sessione.attendiFine();
  EXPECT_EQ(sessione.uscitaInPipe(), testi::menu("") + testi::menu("") + testi::schermoInTesta("") +
                                         testi::totale(1) + "\n" + testi::menu("") +
                                         testi::schermoMostra("") + testi::elemento(0, "parola") +
                                         testi::menu(""));
  EXPECT_FALSE(incollaAcceso(sessione.terminaleGrezzo()));
}

// Ctrl-C in the middle of a paste ends the program by SIGINT, with the
// terminal and bracketed paste put back.
TEST(Terminale, CtrlCNelMezzoDiUnIncollato) {
  pty::Sessione sessione;
  sessione.premi(std::string(testi::inizioIncollato) + "1ciao");
  sessione.digita("\x03");
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFSIGNALED(fine.stato)) << fine.stato;
  EXPECT_EQ(WTERMSIG(fine.stato), SIGINT);
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
  EXPECT_FALSE(incollaAcceso(sessione.terminaleGrezzo()));
}

// Ctrl-Z empties the terminal's input queue, and with it the closing marker
// of a paste still arriving: after fg the paste is over, and the next key
// is a key. At a prompt, the line takes typing and Enter again, with what
// of the paste had arrived.
TEST(Terminale, CtrlZNelMezzoDiUnIncollatoEFg) {
  pty::Sessione sessione(pty::Opzioni{.uscitaInPipe = true, .comeLavoroDiShell = true});
  sessione.premi(std::string(testi::inizioIncollato) + "1ciao");
  sessione.digita("\x1a");
  sessione.attendiSospensione();
  EXPECT_FALSE(incollaAcceso(sessione.terminaleGrezzo()));
  sessione.riprendi();
  sessione.premi("1");
  sessione.premi(std::string(testi::inizioIncollato) + "abc");
  sessione.digita("\x1a");
  sessione.attendiSospensione();
  EXPECT_FALSE(incollaAcceso(sessione.terminaleGrezzo()));
  sessione.riprendi();
  for (const char* tasto : {"ok", "\r", "x", "v", "x", "e"}) {
    sessione.premi(tasto);
  }
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  EXPECT_EQ(sessione.uscitaInPipe(), testi::menu("") + testi::menu("") + testi::schermoInTesta("") +
                                         testi::totale(1) + "\n" + testi::menu("") +
                                         testi::schermoMostra("") + testi::elemento(0, "abcok") +
                                         testi::menu(""));
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
  EXPECT_FALSE(incollaAcceso(sessione.terminaleGrezzo()));
}

// No terminal size ends the program, from 1x1 up: at a prompt (resized in
// the middle of a line), at the frames of step mode and at a pause, with
// standard output on the terminal or redirected.
struct CasoMisura {
  int colonne;
  int righe;
  bool uscitaInPipe;
};

std::ostream& operator<<(std::ostream& os, const CasoMisura& caso) {
  return os << caso.colonne << "x" << caso.righe << (caso.uscitaInPipe ? "_rediretta" : "");
}

class MisuraMinima : public testing::TestWithParam<CasoMisura> {};

TEST_P(MisuraMinima, NonFaCadereIlProgramma) {
  const CasoMisura& caso = GetParam();
  pty::Sessione sessione(pty::Opzioni{.uscitaInPipe = caso.uscitaInPipe, .argomenti = {"--passo"}});
  sessione.premi("1");
  sessione.premi("ab");
  sessione.ridimensiona(caso.colonne, caso.righe);
  // 'q' ends the frames, then the pause, then draws the menu again.
  for (const char* tasto : {"\xc3\xa9", "\r", "q", "q", "q", "3", "cd\r", "q", "q", "q", "2", "q",
                            "q", "q", "v", "q", "q"}) {
    sessione.premi(tasto);
  }
  sessione.premi("e");
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato)) << fine.stato;
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
}

std::vector<CasoMisura> misureMinime() {
  std::vector<CasoMisura> tutte;
  for (const bool uscitaInPipe : {false, true}) {
    for (int righe = 1; righe <= 3; ++righe) {
      for (int colonne = 1; colonne <= 4; ++colonne) {
        tutte.push_back({colonne, righe, uscitaInPipe});
      }
    }
  }
  return tutte;
}

INSTANTIATE_TEST_SUITE_P(Terminale, MisuraMinima, testing::ValuesIn(misureMinime()),
                         testing::PrintToStringParamName());

}  // namespace
