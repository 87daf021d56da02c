// What the program has written on its terminal, followed through every
// stream that reaches it (standard output, standard error, and the echo of
// the lines typed at prompts), for three readers: the last line, where a
// prompt ends, which readline takes as its prompt (ultima_riga.h); the
// cursor's row since the screen began, which tells the drawing of the list
// how many rows it has (cursore.h); and the screen's bytes, to write it
// again (schermo_scritto.h).
#ifndef CONSOLE_TRACCIATO_POSIX_H
#define CONSOLE_TRACCIATO_POSIX_H

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>

#include "cursore.h"

namespace console::tracciato {

// A buffer of standard output or standard error when the stream reaches
// the terminal: it passes every byte on to the stream's own buffer,
// following it.
class Tracciato : public std::streambuf {
 public:
  explicit Tracciato(std::streambuf* destinazione) : destinazione_(destinazione) {}

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  std::streambuf* destinazione_;
};

// The echo of a line typed at a prompt, as it reached the terminal:
// readline's (its echo, its redrawing, the new line that ends it), or the
// terminal's own in its line mode; then the end of the line, after which
// the prompt's line is no longer the last.
void eco(std::string_view byte);
void rigaLetta();

// The last line, as the terminal shows it, tabs as blanks.
std::string ultimaRiga();

// The screen starts again: cleared, or a new one written below the last on
// a terminal that cannot clear; the terminal is colonne by righe.
void nuovaSchermata(int colonne, int righe);

// The bytes that write the screen again, as far as they are kept
// (schermo_scritto.h).
const std::string& schermataScritta();
const Cursore& cursore();

}  // namespace console::tracciato

#endif  // CONSOLE_TRACCIATO_POSIX_H
