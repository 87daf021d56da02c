// The screen on a POSIX terminal, written again: for the prompts, which
// show it again after fg (console_posix.cpp, which owns standard output,
// does it).
#ifndef CONSOLE_RISCRITTURA_POSIX_H
#define CONSOLE_RISCRITTURA_POSIX_H

#include <cstddef>
#include <string>

namespace console {

// Clears the terminal and writes the screen again, as far as it is kept
// (tracciato_posix.h), up to its first fino bytes. Nothing where standard
// output is not the program's terminal able to clear.
void riscriviSchermata(std::size_t fino = std::string::npos);

}  // namespace console

#endif  // CONSOLE_RISCRITTURA_POSIX_H
