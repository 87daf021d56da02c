// A chain of nodes drawn in rows of boxes, as the drawing below a screen
// and step mode's frames both draw it:
//
//           +[0]--+---+   +[1]--+---+
//   testa ->| uno | o-+-->| due | o-+-->
//           +-----+---+   +-----+---+
//           +[2]--+---+
//         ->| tre | o-+--> null
//           +-----+---+
//
// The head pointer, each element (a node's box, scatola.h, or the count of
// the nodes left out between two, "... 12 nodi ..."), an arrow from each to
// the next, as long as the room between them, or at the end of a row to the
// next row; the null after the last; an empty chain as "testa --> null".
// Each drawing chooses what to show and where (which nodes, their rows and
// columns); this draws it. Or, where no box fits, the chain on one line:
//
//   testa -> uno -> due -> tre -> null
#ifndef FRONT_DISEGNO_CATENA_DISEGNATA_H
#define FRONT_DISEGNO_CATENA_DISEGNATA_H

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console.h"
#include "righe.h"
#include "scatola.h"
#include "tela.h"

// What goes between the boxes: the head pointer, a row going on from the
// one above, a link's arrow, the null after the last node.
namespace tratti {
inline constexpr std::string_view testa = "testa ->";
inline constexpr std::string_view seguito = "      ->";
inline constexpr std::size_t margine = testa.size();
inline constexpr std::string_view freccia = "-->";
inline constexpr std::string_view fine = " null";
inline constexpr std::string_view vuota = "testa --> null";
}  // namespace tratti

// "... 12 nodi ...": the count of the nodes a drawing leaves out there.
std::string testoDelSalto(std::int32_t quanti);

// Where an element goes: its row of boxes, and the column it starts at.
struct Collocazione {
  std::size_t fila = 0;
  std::size_t colonna = 0;
};

// A node's box, or the count of nodes left out, at its place.
struct Elemento {
  Collocazione dove{};
  Scatola scatola{};
  std::int32_t saltati = 0;  // > 0: the count it stands for, in place of a box

  std::size_t larghezza() const;
};

struct CatenaDaDisegnare {
  std::pmr::vector<Elemento> elementi;  // in the chain's order
  // Rows of text a row of boxes takes, from the top edges: 3, or more where
  // a drawing writes under the boxes.
  std::size_t righePerFila = 3;
  bool testaSegnata = false;  // the head pointer written
  // Where the head's node is not on the first row of boxes: the label the
  // head points to ("testa -> [0]").
  std::optional<std::string> testaVerso;
};

// Draws the chain from the tela's first row.
void disegnaCatena(Tela& tela, const CatenaDaDisegnare& catena, const console::Aspetto& aspetto);

// Where elements of these widths go in colonne columns: each after the one
// before and its arrow, on a new row where it would not fit, the last with
// room for the null too. Nothing where one does not fit in a row of its
// own, or the rows would be more than fileMassime.
std::optional<std::pmr::vector<Collocazione>> inFile(std::span<const std::size_t> larghezze,
                                                     std::size_t colonne,
                                                     std::size_t fileMassime = SIZE_MAX);

// The chain on one line after prima: "testa -> uno -> due -> null", of the
// parole read from the head, as many as come before colonne (a chain of
// nodi nodes: " -> ..." where not all are shown), not yet cut; the head,
// the word at toccata and the arrow after the word at collegata (a link
// just set) marked, in reverse video where the console shows it. The
// columns of the marked word, for a row of '^' under it.
struct InUnaRiga {
  RigaDelDisegno riga;
  std::optional<std::pair<std::size_t, std::size_t>> segnata;  // columns [da, a)
};
InUnaRiga catenaInUnaRiga(std::string_view prima, bool testaSegnata,
                          std::span<const std::string_view> parole, std::int32_t nodi,
                          std::optional<std::size_t> toccata, const console::Aspetto& aspetto,
                          std::size_t colonne, std::optional<std::size_t> collegata = {});

#endif  // FRONT_DISEGNO_CATENA_DISEGNATA_H
