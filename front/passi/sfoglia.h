// Shows the frames of an operation, made from its record (montaggio.h) as
// soon as it ends, each laid out as impaginazione.h says; and the frame of
// a position a screen refused (rifiuto.h).
//
// Where the console can be cleared, they take the whole console, one at a
// time, with a row at the bottom that names the keys (scorrimento.h tells
// what each does), and says so where a key does nothing. A change of size,
// or a continue after Ctrl-Z, draws the frame again, whole, for the console
// as it is. Afterwards the console shows the screen again as it was.
//
// Elsewhere the frames are written one after another, where the screen is,
// with no wait: on a terminal that cannot be cleared (TERM=dumb), each in
// the terminal's size; into a file or a pipe, as a handout, each with its
// function whole and every node at once, in 80 columns (or COLUMNS), a
// line of dashes between them.
//
// What the frames are made and laid out in is memory the viewer keeps from
// one operation to the next (riserva.h), apart from the list's nodes.
#ifndef FRONT_PASSI_SFOGLIA_H
#define FRONT_PASSI_SFOGLIA_H

#include <cstddef>

#include "fotogramma.h"
#include "registrazione.h"
#include "rifiuto.h"
#include "riserva.h"

class Visore {
 public:
  void mostra(const Registrazione& registrazione);
  void mostraRifiuto(const PosizioneRifiutata& rifiuto);

 private:
  void mostraFotogrammi(const Fotogrammi& operazione);
  void scriviSulFoglio(const Fotogrammi& operazione);
  void sfogliaSullaConsole(const Fotogrammi& operazione);

  // The memory of an operation's frames and their layout, and of the frame
  // being drawn (riserva.h).
  Riserva perLOperazione_{std::size_t{256} * 1024};
  Riserva perIlFotogramma_{std::size_t{64} * 1024};
};

#endif  // FRONT_PASSI_SFOGLIA_H
