// Job control as a user meets it: a real interactive bash on the terminal
// starts the program as its job. Ctrl-Z stops it; bg continues it in the
// background, where it must stop again at once without writing a byte or
// touching the terminal's settings (bash's fg sends no SIGCONT to a job
// that is running); fg brings it back in its key mode, with its screen, its
// line or its frame drawn again.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <ostream>
#include <string>
#include <vector>

#include "schermi.h"
#include "sessione.h"
#include "testi.h"

namespace {

constexpr int colonne = 80;
constexpr int righe = 24;
constexpr char promptBash[] = "bash$ ";

// A bash of our own on the terminal: interactive, with job control, no
// start-up files, no history file; its prompt, on standard error, on the
// terminal too.
pty::Opzioni conBash() {
  return pty::Opzioni{.erroriSulTerminale = true,
                      .ambiente = {{"PS1", promptBash}, {"HISTFILE", "/dev/null"}},
                      .dimensioni = {{colonne, righe}},
                      .comandoShell = "exec bash --norc --noprofile -i"};
}

// Where the job is when it is stopped: the command line, and the keys and
// lines that lead it there (each waited for as a key is).
struct CasoLavoro {
  const char* nome;
  std::string opzioni;
  std::vector<std::string> tasti;
  std::vector<std::string> perFinire;  // back to the menu afterwards
  bool automatico = false;             // the frames play by themselves as it stops
};

std::ostream& operator<<(std::ostream& os, const CasoLavoro& caso) { return os << caso.nome; }

const CasoLavoro casi[] = {
    {.nome = "AlMenu"},
    {.nome = "AllaPausa", .tasti = {"2"}, .perFinire = {"x"}},
    {.nome = "AlPrompt", .tasti = {"1", "ab"}, .perFinire = {"c\r", "x"}},
    {.nome = "NeiFotogrammi",
     .opzioni = "--passo",
     .tasti = {"3", "uno\r", " "},
     .perFinire = {"q", "x"}},
    {.nome = "InAutomatico",
     .opzioni = "--passo",
     .tasti = {"3", "uno\r", "q", "x", "3", "due\r", "a"},
     .perFinire = {"q", "x"},
     .automatico = true},
};

// The job stopped, as the kernel has it and then as bash's jobs says it.
// bash learns of the stop from its SIGCHLD, which may come a moment after
// the process is seen stopped, and a jobs typed meanwhile still says
// Running: it is asked again until it knows.
void attendiFermoPerBash(pty::Sessione& sessione) {
  sessione.attendiFermo();
  for (int volta = 0; volta < 50; ++volta) {
    const std::size_t prima = sessione.terminaleGrezzo().size();
    sessione.digita("jobs\n");
    sessione.attendiTesto(promptBash);
    if (sessione.terminaleGrezzo().find("Stopped", prima) != std::string::npos) {
      return;
    }
  }
  ADD_FAILURE() << "jobs non dice mai Stopped\n" << sessione.terminale();
}

class ControlloDeiLavori : public testing::TestWithParam<CasoLavoro> {};

bool modoTasto(const termios& impostazioni) {
  return (impostazioni.c_lflag & (ICANON | ECHO)) == 0;
}

TEST_P(ControlloDeiLavori, BgLoFermaFgLoRiprendeComEra) {
  const CasoLavoro& caso = GetParam();
  pty::Sessione sessione(conBash());
  sessione.attendiTesto(promptBash);
  sessione.digita("\"$LISTA\" " + caso.opzioni + "\n");
  for (const std::string& tasto : caso.tasti) {
    sessione.premi(tasto);
  }
  sessione.attendiTasto();
  const std::string prima = sessione.schermoInAttesa(colonne, righe).testo();

  sessione.digita("\x1a");
  sessione.attendiFermo();
  sessione.attendiTesto(promptBash);
  const termios dellaShell = sessione.impostazioni();
  const std::size_t primaDiBg = sessione.terminaleGrezzo().size();
  sessione.digita("bg\n");
  sessione.attendiTesto("&");
  // bash writes its prompt once the job was continued: from then on the
  // job must stop again by itself.
  sessione.attendiTesto(promptBash);
  attendiFermoPerBash(sessione);
  EXPECT_EQ(sessione.terminaleGrezzo().find(testi::puliziaTerminale, primaDiBg), std::string::npos)
      << "il programma ha scritto in secondo piano";
  EXPECT_TRUE(pty::stesseImpostazioni(sessione.impostazioni(), dellaShell));

  sessione.digita("fg\n");
  sessione.attendiTesto(testi::puliziaTerminale);
  sessione.attendiTasto();
  EXPECT_TRUE(modoTasto(sessione.impostazioni()));
  const std::string dopo = sessione.schermoInAttesa(colonne, righe).testo();
  if (caso.automatico) {
    EXPECT_NE(dopo.find(", passo "), std::string::npos) << dopo;
    sessione.attendiTesto("Spazio/Invio");  // it plays on to the last frame
  } else {
    EXPECT_EQ(dopo, prima);
  }

  for (const std::string& tasto : caso.perFinire) {
    sessione.premi(tasto);
  }
  sessione.premi("e");
  sessione.attendiTesto(promptBash);
  sessione.digita("echo \"stato $?\"; exit\n");
  sessione.attendiTesto("stato 1");
  const pty::Fine fine = sessione.attendiFine();
  EXPECT_TRUE(WIFEXITED(fine.stato));
  // bash's prompt on a line of its own, not after the menu's.
  EXPECT_NE(sessione.terminale().find("digita la scelta : \r\n" + std::string(promptBash)),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Lavori, ControlloDeiLavori, testing::ValuesIn(casi),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Started in the background ("lista &"), the program stops before it
// writes anything; fg starts it in the foreground.
TEST(Lavori, AvviatoInSecondoPianoSiFermaSenzaScrivere) {
  pty::Sessione sessione(conBash());
  sessione.attendiTesto(promptBash);
  sessione.digita("\"$LISTA\" &\n");
  sessione.attendiTesto(promptBash);
  attendiFermoPerBash(sessione);
  EXPECT_EQ(sessione.terminaleGrezzo().find(testi::puliziaTerminale), std::string::npos);
  sessione.digita("fg\n");
  sessione.attendiTesto(testi::puliziaTerminale);
  sessione.attendiTasto();
  EXPECT_TRUE(modoTasto(sessione.impostazioni()));
  EXPECT_EQ(sessione.schermoInAttesa(colonne, righe).testo(),
            pty::schermoDi(pty::comeSulTerminale(schermi::menu), colonne, righe).testo());
  sessione.premi("e");
  sessione.attendiTesto(promptBash);
  sessione.digita("exit\n");
  sessione.attendiFine();
}

}  // namespace
