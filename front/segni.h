// What the drawing of a list is made from: the nodes read from it, and what
// it shows besides their words (the node a screen touched, the word it
// removed, and, for a step of an operation, the pointers the code holds and
// a node outside the chain).
#ifndef FRONT_SEGNI_H
#define FRONT_SEGNI_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A node the drawing reads: its position and its word.
struct Letto {
  std::int32_t posizione;
  std::string_view parola;
};

// A node held outside the chain (made and not yet linked, or unlinked and
// not yet released, or released with a pointer still at it): its word, the
// pointer that holds it, and the position in the chain its next points to
// (-1: null); and what a step just changed of it.
struct NodoAParte {
  std::string parola;
  std::string nome;
  std::int32_t seguito = -1;
  bool rilasciato = false;  // its memory is given back: no word, no link
  bool nuovo = false;       // just made
  bool seguitoCambiato = false;
};

struct Segni {
  std::optional<std::int32_t> toccato;  // the node touched: its word in reverse video
  std::optional<std::string> tolto;
  std::vector<std::pair<std::int32_t, std::string>> nomi;
  std::optional<NodoAParte> aParte;
  // What a step of an operation just changed: the head pointer, or the
  // link of the node at a position.
  bool testaCambiata = false;
  std::optional<std::int32_t> collegamentoCambiato;
};

// What a step's frame copies of a word: enough for the 16 columns a box
// shows of characters of up to four bytes, and one byte more, so that a
// longer word is still seen cut. A word whose characters carry zero-width
// marks (accents as combining characters) takes more bytes a column, and a
// frame may show fewer of its columns than the drawing does.
inline constexpr std::size_t byteMostrati = 16 * 4 + 1;

// At most this many nodes are drawn from each end of a long chain.
inline constexpr std::int32_t nodiPerLato = 32;

#endif  // FRONT_SEGNI_H
