// The boxes of the drawing of a list (disegno.h): a node's, with its
// position, its word and its link, and the one that stands for the nodes
// left out between two others; and a word as a box shows it.
#ifndef FRONT_CELLE_H
#define FRONT_CELLE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console.h"
#include "righe.h"

// What goes between the boxes, in the drawing below a screen and in step
// mode's alike: the head pointer, a row of boxes going on from the one
// above, a link's arrow, the null after the last node.
namespace tratti {
inline constexpr std::string_view testa = "testa ->";
inline constexpr std::string_view seguito = "      ->";
inline constexpr std::size_t margine = testa.size();
inline constexpr std::string_view freccia = "-->";
inline constexpr std::string_view fine = " null";
}  // namespace tratti

// The word as the drawing shows it: control characters and stray bytes in
// visible form, cut to the columns a box allows; a touched word in reverse
// video where the console shows it. Only the bytes a box can show are read
// (segni.h, byteMostrati): a word of a megabyte costs what one of a line does.
Pezzo parolaMostrata(std::string_view parola, bool toccata, const console::Aspetto& aspetto);

// One node's box, or the count of the nodes left out: three rows of the
// same width, the middle one with the word. A cell is made with what the
// layout weighs (its width, its marks); the rows it writes are made by
// completa, only for the cells shown.
struct Cella {
  std::size_t larghezza = 0;
  bool toccata = false;
  std::int32_t posizione = 0;
  std::int32_t salto = 0;  // the nodes it stands for, left out; 0: a node's box
  Pezzo mostrata;          // the word
  std::size_t occupate = 0;
  std::string sopra;
  RigaDelDisegno mezzo;
  std::string sotto;
};

// "... 12 nodi ...": the count of the nodes a drawing leaves out there.
std::string testoDelSalto(std::int32_t quanti);

Cella cellaNodo(std::int32_t posizione, std::string_view parola, bool toccata,
                const console::Aspetto& aspetto);
Cella cellaSalto(std::int32_t quanti);
void completa(Cella& cella);

#endif  // FRONT_CELLE_H
