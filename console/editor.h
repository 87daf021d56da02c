// The line editor of the prompts on a terminal, with no input or output of
// its own: it takes keys (the bytes of one key each) and gives back the bytes
// that show the line on the terminal. The terminal layer reads the keys and
// writes the bytes.
//
//   printable keys      insert at the cursor; a UTF-8 character is one character
//   Left, Right         Ctrl-B, Ctrl-F too; with Ctrl or Alt, a word at a time
//   Home, End           Ctrl-A, Ctrl-E; ESC [ H, ESC O H, ESC [ 1 ~, ESC [ 7 ~ and
//                       ESC [ F, ESC O F, ESC [ 4 ~, ESC [ 8 ~
//   Backspace, Delete   DEL or Ctrl-H, and ESC [ 3 ~; Ctrl-D deletes too, on a
//                       line that is not empty
//   Ctrl-U, Ctrl-K      delete up to the start, from the cursor to the end
//   Ctrl-W              delete the word before the cursor
//   Up, Down            Ctrl-P, Ctrl-N: the lines entered earlier in the run
//   Enter               CR or LF: the line is done
//   Ctrl-D              on an empty line: the end of input
// Other keys do nothing.
//
// A line wider than the terminal wraps; the editor keeps track of where the
// terminal's cursor is, from the column the line starts at. Escape
// sequences written:
//   ESC [ n A   cursor up n rows
//   ESC [ n C   cursor right n columns
//   ESC [ J     erase from the cursor to the end of the screen
#ifndef CONSOLE_EDITOR_H
#define CONSOLE_EDITOR_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// The line the program has written last on the terminal, from its start:
// what a prompt's line holds, so that the editor knows its column and can
// write it again. Fed with every byte that reaches the terminal.
class RigaSulTerminale {
 public:
  void scritto(std::string_view byte);
  // Columns taken so far, tabs to the next multiple of 8.
  std::size_t colonne() const { return colonne_; }
  // The line's text; empty when it grew too long to keep.
  const std::string& testo() const { return testo_; }

 private:
  void aggiungi(unsigned char byte);

  std::size_t colonne_ = 0;
  std::string testo_;
  bool troppoLunga_ = false;
  char32_t codice_ = 0;  // a UTF-8 character being read, and the bytes it lacks
  int mancanti_ = 0;
  bool inSequenza_ = false;  // within ESC [ ... final
};

class Editor {
 public:
  enum class Esito { continua, riga, fineIngresso };
  // What a key does; the keys are listed at the top of this file.
  enum class Comando : unsigned char;

  // storia: the lines entered earlier, oldest first; an entered line is
  // added to it. colonna: where the terminal's cursor is, in columns from the
  // start of its line (a prompt can take more than one row). What must be
  // written before the first key goes to uscita.
  Editor(std::vector<std::string>& storia, std::size_t colonna, int larghezza, std::string& uscita);

  // Applies one key; the bytes to write to the terminal go to uscita.
  Esito applica(std::string_view tasto, int larghezza, std::string& uscita);

  // Shows the line again on a new row, after prompt, as after a stop and
  // fg, when the terminal may show anything.
  void ridisegnaDaCapo(std::string_view prompt, int larghezza, std::string& uscita);

  const std::string& testo() const { return testo_; }

 private:
  struct Punto {
    int riga = 0;
    int colonna = 0;
  };

  void entra(std::size_t colonna, int larghezza, std::string& uscita);
  void modifica(Comando comando, std::string_view tasto);
  void inserisci(std::string_view carattere);
  void cancella(std::size_t da, std::size_t a);
  void richiama(std::size_t indice);
  std::size_t indietro(std::size_t da) const;
  std::size_t avanti(std::size_t da) const;
  std::size_t parolaIndietro(std::size_t da) const;
  std::size_t parolaAvanti(std::size_t da) const;
  Punto puntoDi(std::size_t fino, int larghezza) const;
  void vaiA(Punto dove, std::string& uscita);
  void ridisegna(int larghezza, std::string& uscita);

  std::vector<std::string>& storia_;
  std::size_t inStoria_;  // the history line shown; storia_.size(): the new one
  std::string nuova_;     // the new line, kept while browsing the history
  std::string testo_;
  std::size_t cursore_ = 0;  // a byte offset, always at a character's start
  int colonnaIniziale_ = 0;  // the column the line starts at, on its first row
  int rigaCursore_ = 0;      // the terminal's cursor, in rows below the first
};

}  // namespace console

#endif  // CONSOLE_EDITOR_H
