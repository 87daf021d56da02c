// The prompts on a POSIX terminal: the lines typed at them are read with GNU
// readline (prompt_posix.cpp tells how).
#ifndef CONSOLE_PROMPT_POSIX_H
#define CONSOLE_PROMPT_POSIX_H

#include <streambuf>
#include <string>

namespace console::prompt {

// Sets readline up to read the lines of standard input from the terminal;
// false when it cannot be (no descriptor left). erroriAlTerminale: standard
// error is the terminal, where readline's bell may ring.
bool preparaReadline(bool erroriAlTerminale);

// Standard input's buffer when its lines come from readline: each line
// typed, with its new line; the stream's own reads take it from here.
class RigheDaReadline : public std::streambuf {
 protected:
  int_type underflow() override;

 private:
  std::string riga_;
};

}  // namespace console::prompt

#endif  // CONSOLE_PROMPT_POSIX_H
