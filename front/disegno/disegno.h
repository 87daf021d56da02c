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
// only the rows it is given, and no line of it reaches the console's last
// column. To fit, it shrinks: a long list shows its first and last nodes
// (and the one marked) with the count of those left out, fewer of
// them as the rows run short; then a single line,
//
//   lunghezza 3 : testa -> uno -> due -> tre -> null
//
// cut with "..." where the console is too narrow; then nothing. The node the
// screen touched is in reverse video, or, where the console cannot show it,
// marked by '^' in its box's bottom edge (where no word can pass for a
// mark); a removed node's word is shown under the drawing. Words show their control
// characters and stray bytes in visible form, and a long one is cut between
// whole characters with "...".
//
// This is the choice of what to show, and where: the nodes read
// (nodi_mostrati.h) and the marks in, rows of text out, drawn as
// catena_disegnata.h draws a chain; nothing is written (blocchi.h writes
// them).
#ifndef FRONT_DISEGNO_DISEGNO_H
#define FRONT_DISEGNO_DISEGNO_H

#include <cstdint>
#include <optional>
#include <vector>

#include "console.h"
#include "nodi_mostrati.h"
#include "righe.h"
#include "segni.h"

// The rows a drawing may take below a screen's text: those the console has
// left free there (console.h, righeSottoIlCursore), or, on an output with
// no last row, about a third of the console's height.
int righePerIlDisegno(const console::Aspetto& aspetto, std::optional<int> libere);

// The drawing of a chain of nodi nodes, of which letti are read, with the
// list's count lunghezza (the two differ only in the middle of an
// operation), on a console of the given aspect, in at most righe rows. Its
// rows, each to be written on a line of its own below the screen's text:
// the first is empty where there is room to leave one.
Righe disegnoDi(const Letti& letti, std::int32_t nodi, std::int32_t lunghezza, const Segni& segni,
                const console::Aspetto& aspetto, int righe);

// The drawing of a whole list of lunghezza nodes, read in one pass from its
// head; it changes nothing and writes none of the list's messages.
template <typename L>
Righe disegno(const L& lista, std::int32_t lunghezza, const Segni& segni,
              const console::Aspetto& aspetto, int righe) {
  return disegnoDi(leggiNodi(lista.begin(), lista.end(), lunghezza, segni), lunghezza, lunghezza,
                   segni, aspetto, righe);
}

#endif  // FRONT_DISEGNO_DISEGNO_H
