// The drawing of step mode's frames: the chain of nodes as a step left it,
//
//           +[0]--+---+   +[1]--+---+   +[2]--+---+
//   testa ->| uno | o-+-->| due | o-+-->| tre | o-+--> null
//           +-----+---+   +-----+---+   +-----+---+
//                         corrente
//           +---------+---+
//   nuovo ->| quattro | o-+--> null
//           +---------+---+
//
// the pointers of the code named under their nodes, the node held outside
// the chain below it, its next drawn as an arrow into the chain where it
// points there, and what the step wrote marked: in reverse video, or, where
// that is not shown, by '^' in the row of the boxes' bottom edges (under
// the word, under the link, under testa). The chain is drawn as every
// drawing of the list draws it (catena_disegnata.h); this chooses what each
// frame shows, and where.
//
// The drawing stands still: an operation's nodes are laid out once, by
// their places (fotogramma.h), on one page where they fit, else in pages
// of as many as the widest box lets a page hold, the last ending at the
// last place; a node keeps its row and column in every frame that shows
// its page, whether it is in the chain then or not (a node apart is drawn
// under its place, a node yet to be linked leaves its place empty). A
// frame shows the page of the first node its step names (the one before's,
// where it names none): a walk moves the drawing by whole pages, and the
// nodes a step at an end names together are on one page. The nodes before
// and after a page are counted ("... 12 nodi ...").
#ifndef FRONT_PASSI_TAVOLA_H
#define FRONT_PASSI_TAVOLA_H

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <utility>
#include <vector>

#include "console.h"
#include "fotogramma.h"
#include "righe.h"
#include "tela.h"

class Tavola {
 public:
  // The drawing of operazione's frames, its words measured.
  Tavola(const Fotogrammi& operazione, const console::Aspetto& aspetto);

  // Each frame's page chosen, each page laid out, in colonne columns and
  // righe rows.
  void impagina(std::size_t colonne, std::size_t righe);

  // The rows of frame i, once laid out: none where the drawing has no room
  // for a row of boxes.
  Righe righe(std::size_t i) const;

  // The rows a drawing in colonne columns takes to show every node of the
  // operation at once, as far as a page holds them.
  std::size_t righePerTutti(std::size_t colonne) const;

  // Of righe rows, those a drawing fills: its rows of boxes whole, the node
  // apart's band; one where not even a row of boxes fits.
  std::size_t righeUsate(std::size_t righe) const;

  // The fewest rows in which a drawing in colonne columns shows two nodes
  // side by side, a pointer's and the next (a few rows of boxes at most).
  std::size_t righeUtili(std::size_t colonne) const;

  // The rows a drawing of file rows of boxes takes, the node apart's band
  // included.
  std::size_t righePerFile(std::size_t file) const;

 private:
  // The rows a drawing of one row of boxes takes, with the node apart
  // where the operation holds one.
  std::size_t righeMinime() const;

  // Where the places of a page go.
  struct Pagina {
    std::int32_t indice = 0;  // of the operation's pages
    std::int32_t da = 0;      // places [da, a)
    std::int32_t a = 0;
    std::pmr::vector<std::size_t> colonna;  // of each place's box
    std::pmr::vector<std::size_t> fila;     // the row of boxes of each place
    std::size_t file = 0;                   // rows of boxes
    std::size_t filaDellAParte = 0;         // the node apart goes below this row of boxes
    std::size_t colonne(std::int32_t posto) const {
      return colonna[static_cast<std::size_t>(posto - da)];
    }
  };

  void misuraLeParole();
  std::size_t larghezza(std::int32_t posto) const;
  std::optional<Pagina> tuttaInUnaPagina(std::size_t colonne, std::size_t file) const;
  void postiPerPagina();
  struct Capienza {
    std::pmr::vector<std::size_t> perFila;
    std::int32_t posti = 0;
  };
  Capienza capienza(std::size_t colonne, std::size_t file, bool conPrima, bool conDopo) const;
  std::int32_t indiceDi(std::int32_t posto) const;
  Pagina paginaNumero(std::int32_t indice) const;
  Pagina disponi(std::int32_t da, std::int32_t a, const std::pmr::vector<std::size_t>& perFila,
                 std::size_t salto) const;
  std::pmr::vector<std::int32_t> fuoco(const Fotogramma& fotogramma) const;
  bool sullaPagina(const Pagina& pagina, std::int32_t posto) const {
    return posto >= pagina.da && posto < pagina.a;
  }
  Righe disegnaPagina(const Pagina& pagina, std::size_t i) const;
  Righe disegnaAParte(const Pagina& pagina, std::size_t i, Tela& catena) const;
  Righe inUnaRiga(std::size_t i) const;
  std::size_t colonnaAltrove(std::int32_t posto) const;

  const Fotogrammi& operazione_;
  console::Aspetto aspetto_;
  std::size_t colonne_ = 0;
  bool conAParte_ = false;
  std::size_t file_ = 0;  // rows of boxes
  // The places of a page, row by row of boxes: the first page's, those of
  // the pages between, the last page's, which starts at inizioDellUltima_.
  Capienza prima_;
  Capienza mezzo_;
  Capienza ultima_;
  std::int32_t inizioDellUltima_ = 0;
  std::pmr::vector<Pagina> pagine_;                                // those the frames show
  std::pmr::vector<std::pair<std::int32_t, std::size_t>> parole_;  // a place's word: its columns
  std::pmr::vector<std::int32_t> teste_;                           // the places of the head
  std::size_t larghezzaMassima_ = 0;        // of the boxes whose words are read
  std::pmr::vector<std::size_t> paginaDi_;  // of each frame
};

#endif  // FRONT_PASSI_TAVOLA_H
