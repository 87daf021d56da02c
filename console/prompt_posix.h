// The prompts on a POSIX terminal: the lines typed at them are read with GNU
// readline (prompt_posix.cpp tells how).
#ifndef CONSOLE_PROMPT_POSIX_H
#define CONSOLE_PROMPT_POSIX_H

namespace console::prompt {

// From now on standard input's lines come from readline; false when it
// cannot be set up (no descriptor left), and standard input stays as it
// was. erroriAlTerminale: standard error is the terminal, where readline's
// bell may ring.
bool leggiConReadline(bool erroriAlTerminale);

}  // namespace console::prompt

#endif  // CONSOLE_PROMPT_POSIX_H
