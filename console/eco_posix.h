// Standard input when it is the program's terminal in the terminal's own
// line mode (a terminal without escape sequences, or readline unable to
// start): the lines come as the terminal echoed them.
#ifndef CONSOLE_ECO_POSIX_H
#define CONSOLE_ECO_POSIX_H

#include <array>
#include <streambuf>

namespace console {

// Standard input's buffer: it reads the terminal a line at a time, and
// tells the terminal's followers (tracciato_posix.h) of each line as the
// terminal echoed it when it was typed.
class Eco : public std::streambuf {
 protected:
  int_type underflow() override;

 private:
  std::array<char, 4096> blocco_{};
};

}  // namespace console

#endif  // CONSOLE_ECO_POSIX_H
