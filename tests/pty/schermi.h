// The screens as a terminal that can clear receives them, byte for byte,
// made of the program's texts in tests/testi.h.
#ifndef TESTS_PTY_SCHERMI_H
#define TESTS_PTY_SCHERMI_H

#include <string>

#include "testi.h"

namespace schermi {

inline const std::string& pulisci = testi::puliziaTerminale;
inline const std::string titolo = testi::conTitolo(pulisci);
inline const std::string menu = testi::menu(pulisci);

// The new line the program leaves as it ends with its standard output on a
// terminal: the shell's prompt then starts on a line of its own.
inline const std::string congedo = "\n";

}  // namespace schermi

#endif  // TESTS_PTY_SCHERMI_H
