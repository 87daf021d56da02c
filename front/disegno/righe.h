// Rows of drawn text, each a run of pieces in reverse video or not, and
// text fitted to the columns a row may take: cut between whole characters,
// with "..." where something was left out.
//
// Their text and their rows are std::pmr containers: made while step mode
// shows an operation's frames, they take their memory from the memory of
// those frames (memoria_dei_fotogrammi.h); elsewhere, from the ordinary
// allocation.
#ifndef FRONT_DISEGNO_RIGHE_H
#define FRONT_DISEGNO_RIGHE_H

#include <cstddef>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"

using Testo = std::pmr::string;

struct Pezzo {
  Testo testo;
  bool inverso = false;
};
using RigaDelDisegno = std::pmr::vector<Pezzo>;
using Righe = std::pmr::vector<RigaDelDisegno>;

inline constexpr std::string_view puntini = "...";

// A row of one piece, not in reverse video.
RigaDelDisegno riga(std::string_view testo);

// The columns a drawn line may take: all but the console's last, so that
// no console wraps it, whether it wraps at the last column or after it.
std::size_t colonneUtili(const console::Aspetto& aspetto);

// The text cut to at most massimo columns.
Testo entro(std::string_view testo, std::size_t massimo);

// A line of text cut to the columns a drawn line may take.
Testo rigaEntro(std::string_view testo, const console::Aspetto& aspetto);

std::size_t colonneDi(const RigaDelDisegno& riga);

// A drawn line cut to massimo columns, the reverse video kept where the
// text is kept.
RigaDelDisegno tagliata(RigaDelDisegno riga, std::size_t massimo);

#endif  // FRONT_DISEGNO_RIGHE_H
