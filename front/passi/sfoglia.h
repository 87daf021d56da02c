// Shows the frames of an operation, made from its record (montaggio.h) as
// soon as it ends, each laid out as impaginazione.h says.
//
// Where the console can be cleared, they take the whole console, one at a
// time, with a row at the bottom that names the keys (scorrimento.h tells
// what each does), and says so where a key does nothing. A change of size,
// or a continue after Ctrl-Z, draws the frame again, whole, for the console
// as it is. Afterwards the console shows the screen again as it was.
//
// Elsewhere (standard output redirected, TERM=dumb) the frames are written
// one after another, where the screen is, with no wait.
#ifndef FRONT_PASSI_SFOGLIA_H
#define FRONT_PASSI_SFOGLIA_H

#include "registrazione.h"

void sfoglia(const Registrazione& registrazione);

#endif  // FRONT_PASSI_SFOGLIA_H
