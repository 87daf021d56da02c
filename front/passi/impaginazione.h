// The layout of an operation's frames of step mode on a console of a given
// size, the same for all of them, so that stepping from one to the next
// changes only what the step changed:
//
//   pop_Coda > rilascia, passo 9 di 10 : delete tolto         the step, the calls it is in
//       (memoria rilasciata: tolto punta ancora dov'era il nodo)
//      #  std::int32_t rilascia(nodo* tolto, const char* messaggio) {
//   >> #    delete tolto;                                       the listing, the line marked
//      #    --lunghezza;
//   lunghezza : 3                                               the variables, by call
//   pop_Coda | penultimo -> [1]   tolto -> rilasciato
//   rilascia | tolto -> rilasciato
//           +[0]--+---+   +[1]--+---+                           the drawing (tavola.h)
//   ...
//
// Each part keeps its rows from frame to frame: the step's line as many as
// the longest takes, the listing and the variables together as many as
// the longest function and its frames' variables, the drawing the rest.
// The listing is the whole function wherever the rows allow, each line
// whole unless the console is narrower than it: above the variables and
// the drawing, or, where only that shows it whole, beside them. Where it
// cannot be whole, the signature's line stays and a window shows the rest:
// it moves only when a line to mark would leave it, to where it stays
// longest, and a frame with fewer rows of variables shows more of it
// below. The lines a step stands for are marked ">>", in reverse video
// where the console shows it. The variables wrap onto more rows, never
// cut; within a call, each function's on rows of their own, the caller's
// first.
#ifndef FRONT_PASSI_IMPAGINAZIONE_H
#define FRONT_PASSI_IMPAGINAZIONE_H

#include <cstddef>
#include <memory_resource>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console.h"
#include "fotogramma.h"
#include "righe.h"
#include "tavola.h"

// The fewest columns and rows a frame needs.
inline constexpr int colonneMinime = 24;
inline constexpr int righeMinime = 6;
// As many rows as show every function whole, and the nodes as two rows of
// boxes hold them: the layout of a page, as a redirected output is.
inline constexpr int righeSenzaLimite = -1;

class Impaginazione {
 public:
  // The layout of operazione's frames on a console of this aspect, in
  // at most righe rows each (or righeSenzaLimite).
  Impaginazione(const Fotogrammi& operazione, const console::Aspetto& aspetto, int righe);

  // The rows of frame i (from 0): where the console is smaller than a
  // frame needs, one line that says so and the size it needs.
  Righe righe(std::size_t i) const;

 private:
  Righe intestazione(std::size_t i) const;
  void listati(std::size_t colonne);
  Righe listato(std::size_t i, std::size_t quante) const;
  std::size_t variabiliDi(const Funzione* funzione) const;
  std::size_t righeDelCodice(std::size_t i) const;
  void finestre();
  Righe variabili(const Fotogramma& fotogramma, std::size_t colonne) const;

  const Fotogrammi& operazione_;
  console::Aspetto aspetto_;
  int righe_;
  std::size_t colonne_ = 0;
  bool piccola_ = false;  // no frame fits
  bool accanto_ = false;  // the listing beside the variables and the drawing
  std::size_t righeDiIntestazione_ = 0;
  std::size_t righeDiCodice_ = 0;  // beside: the code's; above: the code's and the variables'
  // Of each frame, its window's first line after the signature's.
  std::pmr::vector<std::size_t> inizi_;
  std::size_t larghezzaDelCodice_ = 0;  // beside the drawing
  std::size_t righeDiVariabili_ = 0;
  std::size_t colonneDelDisegno_ = 0;
  std::optional<Tavola> tavola_;
  // Of each frame, its step's line and its variables; of each function, its
  // listing, in colonneDelCodice_.
  std::pmr::vector<Righe> intestazioni_;
  std::pmr::vector<Righe> variabili_;
  std::pmr::vector<std::pair<const Funzione*, std::pmr::vector<Testo>>> listati_;
  std::size_t colonneDelCodice_ = 0;
};

#endif  // FRONT_PASSI_IMPAGINAZIONE_H
