// The last line written on a terminal, from its start: what a prompt's
// line holds when a line is to be typed after it, which readline takes as
// its prompt so that it knows the column it starts at.
#ifndef CONSOLE_ULTIMA_RIGA_H
#define CONSOLE_ULTIMA_RIGA_H

#include <cstddef>
#include <string>
#include <string_view>

#include "sequenze.h"

namespace console {

class UltimaRiga {
 public:
  // Follows bytes written: a new line or a carriage return starts the line
  // again; escape sequences show nothing.
  void scritto(std::string_view byte);
  void svuota() { *this = UltimaRiga{}; }

  // The line as the terminal shows it, tabs as the blanks up to the next
  // multiple of 8 columns; empty when it grew too long to keep.
  std::string comeMostrata() const;

 private:
  static constexpr std::size_t massimo = 512;  // a prompt's line is far shorter

  void aggiungi(char byte);

  std::string testo_;
  bool troppoLunga_ = false;
  Sequenze sequenze_;
};

}  // namespace console

#endif  // CONSOLE_ULTIMA_RIGA_H
