// What the program has written on its terminal, followed through every
// stream that reaches it (standard output, standard error, and the echo of
// the lines typed at prompts): the last line, where a prompt ends, which
// readline takes as its prompt; and the cursor's row since the screen
// began, which tells the drawing of the list how many rows it has.
#ifndef CONSOLE_TRACCIATO_POSIX_H
#define CONSOLE_TRACCIATO_POSIX_H

#include <string>
#include <string_view>

#include "cursore.h"

namespace console::tracciato {

// Standard output, standard error: the stream reaches the terminal. For the
// rest of the run.
void tracciaUscita();
void tracciaErrori();
// Standard input is the terminal in its own line mode: each byte read was
// echoed there by the terminal.
void tracciaEco();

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
const Cursore& cursore();

}  // namespace console::tracciato

#endif  // CONSOLE_TRACCIATO_POSIX_H
