// Writing the drawing's rows to std::cout.
#ifndef FRONT_DISEGNO_BLOCCHI_H
#define FRONT_DISEGNO_BLOCCHI_H

#include "righe.h"

// Writes the rows, one below the other, each on a line of its own but the
// last ended by no new line. Runs in reverse video go through the console.
void scriviRighe(const Righe& righe);

// Writes a block of rows (a drawing, a frame of step mode written where a
// screen is) below what was written before it: a new line, then the rows.
void scriviBlocco(const Righe& righe);

#endif  // FRONT_DISEGNO_BLOCCHI_H
