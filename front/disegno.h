// The drawing of the list that `lista --disegno` adds to the menu and to
// every screen, after the screen's own text and before its key wait:
//
//   lunghezza : 3
//           +[0]--+---+   +[1]--+---+   +[2]--+---+
//   testa ->| uno | o-+-->| due | o-+-->| tre | o-+--> null
//           +-----+---+   +-----+---+   +-----+---+
//
// The head pointer, one box per node (its position, its word, its link), an
// arrow from each link to the next node, and the null at the end. Rows of
// nodes wrap to the console's width; a long word is cut inside its box with
// "..."; a long list shows its first and last nodes (and the one the screen
// touched) with the number of nodes left out, so that the drawing takes
// about a third of the console's height at most. The node the screen touched
// is in reverse video, or between '*' where the console cannot show it; a
// removed node's word is shown under the drawing as gone. The drawing reads
// the list only with length and elementAt, and never at a position it does
// not hold, so it changes nothing and writes none of the list's messages.
#ifndef FRONT_DISEGNO_H
#define FRONT_DISEGNO_H

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console.h"
#include "lista.h"

// What a screen did to the list, for the drawing to mark.
struct Tocco {
  std::optional<std::int32_t> posizione;  // the node inserted, looked up or replaced
  std::optional<std::string> tolto;       // the word of the node removed
};

// A run of the drawing's text, in reverse video or not.
struct Pezzo {
  std::string testo;
  bool inverso = false;
};
using RigaDelDisegno = std::vector<Pezzo>;

// The drawing of a list of lunghezza words, each read with parolaAlla, on a
// console of the given aspect: its rows, without their new lines.
std::vector<RigaDelDisegno> disegno(std::int32_t lunghezza,
                                    const std::function<std::string(std::int32_t)>& parolaAlla,
                                    const Tocco& tocco, const console::Aspetto& aspetto);

// Turns the drawing on for the rest of the run (the option --disegno).
void attivaDisegno();
bool disegnoAttivo();

// When the drawing is on, writes the list's drawing to std::cout, after an
// empty line.
void disegna(Lista<std::string>& lista, const Tocco& tocco = {});

#endif  // FRONT_DISEGNO_H
