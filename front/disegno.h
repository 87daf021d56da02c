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

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console.h"
#include "lista_di_parole.h"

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

// A node held outside the chain (made and not yet linked, or unlinked and
// not yet released): its word, the pointer that holds it, and the position
// in the chain its next points to (-1: null).
struct NodoAParte {
  std::string parola;
  std::string nome;
  std::int32_t seguito = -1;
};

// What the drawing shows besides the chain: the node a screen touched, the
// word it removed, and, for the steps of an operation, the pointers under
// the nodes they point to and a node outside the chain.
struct Segni {
  std::optional<std::int32_t> toccato;
  std::optional<std::string> tolto;
  std::vector<std::pair<std::int32_t, std::string>> nomi;
  std::optional<NodoAParte> aParte;
};

// A node the drawing reads: its position and its word.
struct Letto {
  std::int32_t posizione;
  std::string_view parola;
};

// At most this many nodes are drawn from each end of a long chain.
inline constexpr std::int32_t nodiPerLato = 32;

// The positions the drawing must show of a chain, whatever it leaves out:
// those it marks or names, with their neighbours; in order.
std::vector<std::int32_t> posizioniSegnate(const Segni& segni);

// The nodes the drawing may show, read in one pass from the head of a chain
// of nodi nodes: the first and last nodiPerLato, and the marked ones.
// Nothing is copied on the way, and a node in the middle costs a compare.
template <typename Iteratore>
std::vector<Letto> leggiNodi(Iteratore nodo, Iteratore fine, std::int32_t nodi,
                             const Segni& segni) {
  const std::vector<std::int32_t> segnate = posizioniSegnate(segni);
  const std::int32_t ultimi = std::max(nodi - nodiPerLato, nodiPerLato);
  std::vector<Letto> letti;
  letti.reserve(static_cast<std::size_t>(std::min(nodi, 2 * nodiPerLato)) + segnate.size());
  std::int32_t i = 0;
  for (; nodo != fine && i < std::min(nodi, nodiPerLato); ++nodo, ++i) {
    letti.push_back({i, *nodo});
  }
  // The middle: straight to each marked node, in a walk that does no more
  // than count; then to the last ones.
  for (const std::int32_t segnata : segnate) {
    if (segnata < i) {
      continue;  // among the first, or already read
    }
    if (segnata >= ultimi) {
      break;  // among the last
    }
    for (; nodo != fine && i < segnata; ++nodo, ++i) {
    }
    if (nodo == fine) {
      return letti;
    }
    letti.push_back({i, *nodo});
    ++nodo;
    ++i;
  }
  for (; nodo != fine && i < ultimi; ++nodo, ++i) {
  }
  for (; nodo != fine && i < nodi; ++nodo, ++i) {
    letti.push_back({i, *nodo});
  }
  return letti;
}

// The drawing of a chain of nodi nodes, of which letti are read, with the
// list's count lunghezza (the two differ only in the middle of an
// operation), on a console of the given aspect, in at most righe rows; with
// no such limit (an output with no last row), in about a third of the
// aspect's height. Its rows, each to be written on a line of its own below
// the screen's text: the first is empty where there is room to leave one.
std::vector<RigaDelDisegno> disegnoDi(const std::vector<Letto>& letti, std::int32_t nodi,
                                      std::int32_t lunghezza, const Segni& segni,
                                      const console::Aspetto& aspetto, std::optional<int> righe);

// A line of text cut, with "...", to the columns a drawn line may take.
std::string rigaEntro(std::string testo, const console::Aspetto& aspetto);

// The drawing of a list of lunghezza nodes after a screen touched it.
template <typename L>
std::vector<RigaDelDisegno> disegno(const L& lista, std::int32_t lunghezza, const Tocco& tocco,
                                    const console::Aspetto& aspetto, std::optional<int> righe) {
  Segni segni;
  segni.toccato = tocco.posizione;
  segni.tolto = tocco.tolto;
  return disegnoDi(leggiNodi(lista.begin(), lista.end(), lunghezza, segni), lunghezza, lunghezza,
                   segni, aspetto, righe);
}

// Writes blocks of the drawing's rows below the screen's text, each where
// the one before it was where the console can write rows again, and after
// it elsewhere.
class Blocchi {
 public:
  explicit Blocchi(bool riscrive) : riscrive_(riscrive) {}
  void scrivi(const std::vector<RigaDelDisegno>& righe);

 private:
  bool riscrive_;
  std::size_t precedenti_ = 0;  // the rows of the block on the console
};

// Turns the drawing on for the rest of the run (the option --disegno).
void attivaDisegno();
bool disegnoAttivo();

// When the drawing is on, writes the list's drawing to std::cout, below
// what the screen wrote, in the rows the console has left; in step mode,
// after the steps of what the screen did.
void disegna(ListaDiParole& lista, const Tocco& tocco = {});

#endif  // FRONT_DISEGNO_H
