// What the program has written on its terminal, followed through every
// stream that reaches it (standard output, standard error, and the echo of
// the lines typed at prompts): the last line, where a prompt ends, which
// readline takes as its prompt; and the cursor's row since the screen
// began, which tells the drawing of the list how many rows it has.
#ifndef CONSOLE_TRACCIATO_POSIX_H
#define CONSOLE_TRACCIATO_POSIX_H

#include <array>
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

// Standard input's buffer when it is the terminal in its own line mode: it
// reads the terminal a line at a time, and follows each line as the
// terminal echoed it when it was typed.
class Eco : public std::streambuf {
 protected:
  int_type underflow() override;

 private:
  std::array<char, 4096> blocco_{};
};

// Bytes readline wrote on the terminal as a line was typed: its echo, its
// redrawing, the new line that ends it.
void ecoDiReadline(std::string_view byte);
// A line typed at a prompt ended: the prompt's line is no longer the last.
void rigaLetta();

// The last line, as the terminal shows it, tabs as blanks.
std::string ultimaRiga();

// The screen starts again: cleared, or a new one written below the last on
// a terminal that cannot clear.
void nuovaSchermata(int colonne);

// Every byte that reached the terminal since the screen began, echo
// included, so that the screen can be written again once it was cleared
// for a while; nothing once they passed 4 MiB.
const std::string* schermataScritta();
const Cursore& cursore();

}  // namespace console::tracciato

#endif  // CONSOLE_TRACCIATO_POSIX_H
