// The program's options, on the real program: --help, --version and wrong
// arguments without a terminal. (What --disegno draws is tested in
// disegno_terminale_test.cpp, what --passo shows in passi_test.cpp.)
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <ostream>
#include <string>
#include <vector>

#include "sessione.h"
#include "testi.h"

namespace {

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
      {"--bogus"}, {"-x"}, {"-d", "-x"}, {"--disegno=si"}, {"-d", "--passo=1"}};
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

}  // namespace
