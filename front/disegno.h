// The drawing of the list that `lista --disegno` adds to the menu and to
// every screen, below the screen's own text and before its key wait:
//
//   lunghezza : 3
//           +[0]--+---+   +[1]--+---+   +[2]--+---+
//   testa ->| uno | o-+-->| due | o-+-->| tre | o-+--> null
//           +-----+---+   +-----+---+   +-----+---+
//
// The head pointer, one box per node (its position, its word, its link), an
// arrow from each link to the next node, and the null at the end. It takes
// only the rows the screen's text leaves free on the console, so nothing of
// the screen scrolls away, and no line of it reaches the console's last
// column. To fit, it shrinks: a long list shows its first and last nodes
// (and the one the screen touched) with the count of those left out, fewer
// of them as the rows run short; then a single line,
//
//   lunghezza 3 : testa -> uno -> due -> tre -> null
//
// cut with "..." where the console is too narrow; then nothing. The node the
// screen touched is in reverse video, or, where the console cannot show it,
// underlined by a row of '^' (so that no word can pass for a mark); a
// removed node's word is shown under the drawing. Words show their control
// characters and stray bytes in visible form, and a long one is cut between
// whole characters with "...". The drawing reads the list in one pass from
// its head, and only as far as it shows: it changes nothing and writes
// none of the list's messages.
#ifndef FRONT_DISEGNO_H
#define FRONT_DISEGNO_H

#include <cstdint>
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

// The drawing of a list of lunghezza nodes on a console of the given
// aspect, in at most righe rows; with no such limit (an output with no last
// row), in about a third of the aspect's height. Its rows, each to be
// written on a line of its own below the screen's text: the first is empty
// where there is room to leave one.
std::vector<RigaDelDisegno> disegno(const Lista<std::string>& lista, std::int32_t lunghezza,
                                    const Tocco& tocco, const console::Aspetto& aspetto,
                                    std::optional<int> righe);

// Turns the drawing on for the rest of the run (the option --disegno).
void attivaDisegno();
bool disegnoAttivo();

// When the drawing is on, writes the list's drawing to std::cout, below
// what the screen wrote, in the rows the console has left.
void disegna(Lista<std::string>& lista, const Tocco& tocco = {});

#endif  // FRONT_DISEGNO_H
