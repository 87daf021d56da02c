// The terminal the program leaves behind, whatever happens: signals during a
// key wait, Ctrl-Z and fg, a terminal that goes away, keys that send several
// bytes, keys typed ahead, terminals that cannot clear.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/pty/schermi.h"
#include "tests/pty/sessione.h"

namespace {

using pty::comeSulTerminale;
using pty::stesseImpostazioni;
using schermi::menu;
using schermi::testoTitolo;
using schermi::vociMenu;

const std::string eliminazione =
    schermi::titolo + "\n\teliminazione in testa\n\n\n\tLista vuota!!\n\tdati totali : 0";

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
}

INSTANTIATE_TEST_SUITE_P(Terminale, SegnaleInAttesa,
                         testing::Values(CasoSegnale{"CtrlC", SIGINT, "\x03"},
                                         CasoSegnale{"CtrlBackslash", SIGQUIT, "\x1c"},
                                         CasoSegnale{"SIGTERM", SIGTERM, ""},
                                         CasoSegnale{"SIGHUP", SIGHUP, ""}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Terminale, CtrlZFermaConIlTerminaleRimessoEFgRiprendeLAttesa) {
  pty::Sessione sessione(pty::Opzioni{.comeLavoroDiShell = true});
  sessione.attendiTasto();
  sessione.digita("\x1a");
  sessione.attendiSospensione();
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
  sessione.riprendi();
  sessione.premi("2");
  sessione.premi("x");
  sessione.premi("e");
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(menu + eliminazione + menu));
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
    {"Su", "\x1b[A"},        {"Giu", "\x1b[B"},       {"SuApplicazione", "\x1bOA"},
    {"Home", "\x1b[H"},      {"Fine", "\x1b[F"},      {"CtrlDestra", "\x1b[1;5C"},
    {"F5", "\x1b[15~"},      {"F1", "\x1bOP"},        {"Canc", "\x1b[3~"},
    {"e_grave", "\xc3\xa8"}, {"a_grave", "\xc3\xa0"}, {"o_grave", "\xc3\xb2"},
    {"u_grave", "\xc3\xb9"}, {"i_grave", "\xc3\xac"}, {"euro", "\xe2\x82\xac"},
    {"EscSolo", "\x1b"},
};

class UnTastoSolo : public testing::TestWithParam<TastoComposto> {};

TEST_P(UnTastoSolo, AlMenuRidisegnaUnaVolta) {
  pty::Sessione sessione;
  sessione.premi(GetParam().byte);
  sessione.premi("e");
  sessione.attendiFine();
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(menu + menu));
}

TEST_P(UnTastoSolo, AllaPausaLaChiudeUnaVolta) {
  pty::Sessione sessione;
  sessione.premi("2");
  sessione.premi(GetParam().byte);
  sessione.premi("e");
  sessione.attendiFine();
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(menu + eliminazione + menu));
}

INSTANTIATE_TEST_SUITE_P(Terminale, UnTastoSolo, testing::ValuesIn(tastiComposti),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST(Terminale, DueTastiInUnaScritturaSonoDueTasti) {
  pty::Sessione sessione;
  sessione.premi("2x");
  sessione.premi("\x1b[Ae");  // a sequence and a key right after it
  const pty::Fine fine = sessione.attendiFine();
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(menu + eliminazione + menu + menu));
}

TEST(Terminale, EscSeguitoDaUnTastoNeLasciaDue) {
  pty::Sessione sessione;
  sessione.premi(
      "\x1b"
      "e");
  const pty::Fine fine = sessione.attendiFine();
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(menu + menu));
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
    sessione.attendiTesto("stringa : ");
    sessione.digita("ciao\r");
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
  // display; menu.
  ASSERT_EQ(scritture.size(), 8U);
  for (const std::size_t schermo : {0U, 1U, 3U, 4U, 5U, 6U, 7U}) {
    EXPECT_TRUE(scritture[schermo].starts_with(R"(write(1, "\33[H\33[2J\n\t\tEsercitazione)"))
        << scritture[schermo];
  }
  EXPECT_TRUE(scritture[2].starts_with(R"(write(1, "\n\tdati totali : 1\n", 18))")) << scritture[2];
}

class TerminaleSenzaPulizia : public testing::TestWithParam<std::optional<std::string>> {};

TEST_P(TerminaleSenzaPulizia, IlTestoEsceSenzaSequenzaDiPulizia) {
  pty::Sessione sessione(pty::Opzioni{.ambiente = {{"TERM", GetParam()}}});
  sessione.premi("x");
  sessione.premi("e");
  sessione.attendiFine();
  EXPECT_EQ(sessione.terminale(),
            comeSulTerminale(testoTitolo + vociMenu + testoTitolo + vociMenu));
}

INSTANTIATE_TEST_SUITE_P(Terminale, TerminaleSenzaPulizia,
                         testing::Values(std::optional<std::string>("dumb"),
                                         std::optional<std::string>(""), std::nullopt));

}  // namespace
