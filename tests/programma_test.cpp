// The real program, driven through a pseudo-terminal: keys pressed, lines
// typed, and the exact bytes of the terminal and of standard error read back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "schermi.h"
#include "sessione.h"
#include "testi.h"

namespace {

using pty::comeSulTerminale;
using pty::stesseImpostazioni;
using schermi::congedo;
using schermi::menu;
using schermi::pulisci;

using testi::attualeAlla;
using testi::datoAlla;
using testi::elemento;
using testi::erroreUno;

const std::string inTesta = testi::schermoInTesta(pulisci);
const std::string inCoda = testi::schermoInCoda(pulisci);
const std::string cerca = testi::schermoCerca(pulisci);
const std::string modifica = testi::schermoModifica(pulisci);
const std::string mostra = testi::schermoMostra(pulisci);
const std::string ctrlD = "\x04";

// The harness refuses options that cannot go together, and leaves no
// descriptor behind when it does.
TEST(Banco, OpzioniIncompatibiliRifiutateSenzaLasciareNulla) {
  const auto aperti = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator{});
  };
  const auto prima = aperti();
  EXPECT_THROW(pty::Sessione(pty::Opzioni{.comeLavoroDiShell = true, .senzaTerminale = true}),
               std::invalid_argument);
  EXPECT_THROW(
      pty::Sessione(pty::Opzioni{.comeLavoroDiShell = true, .tracciaScritture = "/dev/null"}),
      std::invalid_argument);
  EXPECT_EQ(aperti(), prima);
}

TEST(Programma, IlPrimoSchermoEIlMenuSuUnTerminalePulito) {
  pty::Sessione sessione;
  sessione.attendiTasto();
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(menu));
  EXPECT_EQ(sessione.errori(), "");
}

// Words on the command line are the list's first nodes, in order: the
// first screen is the menu, with the drawing of those nodes as the menu
// shows it after they were put in at the tail one by one, and no screen or
// frame before it, with step mode too. The list holds them: 'v' shows them.
TEST(Programma, LeParoleDellaRigaDiComandoSonoIPrimiNodi) {
  const std::vector<std::string> parole{"uno", "due", "tre"};
  pty::Sessione inserite(
      pty::Opzioni{.ambiente = {{"TERM", "xterm"}}, .argomenti = {"-d"}, .dimensioni = {{80, 40}}});
  for (const std::string& parola : parole) {
    inserite.premi("3");
    inserite.premi(parola + "\r");
    inserite.premi("x");
  }
  const std::string dopoLeInserzioni = inserite.terminaleInAttesa();
  const std::string menuConTre = dopoLeInserzioni.substr(dopoLeInserzioni.rfind("\x1b[H\x1b[2J"));
  inserite.premi("e");
  inserite.attendiFine();
  ASSERT_NE(menuConTre.find("| tre |"), std::string::npos) << menuConTre;

  for (const char* opzione : {"-d", "-p"}) {
    SCOPED_TRACE(opzione);
    pty::Sessione sessione(pty::Opzioni{.ambiente = {{"TERM", "xterm"}},
                                        .argomenti = {opzione, "uno", "due tre"},
                                        .dimensioni = {{80, 40}}});
    EXPECT_EQ(sessione.terminaleInAttesa(), menuConTre);
    sessione.premi("v");
    if (std::string(opzione) == "-p") {
      sessione.premi("q");
    }
    std::string atteso = testi::schermoMostra(pulisci);
    for (std::size_t i = 0; i < parole.size(); ++i) {
      atteso += elemento(static_cast<std::int64_t>(i), parole[i]);
    }
    sessione.attendiTesto(comeSulTerminale(atteso));
    sessione.premi("x");
    sessione.premi("e");
    EXPECT_EQ(WEXITSTATUS(sessione.attendiFine().stato), 1);
  }
}

TEST(Programma, EsceConStatoUnoELasciaIlTerminaleComEra) {
  pty::Sessione sessione;
  sessione.premi("e");
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(menu + congedo)) << "dopo 'e' solo un a capo";
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
}

TEST(Programma, ITastiFuoriMenuRidisegnanoIlMenuSenzaEco) {
  pty::Sessione sessione;
  const std::vector<std::string> tasti = {"E", "V", "0", "7", "8", "9", "\r", " ", "q", "\x7f"};
  for (const auto& tasto : tasti) {
    sessione.premi(tasto);
  }
  sessione.premi("e");
  const pty::Fine fine = sessione.attendiFine();
  std::string atteso;
  for (std::size_t i = 0; i <= tasti.size(); ++i) {
    atteso += menu;
  }
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(atteso + congedo));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
}

TEST(Programma, SenzaTerminaleSiFermaConStatoDue) {
  pty::Sessione sessione(pty::Opzioni{.senzaTerminale = true});
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 2);
  EXPECT_EQ(sessione.errori(), testi::senzaConsole);
  EXPECT_EQ(sessione.uscitaInPipe(), "");
}

TEST(Programma, ConUscitaRedirettaNonPulisceEDaTuttoIlTesto) {
  pty::Sessione sessione(pty::Opzioni{.uscitaInPipe = true});
  sessione.premi("x");
  sessione.premi("e");
  sessione.attendiFine();
  const std::string senzaPulire = menu.substr(pulisci.size());
  EXPECT_EQ(sessione.uscitaInPipe(), senzaPulire + senzaPulire);
  EXPECT_EQ(sessione.terminale(), "");
}

// With standard output redirected, the position error still reaches the
// terminal, on standard error.
TEST(Programma, ConUscitaRedirettaLErroreRestaSulTerminale) {
  pty::Sessione sessione(pty::Opzioni{.erroriSulTerminale = true, .uscitaInPipe = true});
  sessione.premi("5");
  sessione.premi("0\r");
  sessione.premi("x");
  sessione.premi("e");
  sessione.attendiFine();
  EXPECT_NE(sessione.terminale().find(comeSulTerminale(erroreUno)), std::string::npos)
      << sessione.terminale();
  EXPECT_EQ(sessione.uscitaInPipe().find(erroreUno), std::string::npos);
}

// One session at the terminal: what the program shows, and what the person
// does. A typed line is echoed as it is typed, by readline: typed without
// editing, its echo is what the terminal's own would be.
struct Passo {
  enum Tipo { schermo, tasto, riga } tipo;
  std::string testo;
};
Passo M(std::string testo) { return {Passo::schermo, std::move(testo)}; }
Passo K(std::string tasto) { return {Passo::tasto, std::move(tasto)}; }
Passo R(std::string riga) { return {Passo::riga, std::move(riga)}; }

struct CasoSessione {
  const char* nome;
  std::vector<Passo> passi;  // the session ends with 'e' at the last menu
  std::string errori;
};

std::ostream& operator<<(std::ostream& os, const CasoSessione& caso) { return os << caso.nome; }

std::string conta(int n) { return testi::totale(n); }

// Each session reads as it happens, one screen to a line.
// clang-format off
const CasoSessione sessioni[] = {
    {"inserisci_in_testa_e_in_coda_poi_mostra",
     {M(menu), K("1"), M(inTesta), R("uno"), M(conta(1) + "\n"), K("x"),
      M(menu), K("1"), M(inTesta), R("due"), M(conta(2) + "\n"), K("x"),
      M(menu), K("3"), M(inCoda), R("tre"), M(conta(3) + "\n"), K("x"),
      M(menu), K("v"),
      M(mostra + elemento(0, "due") + elemento(1, "uno") + elemento(2, "tre")),
      K("x"), M(menu)},
     ""},
    {"rimuovi_da_vuota_e_da_piena",
     {M(menu), K("2"), M(testi::schermoTogliTesta(pulisci) + testi::vuotaRimozione + conta(0)), K("x"),
      M(menu), K("4"), M(testi::schermoTogliCoda(pulisci) + testi::vuotaRimozione + conta(0)), K("x"),
      M(menu), K("3"), M(inCoda), R("a"), M(conta(1) + "\n"), K("x"),
      M(menu), K("3"), M(inCoda), R("b"), M(conta(2) + "\n"), K("x"),
      M(menu), K("4"), M(testi::schermoTogliCoda(pulisci) + testi::eliminatoInCoda + conta(1)), K("x"),
      M(menu), K("4"), M(testi::schermoTogliCoda(pulisci) + testi::eliminato + conta(0)), K("x"),
      M(menu), K("v"), M(mostra + testi::vuota), K("x"), M(menu)},
     ""},
    {"cerca_ai_confini",
     {M(menu), K("3"), M(inCoda), R("a"), M(conta(1) + "\n"), K("x"),
      M(menu), K("3"), M(inCoda), R("b"), M(conta(2) + "\n"), K("x"),
      M(menu), K("5"), M(cerca), R("0"), M(datoAlla(0, "a")), K("x"),
      M(menu), K("5"), M(cerca), R("1"), M(datoAlla(1, "b")), K("x"),
      M(menu), K("5"), M(cerca), R("2"), K("x"),
      M(menu), K("5"), M(cerca), R("-1"), K("x"),
      M(menu), K("5"), M(cerca), R("+1"), M(datoAlla(1, "b")), K("x"),
      M(menu), K("5"), M(cerca), R("001"), M(datoAlla(1, "b")), K("x"), M(menu)},
     erroreUno + erroreUno},
    {"cerca_e_modifica_su_lista_vuota",
     {M(menu), K("5"), M(cerca), R("0"), K("x"), M(menu), K("6"), M(modifica), R("0"), K("x"), M(menu)},
     erroreUno + erroreUno},
    {"il_resto_della_riga_va_al_prompt_seguente",
     {M(menu), K("1"), M(inTesta), R("uno due"), M(conta(1) + "\n"), K("x"),
      M(menu), K("3"), M(inCoda + conta(2) + "\n"), K("x"),
      M(menu), K("6"), M(modifica), R("1abc"),
      M(attualeAlla(1, "due") + testi::chiediNuovo + testi::modificato),
      K("x"), M(menu), K("v"),
      M(mostra + elemento(0, "uno") + elemento(1, "abc")), K("x"), M(menu)},
     ""},
    {"modifica_con_parola_sulla_stessa_riga",
     {M(menu), K("1"), M(inTesta), R("uno"), M(conta(1) + "\n"), K("x"),
      M(menu), K("6"), M(modifica), R("0 nuovo"),
      M(attualeAlla(0, "uno") + testi::chiediNuovo + testi::modificato),
      K("x"), M(menu), K("5"), M(cerca), R("0"), M(datoAlla(0, "nuovo")), K("x"),
      M(menu)},
     ""},
    {"lettere_a_una_posizione_non_bloccano_nulla",
     {M(menu), K("5"), M(cerca), R("abc"), K("x"),
      M(menu), K("1"), M(inTesta), R("dopo"), M(conta(1) + "\n"), K("x"),
      M(menu), K("6"), M(modifica), R("2147483648"), K("x"),
      M(menu), K("5"), M(cerca), R("0"), M(datoAlla(0, "dopo")), K("x"), M(menu)},
     erroreUno + erroreUno},
    {"fine_ingresso_alla_parola_poi_si_attende_di_nuovo",
     {M(menu), K("1"), M(inTesta), K(ctrlD), M(testi::nessunDato + conta(0) + "\n"), K("x"),
      M(menu), K("1"), M(inTesta), R("ciao"), M(conta(1) + "\n"), K("x"), M(menu)},
     ""},
    {"fine_ingresso_alla_parola_poi_una_posizione_attende",
     {M(menu), K("1"), M(inTesta), R("ciao"), M(conta(1) + "\n"), K("x"),
      M(menu), K("1"), M(inTesta), K(ctrlD), M(testi::nessunDato + conta(1) + "\n"), K("x"),
      M(menu), K("5"), M(cerca), R("0"), M(datoAlla(0, "ciao")), K("x"), M(menu)},
     ""},
    {"fine_ingresso_alla_posizione_poi_si_attende_di_nuovo",
     {M(menu), K("5"), M(cerca), K(ctrlD), K("x"),
      M(menu), K("1"), M(inTesta), R("ciao"), M(conta(1) + "\n"), K("x"), M(menu)},
     erroreUno},
    {"fine_ingresso_al_nuovo_dato_non_modifica",
     {M(menu), K("1"), M(inTesta), R("uno"), M(conta(1) + "\n"), K("x"),
      M(menu), K("6"), M(modifica), R("0"),
      M(attualeAlla(0, "uno") + testi::chiediNuovo), K(ctrlD), M(testi::nonModificabile), K("x"),
      M(menu), K("1"), M(inTesta), R("due"), M(conta(2) + "\n"), K("x"),
      M(menu), K("v"), M(mostra + elemento(0, "due") + elemento(1, "uno")), K("x"),
      M(menu)},
     ""},
    {"una_parola_lunga_e_accentata",
     {M(menu), K("1"), M(inTesta), R(std::string(600, 'x') + "àèìòù€"), M(conta(1) + "\n"), K("x"),
      M(menu), K("v"), M(mostra + elemento(0, std::string(600, 'x') + "àèìòù€")),
      K("x"), M(menu)},
     ""},
};
// clang-format on

class Sessione : public testing::TestWithParam<CasoSessione> {};

// Ctrl-D ends input only at the start of a line; it is not echoed.
TEST_P(Sessione, SulTerminaleByteABByte) {
  const CasoSessione& caso = GetParam();
  pty::Sessione sessione;
  std::string atteso;
  for (const Passo& passo : caso.passi) {
    switch (passo.tipo) {
      case Passo::schermo:
        atteso += passo.testo;
        sessione.attendiTesto(comeSulTerminale(passo.testo));
        break;
      case Passo::tasto:
        sessione.premi(passo.testo);
        break;
      case Passo::riga:
        sessione.premi(passo.testo + "\r");
        atteso += passo.testo + "\n";  // the echo
        sessione.attendiTesto(comeSulTerminale(passo.testo + "\n"));
        break;
    }
  }
  sessione.premi("e");
  const pty::Fine fine = sessione.attendiFine();
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(atteso + congedo));
  EXPECT_EQ(sessione.errori(), caso.errori);
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  EXPECT_TRUE(stesseImpostazioni(sessione.impostazioni(), sessione.impostazioniIniziali()));
}

INSTANTIATE_TEST_SUITE_P(Programma, Sessione, testing::ValuesIn(sessioni),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Keys from the terminal, words from a file: the prompts take the file's
// words without waiting, and no key is taken from the file.
TEST(Programma, IngressoDaFileETastiDalTerminale) {
  const pty::FileTemporaneo ingresso("uno\ndue tre\n1\n");
  pty::Sessione sessione(pty::Opzioni{.ingressoDaFile = ingresso.nome()});
  for (const char* tasto : {"1", "x", "3", "x", "3", "x", "5", "x", "1", "x", "v", "x"}) {
    sessione.premi(tasto);
  }
  sessione.premi("e");
  sessione.attendiFine();
  const std::string atteso = menu + inTesta + conta(1) + "\n" + menu + inCoda + conta(2) + "\n" +
                             menu + inCoda + conta(3) + "\n" + menu + cerca + datoAlla(1, "due") +
                             menu + inTesta + testi::nessunDato + conta(3) + "\n" + menu + mostra +
                             elemento(0, "uno") + elemento(1, "due") + elemento(2, "tre") + menu +
                             congedo;
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(atteso));
}

// A standard input that cannot be read (a directory; closed; open for
// writing only): every prompt fails as at the end of input, the error line
// of a position included, and the program goes on to 'e'.
struct CasoIlleggibile {
  const char* nome;
  pty::Opzioni opzioni;
};

std::ostream& operator<<(std::ostream& os, const CasoIlleggibile& caso) { return os << caso.nome; }

class IngressoIlleggibile : public testing::TestWithParam<CasoIlleggibile> {};

TEST_P(IngressoIlleggibile, OgniPromptFallisceEIlProgrammaVaAvanti) {
  pty::Sessione sessione(GetParam().opzioni);
  for (const char* tasto : {"1", "x", "3", "x", "5", "x", "6", "x", "v", "x"}) {
    sessione.premi(tasto);
  }
  sessione.premi("e");
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato)) << fine.stato;
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  const std::string nessuno = testi::nessunDato + conta(0) + "\n";
  const std::string atteso = menu + inTesta + nessuno + menu + inCoda + nessuno + menu + cerca +
                             menu + modifica + menu + mostra + testi::vuota + menu + congedo;
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(atteso));
  EXPECT_EQ(sessione.errori(), erroreUno + erroreUno);
}

INSTANTIATE_TEST_SUITE_P(
    Programma, IngressoIlleggibile,
    testing::Values(CasoIlleggibile{"Cartella", {.ingressoDaFile = "/"}},
                    CasoIlleggibile{"Chiuso", {.comandoShell = R"("$LISTA" <&-)"}},
                    CasoIlleggibile{"SoloScrittura", {.comandoShell = R"("$LISTA" 0>/dev/null)"}}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// Words with control characters, from a file: on the terminal they are
// shown in visible form wherever a word is shown (the list, the look-up, the
// current value); sent to a file or a pipe they are written as stored.
std::string conParole(const std::string& pulizia, const std::string& primo,
                      const std::string& secondo, const std::string& nuovo) {
  const std::string m = testi::menu(pulizia);
  const std::string vedi = testi::schermoMostra(pulizia);
  return m + testi::schermoInTesta(pulizia) + conta(1) + "\n" + m + testi::schermoInCoda(pulizia) +
         conta(2) + "\n" + m + vedi + elemento(0, primo) + elemento(1, secondo) + m +
         testi::schermoCerca(pulizia) + datoAlla(1, secondo) + m + testi::schermoModifica(pulizia) +
         attualeAlla(0, primo) + testi::chiediNuovo + testi::modificato + m + vedi +
         elemento(0, nuovo) + elemento(1, secondo) + m;
}

class ParoleConControlli : public testing::TestWithParam<bool> {};

TEST_P(ParoleConControlli, SiMostranoSenzaEseguirle) {
  const bool redirettaUscita = GetParam();
  const std::string primo = "\x1b[?1049h\x1b[?1000h\x1b[?25l";
  const std::string secondo =
      "a\x01"
      "b\x7f\xc2\x9b"
      "1m";
  const std::string nuovo = "cao\x1b[Di";
  const pty::FileTemporaneo ingresso(primo + "\n" + secondo + "\n1\n0\n" + nuovo + "\n");
  pty::Sessione sessione(
      pty::Opzioni{.ingressoDaFile = ingresso.nome(), .uscitaInPipe = redirettaUscita});
  for (const char* tasto : {"1", "x", "3", "x", "v", "x", "5", "x", "6", "x", "v", "x"}) {
    sessione.premi(tasto);
  }
  sessione.premi("e");
  sessione.attendiFine();
  if (redirettaUscita) {
    EXPECT_EQ(sessione.uscitaInPipe(), conParole("", primo, secondo, nuovo));
  } else {
    EXPECT_EQ(sessione.terminale(), comeSulTerminale(conParole(pulisci, "^[[?1049h^[[?1000h^[[?25l",
                                                               "a^Ab^?\\u009b1m", "cao^[[Di") +
                                                     congedo));
  }
}

INSTANTIATE_TEST_SUITE_P(Programma, ParoleConControlli, testing::Bool(), [](const auto& caso) {
  return std::string(caso.param ? "UscitaRediretta" : "SulTerminale");
});

// Memory runs out on the real program: the screen says so, the list stays
// whole, and the program goes on. The limit leaves room for all the program
// holds, but not for a copy of its one long word.
TEST(Programma, SenzaMemoriaPerUnaCopiaLaListaResta) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer riserva più memoria virtuale di qualunque limite";
#endif
  const std::size_t lunghezza = std::size_t{30} << 20U;
  const pty::FileTemporaneo ingresso(std::string(lunghezza, 'w') + "\n0\n");
  pty::Sessione sessione(pty::Opzioni{.ingressoDaFile = ingresso.nome()});
  sessione.premi("1");
  sessione.premi("x");
  sessione.attendiTasto();
  sessione.limitaMemoria(sessione.memoriaVirtuale() + lunghezza / 2);
  sessione.premi("6");
  sessione.attendiTesto(comeSulTerminale(modifica));
  sessione.attendiTasto();
  EXPECT_EQ(sessione.errori(), testi::memoriaEsaurita);
  sessione.limitaMemoria(RLIM_INFINITY);
  sessione.premi("x");
  sessione.premi("4");
  sessione.attendiTesto(comeSulTerminale(testi::eliminato + conta(0)));
  sessione.premi("x");
  sessione.premi("e");
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
}

// Memory runs out while a word is read: the screen says so, the list is
// as it was, and nothing of that word is stored, then or later; the next
// word is.
TEST(Programma, SenzaMemoriaPerLaParolaNienteNeResta) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer riserva più memoria virtuale di qualunque limite";
#endif
  const std::size_t lunghezza = std::size_t{30} << 20U;
  const pty::FileTemporaneo ingresso(std::string(lunghezza, 'w') + " dopo\n");
  pty::Sessione sessione(pty::Opzioni{.ingressoDaFile = ingresso.nome(), .uscitaInPipe = true});
  sessione.attendiTasto();
  sessione.limitaMemoria(sessione.memoriaVirtuale() + lunghezza / 2);
  sessione.premi("1");
  sessione.attendiTasto();
  EXPECT_EQ(sessione.errori(), testi::memoriaEsaurita);
  sessione.limitaMemoria(RLIM_INFINITY);
  for (const char* tasto : {"x", "3", "x", "v", "x", "e"}) {
    sessione.premi(tasto);
  }
  const pty::Fine fine = sessione.attendiFine();
  ASSERT_TRUE(WIFEXITED(fine.stato));
  EXPECT_EQ(WEXITSTATUS(fine.stato), 1);
  const std::string uscita = sessione.uscitaInPipe();
  ASSERT_LT(uscita.size(), lunghezza / 2) << "un pezzo della parola è rimasto nella lista";
  EXPECT_EQ(uscita, testi::menu("") + testi::schermoInTesta("") + testi::totale(0) + "\n" +
                        testi::menu("") + testi::schermoInCoda("") + testi::totale(1) + "\n" +
                        testi::menu("") + testi::schermoMostra("") + testi::elemento(0, "dopo") +
                        testi::menu(""));
}

// A word of 1 MiB from a redirected standard input, shown whole.
TEST(Programma, UnaParolaDiUnMebibyteDaFile) {
  const std::string parola(std::size_t{1} << 20U, 'w');
  const pty::FileTemporaneo ingresso(parola + '\n');
  pty::Sessione sessione(pty::Opzioni{.ingressoDaFile = ingresso.nome()});
  for (const char* tasto : {"3", "x", "v", "x", "2", "x"}) {
    sessione.premi(tasto);
  }
  sessione.premi("e");
  sessione.attendiFine();
  const std::string atteso = menu + inCoda + conta(1) + "\n" + menu + mostra + elemento(0, parola) +
                             menu + testi::schermoTogliTesta(pulisci) + testi::eliminato +
                             conta(0) + menu + congedo;
  EXPECT_EQ(sessione.terminale(), comeSulTerminale(atteso));
}

}  // namespace
