// Step by step (`lista --passo`): each operation a screen performs on the
// list is shown as a sequence of frames, one per step of the list's own
// algorithm, as the list reports them (lista.h, "Steps"). A frame is the
// drawing of the list at that step (disegno.h), with the pointers the
// algorithm holds named under the nodes they point to, a node outside the
// chain drawn apart, and one line above saying what the step does:
//
//   push_Coda, passo 3 di 7 : corrente = testa  (si parte dal primo nodo)
//
// A long walk shows its first two moves and its last, and sums up the
// moves between them in one frame ("... avanza di 9.995 nodi ..."). The
// frames go below the screen's text, in the rows the drawing has, each in
// place of the one before where the console can write rows again; there,
// between frames, the program waits for one key: Space or Enter show the
// next frame, q or Esc the end at once. Elsewhere (standard output
// redirected, TERM=dumb) the frames are written one after another.
#ifndef FRONT_PASSI_H
#define FRONT_PASSI_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "blocchi.h"
#include "console.h"
#include "lista_di_parole.h"
#include "segni.h"

// The recorder of the steps: the list's observer (lista_di_parole.h) hands
// it every step, and it keeps the frames of a screen until they are shown.
class Passi {
 public:
  using Passo = ListaDiParole::Passo;

  void registra(const Passo& passo) noexcept;

  // The rows a frame may take below a screen's text: those the console has
  // left free there, or, on an output with no last row, half the console's
  // height (a frame names pointers and may hold a node apart).
  static int righePerIFotogrammi(const console::Aspetto& aspetto, std::optional<int> libere);

  // Shows the frames recorded since the last call, each in at most righe
  // rows, then forgets them.
  void mostra(Blocchi& blocchi, const console::Aspetto& aspetto, int righe);

 private:
  // One frame: the step, and the list as the step left it, copied, since
  // the frames are shown once the operation has ended.
  struct Fotogramma {
    std::size_t operazione = 0;  // which operation of the screen, from 0
    passiLista::Operazione tipo = passiLista::Operazione::pushTesta;
    std::string codice;
    std::string spiegazione;
    std::int32_t nodi = 0;
    std::int32_t lunghezza = 0;
    std::vector<std::pair<std::int32_t, std::string>> parole;
    Segni segni;
  };

  void aggiungi(const Passo& passo, std::pair<std::string, std::string> testo,
                std::int32_t indietro = 0);
  void registraCammino(const Passo& passo);
  static std::vector<RigaDelDisegno> righeDi(const Fotogramma& fotogramma, std::size_t numero,
                                             std::size_t totale, const console::Aspetto& aspetto,
                                             int righe);

  std::vector<Fotogramma> fotogrammi_;
  std::size_t operazione_ = 0;
  bool guasto_ = false;     // memory ran out: this screen shows no frames
  std::int32_t mosse_ = 0;  // of the walk under way
};

#endif  // FRONT_PASSI_H
