// The console services the screens need, on every platform: the check,
// made once at start, that there is a console to talk to (and the lines of
// the prompts set up there); emptying the console; waiting for one key
// press, or for a key, a resize or a continue within a time; what standard
// output can show, and the rows left below its cursor; what it shows, kept
// while it is used for something else; and text in reverse video.
#ifndef CONSOLE_CONSOLE_H
#define CONSOLE_CONSOLE_H

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// leggiTasto's results besides the codes 0-255 of one-byte keys.
// A key of several bytes (an arrow, F1, 'è', a paste...), or a byte that
// starts a character that never came whole.
inline constexpr int tastoEsteso = 0x100;
inline constexpr int fineTasti = -1;  // the keyboard is gone: the terminal closed or failed

// attendiTasto's results besides leggiTasto's: four keys by name, and what
// else ends its wait.
inline constexpr int tastoDestra = 0x101;    // Right arrow
inline constexpr int tastoSinistra = 0x102;  // Left arrow
inline constexpr int tastoInizio = 0x103;    // Home
inline constexpr int tastoFine = 0x104;      // End
inline constexpr int nessunTasto = -2;       // none came in time
inline constexpr int ridisegna = -3;  // the console changed size, or the program was continued

// What apri writes, on every platform, when there is no console.
inline constexpr char testoSenzaConsole[] =
    "\n\tNessuna console disponibile !! avviare il programma da un terminale\n";

// Before anything is written: standard output and standard error made
// ready to carry the program's UTF-8 text, a Windows console's as its
// characters (nothing to do on POSIX, where the bytes pass as they are).
void preparaUscite();

// The command line's arguments after the program's name, in UTF-8: a
// Windows command line is read as UTF-16, so any character reaches the
// options and their errors.
std::vector<std::string> argomenti(int argc, char* argv[]);

// The cause of a write that failed, as POSIX names it: a pipe nobody reads
// is EPIPE on every platform.
int erroreDiScrittura(int codice);

// Opens the console the keys come from. When there is none, writes one line
// to standard error and returns false; nothing else may be done then. When
// standard input is the console, its lines are then typed with editing
// (arrows, Home/End, deletions, Up for earlier lines): GNU readline's on a
// POSIX terminal that can move its cursor, the console's own on Windows.
bool apri();

// Empties the console and puts the cursor at its top. Does nothing where
// standard output is not a console that can be cleared.
void pulisci();

// Writes out what std::cout holds, then waits for one key press, without
// echo and without Enter, and returns its code. Keys never come from, nor
// take, what is pending on standard input. Once the keyboard is gone,
// returns fineTasti at once, every time.
int leggiTasto();

// As leggiTasto, but waits at most attesaMs (forever when < 0), gives the
// four keys above by name, and also ends, with ridisegna, when the console
// changed size or the program was continued (fg) since the last wait, for
// whoever fills the console to draw it again.
int attendiTasto(int attesaMs);

// Holds what the console shows, so that it can be cleared and filled with
// something else for a while (step mode's frames): when the object ends,
// the console shows again what it showed, with the cursor where it was.
// Does nothing where the console cannot be cleared (aspetto().riscrive).
class SchermataTenuta {
 public:
  SchermataTenuta();
  ~SchermataTenuta();
  SchermataTenuta(const SchermataTenuta&) = delete;
  SchermataTenuta& operator=(const SchermataTenuta&) = delete;
  SchermataTenuta(SchermataTenuta&&) = delete;
  SchermataTenuta& operator=(SchermataTenuta&&) = delete;

 private:
  struct Contenuto;
  std::unique_ptr<Contenuto> contenuto_;
};

// What standard output can show, for what the program draws there: the
// console's size, and whether it shows text in reverse video. When standard
// output is not the console, or the console gives no size: 80 columns by 24
// rows, and no reverse video.
struct Aspetto {
  int colonne = 80;
  int righe = 24;
  bool inverso = false;
  bool riscrive = false;  // the console can be cleared and filled again (SchermataTenuta)
  bool console = false;   // standard output is the console, not a file or a pipe
};
Aspetto aspetto();

// The rows of the console below the one its cursor is on, for what the
// program draws after a screen's text without pushing any of it off the
// top: none where the console is full. Nothing when standard output is not
// the console, and so has no last row.
std::optional<int> righeSottoIlCursore();

// The program is about to end: where standard output is a terminal, the
// cursor goes to a line of its own, so that whatever comes next (the
// shell's prompt) does not start after the menu's. A redirected output gets
// no byte.
void congeda();

// Writes testo to std::cout in reverse video, where aspetto() says the
// console shows it; as it is elsewhere.
void scriviInverso(std::string_view testo);

}  // namespace console

#endif  // CONSOLE_CONSOLE_H
