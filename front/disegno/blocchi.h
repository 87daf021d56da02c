// Writing the drawing's rows to std::cout.
#ifndef FRONT_BLOCCHI_H
#define FRONT_BLOCCHI_H

#include <vector>

#include "righe.h"

// Writes the rows, one below the other, each on a line of its own but the
// last ended by no new line. Runs in reverse video go through the console.
void scriviRighe(const std::vector<RigaDelDisegno>& righe);

// Writes a block of rows (a drawing, a frame of step mode written where a
// screen is) below what was written before it: a new line, then the rows.
void scriviBlocco(const std::vector<RigaDelDisegno>& righe);

#endif  // FRONT_BLOCCHI_H
