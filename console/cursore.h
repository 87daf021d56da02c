// Where a terminal's cursor is after what was written to it since a screen
// began, worked out from the bytes themselves: the row, from the screen's
// first, and the column. New lines, carriage returns, tabs (to the next
// multiple of 8 columns), and characters as wide as wcwidth says, wrapping
// at the last column as a terminal with automatic margins does (a wide
// character that does not fit goes whole to the next row), and backspace.
// Of the control sequences, those that move the cursor within the screen:
// ESC [ n A and ESC M (n rows up and one, as readline moves over a wrapped
// line, say when it takes the highlight off a paste), ESC [ n C and
// ESC [ n D (n columns right and left, as readline moves); the others
// (sequenze.h) move nothing here: the program writes no other that moves
// the cursor but the clear, which starts a screen.
#ifndef CONSOLE_CURSORE_H
#define CONSOLE_CURSORE_H

#include <array>
#include <cstddef>
#include <string_view>

#include "sequenze.h"

namespace console {

class Cursore {
 public:
  // A new screen on a terminal this many columns wide: row 0, column 0.
  void nuovaSchermata(int colonne);
  void scritto(std::string_view byte);

  int riga() const { return riga_; }
  int colonna() const { return colonna_; }  // the width itself: a wrap is pending
  // The width the rows were counted at; 0 before the first screen.
  int larghezza() const { return larghezza_; }

 private:
  void carattere(int colonne);
  void byteSolo(unsigned char byte);
  void sequenza();

  int larghezza_ = 0;
  int riga_ = 0;
  int colonna_ = 0;
  Sequenze sequenze_;
  std::array<char, 4> sospesi_{};  // a character not yet whole
  std::size_t quantiSospesi_ = 0;
};

}  // namespace console

#endif  // CONSOLE_CURSORE_H
