// Writing the drawing's rows to std::cout, below a screen's text.
#ifndef FRONT_BLOCCHI_H
#define FRONT_BLOCCHI_H

#include <cstddef>
#include <vector>

#include "righe.h"

// Writes the rows, one below the other, each on a line of its own but the
// last ended by no new line. Runs in reverse video go through the console.
void scriviRighe(const std::vector<RigaDelDisegno>& righe);

// Writes blocks of rows (a drawing, a frame of step mode), each where the
// one before it was where the console can write rows again, and after it
// elsewhere. Runs in reverse video go through the console.
class Blocchi {
 public:
  explicit Blocchi(bool riscrive) : riscrive_(riscrive) {}
  void scrivi(const std::vector<RigaDelDisegno>& righe);

 private:
  bool riscrive_;
  std::size_t precedenti_ = 0;  // the rows of the block on the console
};

#endif  // FRONT_BLOCCHI_H
