// Shows the frames of an operation (fotogramma.h), as soon as it ends.
//
// Where the console can be cleared, they take the whole console, one at a
// time, with a line at the bottom that names the keys: Space, Enter or
// Right for the next frame (after the last, the screen goes on); Left or b
// for the one before; Home and End for the first and the last; q or Esc to
// go on at once; a to play them by themselves, one a second, until the
// next key. A key that does nothing says so on that line. A change of size,
// or a continue after Ctrl-Z, draws the frame again, whole, for the console
// as it is. Afterwards the console shows the screen again as it was.
//
// Elsewhere (standard output redirected, TERM=dumb) the frames are written
// one after another, where the screen is, with no wait.
#ifndef FRONT_SFOGLIA_H
#define FRONT_SFOGLIA_H

#include <vector>

#include "fotogramma.h"

void sfoglia(const std::vector<Fotogramma>& fotogrammi);

#endif  // FRONT_SFOGLIA_H
