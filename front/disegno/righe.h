// Rows of drawn text, each a run of pieces in reverse video or not, and
// text fitted to the columns a row may take: cut between whole characters,
// with "..." where something was left out.
#ifndef FRONT_RIGHE_H
#define FRONT_RIGHE_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"

struct Pezzo {
  std::string testo;
  bool inverso = false;
};
using RigaDelDisegno = std::vector<Pezzo>;

inline constexpr std::string_view puntini = "...";

// The columns a drawn line may take: all but the console's last, so that
// no console wraps it, whether it wraps at the last column or after it.
std::size_t colonneUtili(const console::Aspetto& aspetto);

// The text cut to at most massimo columns.
std::string entro(std::string testo, std::size_t massimo);

// A line of text cut to the columns a drawn line may take.
std::string rigaEntro(std::string testo, const console::Aspetto& aspetto);

std::size_t colonneDi(const RigaDelDisegno& riga);

// A drawn line cut to massimo columns, the reverse video kept where the
// text is kept.
RigaDelDisegno tagliata(RigaDelDisegno riga, std::size_t massimo);

#endif  // FRONT_RIGHE_H
