// What the drawing of step mode's frames measures its pages by and draws
// its rows with (tavola.cpp, tavola_righe.cpp).
#ifndef FRONT_TAVOLA_MISURE_H
#define FRONT_TAVOLA_MISURE_H

#include <cstddef>
#include <string_view>

#include "celle.h"

namespace tavola {

using tratti::fine;
using tratti::freccia;
using tratti::margine;
inline constexpr std::string_view rilasciato = "rilasciato";
// A row of boxes: their top edges, their middles, their bottom edges, the
// names of the pointers under them.
inline constexpr std::size_t righePerFila = 4;
inline constexpr std::size_t righeDellAParte = 3;

}  // namespace tavola

#endif  // FRONT_TAVOLA_MISURE_H
