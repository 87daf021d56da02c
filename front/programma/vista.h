// What the program shows besides its screens, as the command line asks:
// the list's drawing (--disegno), and each operation step by step
// (--passo, with the drawing). Built once, in main, and handed down from
// the menu loop to whatever shows something.
#ifndef FRONT_VISTA_H
#define FRONT_VISTA_H

#include <functional>

struct PosizioneRifiutata;

struct Vista {
  bool disegno = false;
  bool passoPasso = false;
  // In step mode, what shows the frame of a position a screen refused.
  std::function<void(const PosizioneRifiutata&)> rifiuto;
  // In step mode into a file or a pipe (a handout): each line read is
  // written there too, after its prompt, as a terminal shows it.
  bool ricopia = false;
};

#endif  // FRONT_VISTA_H
