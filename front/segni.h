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
// not yet released): its word, the pointer that holds it, and the position
// in the chain its next points to (-1: null).
struct NodoAParte {
  std::string parola;
  std::string nome;
  std::int32_t seguito = -1;
};

struct Segni {
  std::optional<std::int32_t> toccato;
  std::optional<std::string> tolto;
  std::vector<std::pair<std::int32_t, std::string>> nomi;
  std::optional<NodoAParte> aParte;
};

// At most this many nodes are drawn from each end of a long chain.
inline constexpr std::int32_t nodiPerLato = 32;

#endif  // FRONT_SEGNI_H
