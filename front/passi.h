// Step by step (`lista --passo`): each operation a screen performs on the
// list is shown as a sequence of frames, one per step of the list's own
// algorithm, as the list reports them (lista.h, "Steps"). A frame is the
// drawing of the list at that step, with the pointers the algorithm holds
// named under the nodes they point to, a node outside the chain drawn
// apart, and one line above saying what the step does:
//
//   push_Coda, passo 3 di 6 : corrente = testa  (il cammino parte dal primo nodo)
//
// A long walk shows its first two moves and its last, and sums up the
// moves between them in one frame ("... avanza di 9.995 nodi ..."). The
// frames go below the screen's text, in the rows the drawing has, each in
// place of the one before where the console can write rows again; there,
// between frames, the program waits for one key: Space or Enter show the
// next frame, q or Esc the end at once. Elsewhere (standard output
// redirected, TERM=dumb) the frames are written one after another. The
// drawing of the list as the screen leaves it comes last, as without step
// mode.
#ifndef FRONT_PASSI_H
#define FRONT_PASSI_H

#include <optional>

#include "console.h"
#include "disegno.h"

// Turns step mode on for the rest of the run (the option --passo), and the
// drawing with it.
void attivaPassi();
bool passiAttivi();

// Shows the frames of the operations done since the last call, then
// forgets them.
void mostraPassi(Blocchi& blocchi, const console::Aspetto& aspetto, std::optional<int> righe);

#endif  // FRONT_PASSI_H
