// What the drawing of step mode's frames measures its pages by and draws
// its rows with (tavola.cpp, tavola_righe.cpp).
#ifndef FRONT_TAVOLA_MISURE_H
#define FRONT_TAVOLA_MISURE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavola {

inline constexpr std::size_t margine = 8;  // "testa ->"
inline constexpr std::string_view freccia = "-->";
inline constexpr std::string_view fine = " null";
inline constexpr std::string_view rilasciato = "rilasciato";
// A row of boxes: their top edges, their middles, their bottom edges, the
// names of the pointers under them.
inline constexpr std::size_t righePerFila = 4;
inline constexpr std::size_t righeDellAParte = 3;

// "... 12 nodi ...": the count of the nodes before or after a page.
std::string testoDelSalto(std::int32_t quanti);

}  // namespace tavola

#endif  // FRONT_TAVOLA_MISURE_H
