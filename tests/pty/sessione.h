// Runs the real program on a pseudo-terminal, as a person at a terminal
// would: keys and lines are typed into the terminal, and everything the
// terminal shows is read back byte for byte. Standard error goes to a pipe of
// its own unless asked otherwise, so that its bytes can be read apart.
//
// The waits rest on facts, not on fixed sleeps: the program waits for a key when
// the terminal is out of canonical mode and the program sleeps in a read
// from its terminal descriptor, or in the pselect that waits for each byte of
// a line typed at a prompt (seen in /proc). Each wait gives up after a
// generous deadline, and then throws with the transcript, so a broken
// program fails a test instead of hanging it.
#ifndef TESTS_PTY_SESSIONE_H
#define TESTS_PTY_SESSIONE_H

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pty {

struct Opzioni {
  // Standard input from this file instead of the terminal.
  std::optional<std::string> ingressoDaFile;
  // Standard error to the terminal, like standard output, instead of a pipe.
  bool erroriSulTerminale = false;
  // Standard output to a pipe instead of the terminal.
  bool uscitaInPipe = false;
  // Signals ignored by the program from its start.
  std::vector<int> segnaliIgnorati;
  // Variables to set (a value) or remove (no value) in the environment.
  std::vector<std::pair<std::string, std::optional<std::string>>> ambiente;
  // Run the program as a job of a small shell of ours: in a process group of
  // its own, in the foreground, as an interactive shell starts it. Needed
  // for job control: the kernel does not stop a process group with no
  // parent in its session, such as a session leader's own.
  bool comeLavoroDiShell = false;
  // Start the program with no controlling terminal at all.
  bool senzaTerminale = false;
  // Run the program under strace, writing its write calls to this file.
  std::optional<std::string> tracciaScritture;
  // Another build of the program to run instead.
  std::optional<std::string> eseguibile;
  // The program's arguments.
  std::vector<std::string> argomenti;
  // The terminal's size, in columns and rows; none: a terminal that reports
  // no size.
  std::optional<std::pair<int, int>> dimensioni;
  // Run this command line with /bin/sh -c instead of the program, with the
  // program's path in the variable LISTA. The shell's first child is taken
  // for the program, for the waits on its state.
  std::optional<std::string> comandoShell;
};

// What a program's end looked like.
struct Fine {
  int stato = 0;  // as from waitpid
  rusage risorse{};
};

struct Schermo;

class Sessione {
 public:
  explicit Sessione(const Opzioni& opzioni = {});
  ~Sessione();
  Sessione(const Sessione&) = delete;
  Sessione& operator=(const Sessione&) = delete;
  Sessione(Sessione&&) = delete;
  Sessione& operator=(Sessione&&) = delete;

  // The terminal's settings right now, and as the session started.
  termios impostazioni() const;
  const termios& impostazioniIniziali() const { return iniziali_; }

  // Waits until the program waits for a key.
  void attendiTasto();
  // Presses a key (its bytes, in one write) once the program waits for one,
  // then waits until the program has read it or has ended.
  void premi(std::string_view tasto);
  // Waits until the terminal shows testo after everything already awaited.
  void attendiTesto(std::string_view testo);
  // Types bytes into the terminal now: in one write, or in as many as the
  // terminal takes while the program reads them, for a long paste.
  void digita(std::string_view testo);

  // Everything the terminal has shown, and everything on standard error (or
  // on standard output, when it goes to a pipe). The terminal's text leaves
  // out the switches of bracketed paste (ESC [ ? 2004 h and l), which a
  // prompt writes around each line typed; terminaleGrezzo has every byte
  // that the program has written so far.
  std::string terminale();
  std::string terminaleGrezzo();
  // Waits until the program waits for a key, then gives the terminal's text
  // to the program's last byte; and what a terminal of colonne by righe
  // shows of it from its last clear.
  std::string terminaleInAttesa();
  Schermo schermoInAttesa(int colonne, int righe);
  std::string errori();
  std::string uscitaInPipe();

  // Waits until the program ends; reads all it wrote on the way, to the last
  // byte (the pipes to their end, the terminal up to a mark written after
  // the program's last byte).
  Fine attendiFine();
  // True once the program has ended.
  bool finita();

  // Resizes the terminal, as a user resizing its window does: the program
  // gets SIGWINCH.
  void ridimensiona(int colonne, int righe) const;

  // Closes our side of the terminal, as a closed terminal window does.
  void chiudiTerminale();
  // Sends a signal to the program.
  void segnale(int numero) const;
  // With comeLavoroDiShell: waits until the job stops (the small shell then
  // takes the terminal's foreground back), then resumes it in the
  // foreground, as the shell's fg does.
  void attendiSospensione();
  void riprendi();
  // With comeLavoroDiShell: sends a signal to the job's whole process group,
  // as the shell's kill %1 does.
  void segnaleAlLavoro(int numero) const;

  // Waits until the program is stopped (as by SIGSTOP).
  void attendiFermo();
  // Waits until the program sleeps in the system call of this number.
  void attendiChiamata(long numero);
  // Sets the terminal's settings, as a shell does when its job stops.
  void imposta(const termios& impostazioni) const;
  // The program's virtual memory, and a limit on it (RLIMIT_AS, as set
  // from outside with prlimit).
  std::size_t memoriaVirtuale();
  void limitaMemoria(rlim_t byte);

  pid_t pid() const { return pid_; }

 private:
  void leggiDisponibile(int attesaMs);
  void aggiungiAlTerminale(std::string_view byte);
  // Waits until vero() holds, reading the program's output meanwhile; fails
  // when the program ends first or the deadline passes, naming cosa.
  void attendiChe(const std::function<bool()>& vero, const std::string& cosa);
  void leggiFinoAlSegno(std::chrono::steady_clock::time_point limite);
  void leggiFinoAllaFine(std::chrono::steady_clock::time_point limite);
  pid_t pidProgramma();
  bool inAttesaDiTasto();
  std::pair<std::string, std::string> chiamataInCorso();
  long letture();
  [[noreturn]] void fallisci(std::string_view perche);
  std::chrono::steady_clock::time_point scadenza() const;

  int master_ = -1;
  int slave_ = -1;
  int erroriFd_ = -1;
  int uscitaFd_ = -1;
  int rapportoFd_ = -1;  // the small shell's reports
  int comandoFd_ = -1;   // and our orders to it
  pid_t pid_ = -1;
  bool programmaFiglio_ = false;  // pid_ is strace or a shell, and the program its child
  pid_t programma_ = -1;
  pid_t shell_ = -1;  // the small shell, with comeLavoroDiShell
  std::optional<Fine> fine_;
  termios iniziali_{};
  std::string terminale_;
  std::string grezzo_;
  std::string sospeso_;
  std::string errori_;
  std::string uscita_;
  std::size_t visto_ = 0;  // how much of the terminal's text has been awaited
};

// A file for one test, with the given text; removed with the object.
class FileTemporaneo {
 public:
  explicit FileTemporaneo(std::string_view contenuto = {});
  ~FileTemporaneo();
  FileTemporaneo(const FileTemporaneo&) = delete;
  FileTemporaneo& operator=(const FileTemporaneo&) = delete;
  FileTemporaneo(FileTemporaneo&&) = delete;
  FileTemporaneo& operator=(FileTemporaneo&&) = delete;

  const std::string& nome() const { return nome_; }

 private:
  std::string nome_;
};

// What a terminal of colonne by righe shows after these bytes, as the
// terminal emulator pyte has it (tests/pty/schermo.py): each row without
// its trailing blanks, and the cursor, from 0. Each Ridimensionamento
// resizes the screen once its first dove bytes have been shown.
struct Ridimensionamento {
  std::size_t dove;
  int colonne;
  int righe;
};
struct Schermo {
  std::vector<std::string> righe;
  std::vector<bool> ultimaColonna;      // for each row: something in its last cell
  std::vector<std::vector<int>> bordi;  // for each row: the cells holding '+' or '|'

  int colonna = 0;
  int riga = 0;

  // The rows, each ending in a new line.
  std::string testo() const;
};
Schermo schermoDi(std::string_view byte, int colonne, int righe,
                  const std::vector<Ridimensionamento>& ridimensionamenti = {});
// Each screen that starts with a clear, shown apart from the others.
std::vector<Schermo> schermateDi(std::string_view byte, int colonne, int righe);

// Why strace cannot trace a program on this machine (not installed, or
// ptrace not permitted), or nothing when it can.
std::optional<std::string> motivoSenzaTraccia();

// True when two terminal settings agree in every flag and control character.
bool stesseImpostazioni(const termios& a, const termios& b);

// The program's bytes as a terminal with default settings shows them: each
// new line becomes a carriage return and a new line.
std::string comeSulTerminale(std::string_view scritto);

// Text as a terminal with bracketed paste on sends it when it is pasted.
std::string incollato(std::string_view testo);

// True when the last switch of bracketed paste in these bytes turned it on.
bool incollaAcceso(std::string_view grezzo);

}  // namespace pty

#endif  // TESTS_PTY_SESSIONE_H
