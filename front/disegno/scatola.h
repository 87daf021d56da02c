// A node's box, as every drawing of the list draws it, and the only place
// that knows its geometry:
//
//   +[2]--+---+     its position, over its word's columns
//   | tre | o-+     its word, and its link
//   +-----+---+
//
// The inside is as wide as the word shown, the position's label and one
// column allow (or wider, where a drawing keeps a box as wide in every frame);
// the frame around it takes eight more. What a step wrote is marked in
// reverse video, or where the console cannot show it by '^' in the bottom
// edge: under the word, under the link. A node without a position (held
// outside the chain) has no label; a node whose memory was given back has
// edges of '~', no word and no link.
#ifndef FRONT_DISEGNO_SCATOLA_H
#define FRONT_DISEGNO_SCATOLA_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console.h"
#include "righe.h"
#include "tela.h"

// The columns around a box's inside: "| ", " | ", "o-+" and its edges.
inline constexpr std::size_t cornice = 8;

// A node's word as a box shows it: control characters and stray bytes in
// visible form, cut to the columns a box allows; marked in reverse video
// where asked and the console shows it. Only the bytes a box can show are
// read (segni.h, byteMostrati): a word of a megabyte costs what one of a line
// does.
Pezzo parolaMostrata(std::string_view parola, bool segnata, const console::Aspetto& aspetto);

struct Scatola {
  std::optional<std::int32_t> posizione{};  // its label; none: no label
  Pezzo parola{};                           // as shown (parolaMostrata)
  std::size_t colonneParola = 0;
  std::size_t interno = 1;  // the columns inside, for the word
  bool parolaSegnata = false;
  bool collegamentoSegnato = false;
  bool rilasciata = false;

  std::size_t larghezza() const { return interno + cornice; }
};

// The box of a word at a position (none: no label), as narrow as they allow.
Scatola scatolaDi(std::optional<std::int32_t> posizione, std::string_view parola,
                  bool parolaSegnata, const console::Aspetto& aspetto);

// The box whose memory was given back.
Scatola scatolaRilasciata(bool segnata, const console::Aspetto& aspetto);

// Draws the box with its top edge on the row riga of the tela, from colonna:
// three rows.
void disegnaScatola(Tela& tela, std::size_t riga, std::size_t colonna, const Scatola& scatola,
                    const console::Aspetto& aspetto);

#endif  // FRONT_DISEGNO_SCATOLA_H
