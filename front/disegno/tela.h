// A drawing being made: rows of pieces of text put at their columns, which
// it joins left to right with blanks between. Every drawing of the list is
// made on one (the boxes, the arrows, the names and marks under them), and
// only here are placed pieces turned into rows.
#ifndef FRONT_DISEGNO_TELA_H
#define FRONT_DISEGNO_TELA_H

#include <cstddef>
#include <memory_resource>
#include <string_view>
#include <vector>

#include "righe.h"

class Tela {
 public:
  explicit Tela(std::size_t righe) : righe_(righe) {}

  std::size_t righe() const { return righe_.size(); }

  // The text at the column of a row, in reverse video or not.
  void metti(std::size_t riga, std::size_t colonna, std::string_view testo, bool inverso = false);
  // The pieces one after another from colonna.
  void metti(std::size_t riga, std::size_t colonna, const RigaDelDisegno& pezzi);
  // '^' under the columns [da, da + quante).
  void segna(std::size_t riga, std::size_t da, std::size_t quante);

  // True where no piece takes the column.
  bool liberaIn(std::size_t riga, std::size_t colonna) const;

  // The rows, each cut to colonne, with a piece for each run in reverse
  // video or not. Pieces do not overlap: one that would is left out.
  Righe fatte(std::size_t colonne) &&;

 private:
  struct Messo {
    std::size_t colonna = 0;
    std::size_t colonne = 0;
    Pezzo pezzo;
  };
  using Riga = std::pmr::vector<Messo>;

  RigaDelDisegno fatta(Riga& riga, std::size_t colonne) const;

  std::pmr::vector<Riga> righe_;
};

#endif  // FRONT_DISEGNO_TELA_H
