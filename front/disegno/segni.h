// What the drawing of a list is made from: the nodes read from it, and what
// it shows besides their words (the node a screen touched, the word it
// removed).
#ifndef FRONT_DISEGNO_SEGNI_H
#define FRONT_DISEGNO_SEGNI_H

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A node the drawing reads: its position and its word.
struct Letto {
  std::int32_t posizione;
  std::string_view parola;
};
using Letti = std::pmr::vector<Letto>;

struct Segni {
  std::optional<std::int32_t> toccato;  // the node touched: its word in reverse video
  std::optional<std::string> tolto;
};

// What a step's frame copies of a word: enough for the 16 columns a box
// shows of characters of up to four bytes, and one byte more, so that a
// longer word is still seen cut. A word whose characters carry zero-width
// marks (accents as combining characters) takes more bytes a column, and a
// frame may show fewer of its columns than the drawing does.
inline constexpr std::size_t byteMostrati = 16 * 4 + 1;

// At most this many nodes are drawn from each end of a long chain.
inline constexpr std::int32_t nodiPerLato = 32;

#endif  // FRONT_DISEGNO_SEGNI_H
