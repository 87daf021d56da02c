// What reached a terminal since its screen began, kept so that the screen
// can be written again once it was cleared for a while (step mode's
// frames) or covered by someone else's text (the shell's, after a stop).
// A screen is a few lines, but a word typed, pasted or shown on it may be
// megabytes long: what comes back must still start with the screen's top,
// its title, heading and prompt. So each line (up to a new line) is kept to
// a quarter of the terminal's rows, and the echo of a line being typed to
// the same as a whole, whatever it holds (readline moves its cursor about
// in it); what is cut ends in "...", between whole characters, keeping the
// colour changes (SGR) that come after it. And the whole stops at 4 MiB.
#ifndef CONSOLE_SCHERMO_SCRITTO_H
#define CONSOLE_SCHERMO_SCRITTO_H

#include <cstddef>
#include <string>
#include <string_view>

#include "sequenze.h"

namespace console {

class SchermoScritto {
 public:
  // A new screen on a terminal of colonne by righe.
  void nuovo(int colonne, int righe);
  // Bytes the program wrote: its text, standard error, escape sequences.
  void scritto(std::string_view byte);
  // The echo of a line being typed, up to fineEco, when the line ends.
  void eco(std::string_view byte);
  void fineEco();

  // The bytes that write the screen again on the same terminal.
  const std::string& testo() const { return testo_; }

  static constexpr std::size_t massimo = std::size_t{4} << 20U;

 private:
  void aggiungi(char c);
  void tieni(std::string_view byte);

  std::string testo_;
  std::size_t perRiga_ = std::size_t{80} * 6;  // the characters a line, or an echo, keeps
  std::size_t caratteri_ = 0;                  // in the line or the echo so far
  bool tagliata_ = false;                      // the rest of the line or of the echo is left out
  bool inEco_ = false;
  Sequenze sequenze_;
  std::string sequenza_;  // a sequence being read while the line is cut
};

}  // namespace console

#endif  // CONSOLE_SCHERMO_SCRITTO_H
