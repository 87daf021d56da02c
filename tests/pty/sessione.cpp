#include "sessione.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "testi.h"

namespace pty {
namespace {

// Generous: a wait that runs out means the program is stuck, not slow.
constexpr std::chrono::seconds attesaMassima{20};

// What the small shell reports about its job.
struct Rapporto {
  char tipo = 0;  // 'P': started, with its pid; 'S': stopped; 'F': ended
  pid_t pid = 0;
  int stato = 0;
  rusage risorse{};
};

void scriviTutto(int fd, std::string_view byte) {
  while (!byte.empty()) {
    const ssize_t scritti = write(fd, byte.data(), byte.size());
    if (scritti < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw std::runtime_error(std::string("write: ") + std::strerror(errno));
    }
    byte.remove_prefix(static_cast<std::size_t>(scritti));
  }
}

// What execv takes: pointers into argomenti, then a null.
std::vector<char*> comeArgv(std::vector<std::string>& argomenti) {
  std::vector<char*> argv;
  argv.reserve(argomenti.size() + 1);
  for (auto& argomento : argomenti) {
    argv.push_back(argomento.data());
  }
  argv.push_back(nullptr);
  return argv;
}

// Waits for a child to end, through any signal; its status, as from waitpid.
int attendiFiglio(pid_t figlio) {
  int stato = 0;
  while (waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
  }
  return stato;
}

void invia(int fd, const Rapporto& rapporto) {
  // Smaller than PIPE_BUF: one write, never split.
  while (write(fd, &rapporto, sizeof rapporto) < 0 && errno == EINTR) {
  }
}

// In the child, before exec: the signals and environment the program gets.
void preparaFiglio(const Opzioni& opzioni) {
  sigset_t nessuno;
  sigemptyset(&nessuno);
  sigprocmask(SIG_SETMASK, &nessuno, nullptr);
  for (int segnale = 1; segnale < NSIG; ++segnale) {
    signal(segnale, SIG_DFL);
  }
  for (const int segnale : opzioni.segnaliIgnorati) {
    signal(segnale, SIG_IGN);
  }
  const rlimit senzaCore{0, 0};
  setrlimit(RLIMIT_CORE, &senzaCore);
  setenv("TERM", "xterm", 1);
  // The system's readline settings, never those of whoever runs the tests.
  setenv("INPUTRC", "/etc/inputrc", 1);
  // Under LeakSanitizer: the program leaves its list to the end of the
  // process on purpose; any other leak still fails the session.
  setenv("LSAN_OPTIONS", "suppressions=" LISTA_SOPPRESSIONI_LSAN ":print_suppressions=0", 1);
  for (const auto& [nome, valore] : opzioni.ambiente) {
    if (valore) {
      setenv(nome.c_str(), valore->c_str(), 1);
    } else {
      unsetenv(nome.c_str());
    }
  }
}

[[noreturn]] void eseguiProgramma(const Opzioni& opzioni) {
  const char* programma = opzioni.eseguibile ? opzioni.eseguibile->c_str() : LISTA_ESEGUIBILE;
  if (opzioni.comandoShell) {
    setenv("LISTA", programma, 1);
    execl("/bin/sh", "sh", "-c", opzioni.comandoShell->c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (opzioni.tracciaScritture) {
    execlp("strace", "strace", "-qq", "-s", "65536", "-e", "trace=write", "-e", "signal=none", "-o",
           opzioni.tracciaScritture->c_str(), programma, static_cast<char*>(nullptr));
    _exit(127);
  }
  // The test process has one thread: allocating after the fork is safe.
  std::vector<std::string> argomenti{"lista"};
  argomenti.insert(argomenti.end(), opzioni.argomenti.begin(), opzioni.argomenti.end());
  execv(programma, comeArgv(argomenti).data());
  _exit(127);
}

void collegaStream(int terminale, int errori, int uscita, const Opzioni& opzioni) {
  int ingresso = terminale;
  if (opzioni.ingressoDaFile) {
    ingresso = open(opzioni.ingressoDaFile->c_str(), O_RDONLY);
    if (ingresso < 0) {
      _exit(126);
    }
  }
  dup2(ingresso, STDIN_FILENO);
  dup2(uscita >= 0 ? uscita : terminale, STDOUT_FILENO);
  dup2(errori >= 0 ? errori : terminale, STDERR_FILENO);
}

// The small shell: a session leader that starts the program as a foreground
// job and tells the test when it stops and when it ends.
[[noreturn]] void shell(int terminale, int rapporto, int comando, const Opzioni& opzioni,
                        int errori, int uscita) {
  signal(SIGTTOU, SIG_IGN);
  const pid_t lavoro = fork();
  if (lavoro == 0) {
    setpgid(0, 0);
    tcsetpgrp(terminale, getpid());
    collegaStream(terminale, errori, uscita, opzioni);
    preparaFiglio(opzioni);
    eseguiProgramma(opzioni);
  }
  setpgid(lavoro, lavoro);
  tcsetpgrp(terminale, lavoro);
  invia(rapporto, Rapporto{'P', lavoro, 0, {}});
  // Watches the job, and takes orders while it is stopped: it can also end
  // then, when a signal is sent to it directly.
  for (;;) {
    Rapporto r{};
    r.pid = lavoro;
    const pid_t visto = wait4(lavoro, &r.stato, WUNTRACED | WNOHANG, &r.risorse);
    if (visto < 0 && errno != EINTR) {
      _exit(1);
    }
    if (visto == lavoro && WIFSTOPPED(r.stato)) {
      tcsetpgrp(terminale, getpgrp());  // the job is in the background now
      r.tipo = 'S';
      invia(rapporto, r);
    } else if (visto == lavoro) {
      r.tipo = 'F';
      invia(rapporto, r);
      _exit(0);
    }
    pollfd ordine{comando, POLLIN, 0};
    if (poll(&ordine, 1, 2) == 1) {
      char c = 0;
      if (read(comando, &c, 1) != 1) {
        _exit(1);
      }
      tcsetpgrp(terminale, lavoro);
      kill(-lavoro, SIGCONT);
    }
  }
}

Rapporto ricevi(int fd, std::chrono::steady_clock::time_point scadenza) {
  Rapporto r{};
  while (std::chrono::steady_clock::now() < scadenza) {
    pollfd pronto{fd, POLLIN, 0};
    if (poll(&pronto, 1, 10) == 1) {
      if (read(fd, &r, sizeof r) == static_cast<ssize_t>(sizeof r)) {
        return r;
      }
      break;
    }
  }
  throw std::runtime_error("nessun rapporto dalla shell di prova");
}

// Options that cannot go together are refused before anything starts.
void controllaOpzioni(const Opzioni& opzioni) {
  if (opzioni.senzaTerminale &&
      (opzioni.comeLavoroDiShell || opzioni.ingressoDaFile || opzioni.erroriSulTerminale)) {
    throw std::invalid_argument(
        "senzaTerminale esclude comeLavoroDiShell, ingressoDaFile ed erroriSulTerminale");
  }
  if (opzioni.tracciaScritture && (opzioni.comeLavoroDiShell || opzioni.comandoShell)) {
    // The program must be strace's own child.
    throw std::invalid_argument("tracciaScritture esclude comeLavoroDiShell e comandoShell");
  }
}

}  // namespace

FileTemporaneo::FileTemporaneo(std::string_view contenuto) {
  std::string modello = "/tmp/lista-prova-XXXXXX";
  const int fd = mkstemp(modello.data());
  if (fd < 0) {
    throw std::runtime_error("mkstemp");
  }
  close(fd);
  nome_ = modello;
  std::ofstream(nome_, std::ios::binary) << contenuto;
}

FileTemporaneo::~FileTemporaneo() { std::remove(nome_.c_str()); }

namespace {

// Runs tests/pty/schermo.py on these bytes with these arguments, and reads
// the screens it shows.
std::vector<Schermo> emula(std::string_view byte, std::vector<std::string> prima,
                           const std::vector<std::string>& dopo) {
  const FileTemporaneo ricevuti(byte);
  std::vector<std::string> argomenti{LISTA_PYTHON, LISTA_SCHERMO_PY};
  argomenti.insert(argomenti.end(), prima.begin(), prima.end());
  argomenti.push_back(ricevuti.nome());
  argomenti.insert(argomenti.end(), dopo.begin(), dopo.end());
  const std::vector<char*> argv = comeArgv(argomenti);
  std::array<int, 2> tubo{};
  if (pipe2(tubo.data(), O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe2");
  }
  const pid_t emulatore = fork();
  if (emulatore == 0) {
    dup2(tubo[1], STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(tubo[1]);
  std::string uscita;
  std::array<char, 4096> blocco{};
  for (ssize_t letti = 0; (letti = read(tubo[0], blocco.data(), blocco.size())) != 0;) {
    if (letti > 0) {
      uscita.append(blocco.data(), static_cast<std::size_t>(letti));
    } else if (errno != EINTR) {
      break;
    }
  }
  close(tubo[0]);
  const int stato = emulatore > 0 ? attendiFiglio(emulatore) : 0;
  if (emulatore < 0 || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
    throw std::runtime_error("l'emulatore di terminale (pyte) non va: " + argomenti[1]);
  }
  std::vector<Schermo> schermi(1);
  std::istringstream righeLette(uscita);
  for (std::string riga; std::getline(righeLette, riga);) {
    if (riga.starts_with("cursore ")) {
      std::istringstream(riga.substr(8)) >> schermi.back().colonna >> schermi.back().riga;
      schermi.emplace_back();
    } else if (riga.starts_with("bordi ")) {
      std::istringstream perRiga(riga.substr(6));
      for (std::string colonne; std::getline(perRiga, colonne, ';');) {
        std::istringstream perColonna(colonne);
        auto& questa = schermi.back().bordi.emplace_back();
        for (std::string colonna; std::getline(perColonna, colonna, ',');) {
          questa.push_back(std::stoi(colonna));
        }
      }
    } else if (riga.starts_with("ultima ")) {
      for (const char segno : riga.substr(7)) {
        schermi.back().ultimaColonna.push_back(segno == '1');
      }
    } else {
      schermi.back().righe.push_back(riga);
    }
  }
  schermi.pop_back();
  return schermi;
}

}  // namespace

Schermo schermoDi(std::string_view byte, int colonne, int righe,
                  const std::vector<Ridimensionamento>& ridimensionamenti) {
  std::vector<std::string> dopo{std::to_string(colonne), std::to_string(righe)};
  for (const auto& [dove, nuoveColonne, nuoveRighe] : ridimensionamenti) {
    dopo.push_back(std::to_string(dove) + ":" + std::to_string(nuoveColonne) + ":" +
                   std::to_string(nuoveRighe));
  }
  return emula(byte, {}, dopo).at(0);
}

std::vector<Schermo> schermateDi(std::string_view byte, int colonne, int righe) {
  return emula(byte, {"--schermate"}, {std::to_string(colonne), std::to_string(righe)});
}

std::optional<std::string> motivoSenzaTraccia() {
  const pid_t figlio = fork();
  if (figlio < 0) {
    throw std::runtime_error("fork");
  }
  if (figlio == 0) {
    const int nulla = open("/dev/null", O_RDWR);
    dup2(nulla, STDOUT_FILENO);
    dup2(nulla, STDERR_FILENO);
    execlp("strace", "strace", "-qq", "-o", "/dev/null", "true", static_cast<char*>(nullptr));
    _exit(127);
  }
  const int stato = attendiFiglio(figlio);
  if (WIFEXITED(stato) && WEXITSTATUS(stato) == 0) {
    return std::nullopt;
  }
  if (WIFEXITED(stato) && WEXITSTATUS(stato) == 127) {
    return "strace non è installato";
  }
  return "strace non può tracciare qui: ptrace non è permesso";
}

bool stesseImpostazioni(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag &&
         std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc));
}

std::string comeSulTerminale(std::string_view scritto) {
  std::string mostrato;
  for (const char c : scritto) {
    if (c == '\n') {
      mostrato += '\r';
    }
    mostrato += c;
  }
  return mostrato;
}

std::string incollato(std::string_view testo) {
  return std::string(testi::inizioIncollato) + std::string(testo) + "\x1b[201~";
}

bool incollaAcceso(std::string_view grezzo) {
  const std::size_t acceso = grezzo.rfind("\x1b[?2004h");
  const std::size_t spento = grezzo.rfind("\x1b[?2004l");
  return acceso != std::string_view::npos && (spento == std::string_view::npos || acceso > spento);
}

Sessione::Sessione(const Opzioni& opzioni) {
  controllaOpzioni(opzioni);
  std::array<int, 2> errori{-1, -1};
  std::array<int, 2> uscita{-1, -1};
  std::array<int, 2> rapporto{-1, -1};
  std::array<int, 2> comando{-1, -1};
  pid_t figlio = -1;
  try {
    if (!opzioni.erroriSulTerminale && pipe2(errori.data(), O_CLOEXEC) != 0) {
      throw std::runtime_error("pipe");
    }
    if ((opzioni.uscitaInPipe || opzioni.senzaTerminale) && pipe2(uscita.data(), O_CLOEXEC) != 0) {
      throw std::runtime_error("pipe");
    }
    if (opzioni.comeLavoroDiShell &&
        (pipe2(rapporto.data(), O_CLOEXEC) != 0 || pipe2(comando.data(), O_CLOEXEC) != 0)) {
      throw std::runtime_error("pipe");
    }
    winsize misure{};
    if (opzioni.dimensioni) {
      misure.ws_col = static_cast<unsigned short>(opzioni.dimensioni->first);
      misure.ws_row = static_cast<unsigned short>(opzioni.dimensioni->second);
    }
    if (openpty(&master_, &slave_, nullptr, nullptr, &misure) != 0) {
      throw std::runtime_error("openpty");
    }
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    tcgetattr(slave_, &iniziali_);

    figlio = fork();
    if (figlio < 0) {
      throw std::runtime_error("fork");
    }
    if (figlio == 0) {
      setsid();
      if (opzioni.senzaTerminale) {
        const int nulla = open("/dev/null", O_RDONLY);
        dup2(nulla, STDIN_FILENO);
        dup2(uscita[1], STDOUT_FILENO);
        dup2(errori[1], STDERR_FILENO);
        preparaFiglio(opzioni);
        eseguiProgramma(opzioni);
      }
      ioctl(slave_, TIOCSCTTY, 0);
      if (opzioni.comeLavoroDiShell) {
        shell(slave_, rapporto[1], comando[0], opzioni, errori[1], uscita[1]);
      }
      collegaStream(slave_, errori[1], uscita[1], opzioni);
      preparaFiglio(opzioni);
      eseguiProgramma(opzioni);
    }

    for (int* fd : {&errori[1], &uscita[1], &rapporto[1], comando.data()}) {
      if (*fd >= 0) {
        close(*fd);
        *fd = -1;
      }
    }
    erroriFd_ = std::exchange(errori[0], -1);
    uscitaFd_ = std::exchange(uscita[0], -1);
    rapportoFd_ = std::exchange(rapporto[0], -1);
    comandoFd_ = std::exchange(comando[1], -1);
    pid_ = figlio;
    programmaFiglio_ = opzioni.tracciaScritture.has_value() || opzioni.comandoShell.has_value();
    if (opzioni.comeLavoroDiShell) {
      shell_ = figlio;
      pid_ = ricevi(rapportoFd_, scadenza()).pid;
    }
    fcntl(master_, F_SETFL, O_NONBLOCK);
  } catch (...) {
    // No destructor runs for an object whose constructor throws: what was
    // started and opened goes here. The job of a small shell that dies
    // goes to whoever adopts it.
    if (figlio > 0) {
      kill(figlio, SIGKILL);
      attendiFiglio(figlio);
    }
    for (const auto& coppia : {errori, uscita, rapporto, comando}) {
      for (const int fd : coppia) {
        if (fd >= 0) {
          close(fd);
        }
      }
    }
    for (const int fd : {master_, slave_, erroriFd_, uscitaFd_, rapportoFd_, comandoFd_}) {
      if (fd >= 0) {
        close(fd);
      }
    }
    throw;
  }
}

Sessione::~Sessione() {
  if (!fine_ && shell_ > 0) {
    // The job may be stopped, with the small shell waiting for an order:
    // both go. The job's end is reaped by whoever adopts it.
    kill(pid_, SIGKILL);
    kill(shell_, SIGKILL);
    attendiFiglio(shell_);
  } else if (!fine_) {
    kill(pid_, SIGKILL);
    try {
      attendiFine();
    } catch (const std::exception&) {
      // The test has failed already; nothing more to report.
    }
  }
  for (const int fd : {master_, slave_, erroriFd_, uscitaFd_, rapportoFd_, comandoFd_}) {
    if (fd >= 0) {
      close(fd);
    }
  }
}

std::chrono::steady_clock::time_point Sessione::scadenza() const {
  return std::chrono::steady_clock::now() + attesaMassima;
}

termios Sessione::impostazioni() const {
  termios attuali{};
  tcgetattr(slave_, &attuali);
  return attuali;
}

void Sessione::leggiDisponibile(int attesaMs) {
  std::array<pollfd, 3> fonti{
      {{master_, POLLIN, 0}, {erroriFd_, POLLIN, 0}, {uscitaFd_, POLLIN, 0}}};
  if (poll(fonti.data(), fonti.size(), attesaMs) <= 0) {
    return;
  }
  std::array<std::string*, 3> destinazioni{&terminale_, &errori_, &uscita_};
  for (std::size_t i = 0; i < fonti.size(); ++i) {
    if (fonti[i].fd < 0 || (fonti[i].revents & (POLLIN | POLLHUP)) == 0) {
      continue;
    }
    std::array<char, 4096> blocco{};
    const ssize_t letti = read(fonti[i].fd, blocco.data(), blocco.size());
    if (letti > 0 && i == 0) {
      aggiungiAlTerminale(std::string_view(blocco.data(), static_cast<std::size_t>(letti)));
    } else if (letti > 0) {
      destinazioni[i]->append(blocco.data(), static_cast<std::size_t>(letti));
    } else if (i > 0 && letti == 0) {
      close(fonti[i].fd);
      (i == 1 ? erroriFd_ : uscitaFd_) = -1;
    }
  }
}

// The switches of bracketed paste are terminal modes, not text: terminale_
// leaves them out (a switch split between two reads waits in sospeso_ for
// its end), grezzo_ has every byte.
void Sessione::aggiungiAlTerminale(std::string_view byte) {
  constexpr std::array<std::string_view, 2> modi{"\x1b[?2004h", "\x1b[?2004l"};
  grezzo_.append(byte);
  sospeso_.append(byte);
  std::size_t i = 0;
  while (i < sospeso_.size()) {
    const std::string_view resto = std::string_view(sospeso_).substr(i);
    const auto* const intero = std::find_if(
        modi.begin(), modi.end(), [&](std::string_view modo) { return resto.starts_with(modo); });
    if (intero != modi.end()) {
      i += intero->size();
      continue;
    }
    if (std::any_of(modi.begin(), modi.end(),
                    [&](std::string_view modo) { return modo.starts_with(resto); })) {
      break;
    }
    terminale_ += sospeso_[i++];
  }
  sospeso_.erase(0, i);
}

// Reads the terminal up to a mark that we write on it after everything the
// program has written so far (the terminal keeps the order of what is
// written on it); the mark is then taken out.
void Sessione::leggiFinoAlSegno(std::chrono::steady_clock::time_point limite) {
  if (slave_ < 0) {
    return;
  }
  constexpr std::string_view segno = "\x01segno della prova\x01";
  const std::size_t giaLetto = terminale_.size();
  const std::size_t giaLettoGrezzo = grezzo_.size();
  scriviTutto(slave_, segno);
  while (terminale_.find(segno, giaLetto) == std::string::npos) {
    if (std::chrono::steady_clock::now() > limite) {
      fallisci("l'uscita del programma non arriva");
    }
    leggiDisponibile(5);
  }
  terminale_.erase(terminale_.find(segno, giaLetto), segno.size());
  grezzo_.erase(grezzo_.find(segno, giaLettoGrezzo), segno.size());
}

// After the end: the pipes are read to their end of file, and the terminal
// to its mark.
void Sessione::leggiFinoAllaFine(std::chrono::steady_clock::time_point limite) {
  leggiFinoAlSegno(limite);
  while (erroriFd_ >= 0 || uscitaFd_ >= 0) {
    if (std::chrono::steady_clock::now() > limite) {
      fallisci("l'uscita del programma non si chiude");
    }
    leggiDisponibile(5);
  }
  terminale_ += sospeso_;
  sospeso_.clear();
}

bool Sessione::finita() {
  if (fine_) {
    return true;
  }
  if (rapportoFd_ >= 0) {
    pollfd pronto{rapportoFd_, POLLIN, 0};
    if (poll(&pronto, 1, 0) != 1) {
      return false;
    }
    const Rapporto r = ricevi(rapportoFd_, scadenza());
    if (r.tipo != 'F') {
      throw std::runtime_error("la shell di prova riporta una sospensione inattesa");
    }
    fine_ = Fine{r.stato, r.risorse};
    return true;
  }
  Fine fine;
  if (wait4(pid_, &fine.stato, WNOHANG, &fine.risorse) == pid_) {
    fine_ = fine;
    return true;
  }
  return false;
}

void Sessione::fallisci(std::string_view perche) {
  throw std::runtime_error(std::string(perche) + "\n--- terminale ---\n" + terminale_ +
                           "\n--- errori ---\n" + errori_);
}

// The program's own process: under strace or a shell, its child.
pid_t Sessione::pidProgramma() {
  if (!programmaFiglio_ || programma_ > 0) {
    return programmaFiglio_ ? programma_ : pid_;
  }
  std::ifstream figli("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) +
                      "/children");
  figli >> programma_;
  return programma_;
}

// True while the program sleeps in a read from its terminal descriptor,
// not from standard input: its wait for the first byte of a key.
bool Sessione::inAttesaDiTasto() {
  if (pidProgramma() <= 0) {
    return false;
  }
  // A read from the terminal (not standard input, descriptor 0), or the
  // wait for the next byte of a line typed at a prompt.
  const auto [numero, descrittore] = chiamataInCorso();
  return (numero == std::to_string(SYS_read) && descrittore != "0x0") ||
         numero == std::to_string(SYS_pselect6);
}

// The number of the system call the program sleeps in and its first
// argument; "running" when it runs, nothing when it cannot be seen.
std::pair<std::string, std::string> Sessione::chiamataInCorso() {
  std::ifstream chiamata("/proc/" + std::to_string(pidProgramma()) + "/syscall");
  std::string numero;
  std::string primo;
  chiamata >> numero >> primo;
  return {numero, primo};
}

void Sessione::attendiChiamata(long numero) {
  attendiChe([&] { return chiamataInCorso().first == std::to_string(numero); },
             "la chiamata di sistema " + std::to_string(numero));
}

void Sessione::attendiFermo() {
  attendiChe(
      [&] {
        std::ifstream stato("/proc/" + std::to_string(pidProgramma()) + "/stat");
        std::string pid;
        std::string nome;
        std::string lettera;
        stato >> pid >> nome >> lettera;
        return lettera == "T";
      },
      "l'arresto del programma");
}

void Sessione::imposta(const termios& impostazioni) const {
  tcsetattr(slave_, TCSANOW, &impostazioni);
}

std::size_t Sessione::memoriaVirtuale() {
  std::ifstream stato("/proc/" + std::to_string(pidProgramma()) + "/status");
  for (std::string voce; stato >> voce;) {
    if (voce == "VmSize:") {
      std::size_t kib = 0;
      stato >> kib;
      return kib * 1024;
    }
  }
  fallisci("VmSize non si legge");
}

// Only the soft limit, so that it can be raised again.
void Sessione::limitaMemoria(rlim_t byte) {
  rlimit limite{};
  if (prlimit(pidProgramma(), RLIMIT_AS, nullptr, &limite) != 0) {
    fallisci(std::string("prlimit: ") + std::strerror(errno));
  }
  limite.rlim_cur = std::min(byte, limite.rlim_max);
  if (prlimit(pidProgramma(), RLIMIT_AS, &limite, nullptr) != 0) {
    fallisci(std::string("prlimit: ") + std::strerror(errno));
  }
}

void Sessione::attendiTasto() {
  attendiChe([&] { return (impostazioni().c_lflag & ICANON) == 0 && inAttesaDiTasto(); },
             "l'attesa di un tasto");
}

void Sessione::attendiChe(const std::function<bool()>& vero, const std::string& cosa) {
  const auto limite = scadenza();
  while (std::chrono::steady_clock::now() < limite) {
    if (vero()) {
      return;
    }
    if (finita()) {
      fallisci("il programma è finito invece di arrivare a " + cosa);
    }
    leggiDisponibile(1);
  }
  fallisci("il programma non arriva a " + cosa);
}

// How many reads the program has made so far.
long Sessione::letture() {
  std::ifstream io("/proc/" + std::to_string(pidProgramma()) + "/io");
  for (std::string voce; io >> voce;) {
    long quante = 0;
    io >> quante;
    if (voce == "syscr:") {
      return quante;
    }
  }
  return -1;
}

void Sessione::premi(std::string_view tasto) {
  attendiTasto();
  const long prima = letture();
  digita(tasto);
  // The key is taken once the read that waited for it has returned and
  // the terminal's queue holds none of its bytes. Only then can the next
  // wait not be this one seen again. (The queue alone would not do: the
  // terminal moves typed bytes into it a moment after they are written.)
  // A program under a shell may end on the key before its reads are seen:
  // its counts are gone with it.
  const auto limite = scadenza();
  while (std::chrono::steady_clock::now() < limite) {
    int inCoda = 0;
    const long ora = letture();
    if (finita() || ora < 0 ||
        (ora > prima && ioctl(slave_, TIOCINQ, &inCoda) == 0 && inCoda == 0)) {
      return;
    }
    leggiDisponibile(1);
  }
  fallisci("il programma non ha letto il tasto");
}

void Sessione::attendiTesto(std::string_view testo) {
  const auto limite = scadenza();
  while (std::chrono::steady_clock::now() < limite) {
    const auto dove = terminale_.find(testo, visto_);
    if (dove != std::string::npos) {
      visto_ = dove + testo.size();
      return;
    }
    if (finita()) {
      leggiDisponibile(0);
      if (terminale_.find(testo, visto_) == std::string::npos) {
        fallisci("il programma è finito senza mostrare: " + std::string(testo));
      }
      continue;
    }
    leggiDisponibile(5);
  }
  fallisci("il terminale non mostra: " + std::string(testo));
}

// The terminal's input queue is small: a long text goes in as the program
// reads it, the program's output read meanwhile so that it never waits on
// us. Each piece taken gives the rest a new deadline.
void Sessione::digita(std::string_view testo) {
  auto limite = scadenza();
  while (!testo.empty()) {
    const ssize_t scritti = write(master_, testo.data(), testo.size());
    if (scritti > 0) {
      testo.remove_prefix(static_cast<std::size_t>(scritti));
      limite = scadenza();
      continue;
    }
    if (scritti < 0 && errno != EAGAIN && errno != EINTR) {
      throw std::runtime_error(std::string("write: ") + std::strerror(errno));
    }
    if (std::chrono::steady_clock::now() > limite) {
      fallisci("il programma non legge quel che si digita");
    }
    leggiDisponibile(1);
  }
}

void Sessione::ridimensiona(int colonne, int righe) const {
  winsize misure{};
  misure.ws_col = static_cast<unsigned short>(colonne);
  misure.ws_row = static_cast<unsigned short>(righe);
  ioctl(master_, TIOCSWINSZ, &misure);
}

std::string Sessione::terminale() {
  leggiDisponibile(0);
  return terminale_;
}

std::string Sessione::terminaleInAttesa() {
  attendiTasto();
  terminaleGrezzo();  // up to the program's last byte
  return terminale();
}

Schermo Sessione::schermoInAttesa(int colonne, int righe) {
  const std::string visto = terminaleInAttesa();
  const std::size_t pulizia = visto.rfind(testi::puliziaTerminale);
  return schermoDi(pulizia == std::string::npos ? visto : visto.substr(pulizia), colonne, righe);
}

std::string Schermo::testo() const {
  std::string testo;
  for (const auto& scritta : righe) {
    testo += scritta + "\n";
  }
  return testo;
}

std::string Sessione::terminaleGrezzo() {
  leggiFinoAlSegno(scadenza());
  return grezzo_;
}

std::string Sessione::errori() {
  leggiDisponibile(0);
  return errori_;
}

std::string Sessione::uscitaInPipe() {
  leggiDisponibile(0);
  return uscita_;
}

Fine Sessione::attendiFine() {
  const auto limite = scadenza();
  while (!finita()) {
    if (std::chrono::steady_clock::now() > limite) {
      fallisci("il programma non finisce");
    }
    leggiDisponibile(5);
  }
  leggiFinoAllaFine(limite);
  if (shell_ > 0) {
    // The small shell ends right after its last report.
    attendiFiglio(shell_);
    shell_ = -1;
  }
  return *fine_;
}

void Sessione::chiudiTerminale() {
  leggiDisponibile(0);
  close(master_);
  master_ = -1;
  close(slave_);
  slave_ = -1;
}

void Sessione::segnale(int numero) const { kill(pid_, numero); }

void Sessione::attendiSospensione() {
  const Rapporto r = ricevi(rapportoFd_, scadenza());
  if (r.tipo != 'S') {
    fallisci("il programma doveva fermarsi");
  }
}

void Sessione::riprendi() { scriviTutto(comandoFd_, "C"); }

void Sessione::segnaleAlLavoro(int numero) const { kill(-pid_, numero); }

}  // namespace pty
