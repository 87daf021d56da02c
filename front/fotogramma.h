// One frame of step mode, and its layout: a line that names the step,
//
//   elementAt, passo 4 di 12 : corrente != nullptr && contatore != posizione : vero  (si avanza)
//
// the list's code around the line the step ran (codice.h), that line in
// reverse video and marked ">>"; a row of the variables in scope, each
// changed one in reverse video; and the drawing of the list as the step
// left it, with the pointers under their nodes, a node outside the chain
// apart, and what the step changed marked (disegno.h). Where reverse video
// is not shown, a row of '^' marks what it would. On 100 columns or more
// the code stands beside the drawing; on fewer, a few lines of it above;
// where rows run short, the step's line alone says it.
#ifndef FRONT_FOTOGRAMMA_H
#define FRONT_FOTOGRAMMA_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "codice.h"
#include "console.h"
#include "lista.h"
#include "righe.h"
#include "segni.h"

// A variable in scope, as the row of variables shows it: "contatore : 2",
// "corrente -> [2]", "corrente -> null", "valore : \"nuova\"".
struct Variabile {
  std::string nome;
  std::string valore;
  bool puntatore = false;
  bool cambiata = false;   // since the frame before, in the same operation
  bool parola = false;     // a word: in quotes, in visible form, cut as a box cuts it
  bool parametro = false;  // the function's own: changed only where its value does
};

struct Fotogramma {
  const char* operazione = "";  // the list's function it is a step of, by its name
  std::optional<Posto> posto;   // the line of code the step ran
  std::string codice;           // what the step did: a statement, or a test and its value
  std::string spiegazione;
  std::int32_t nodi = 0;
  std::int32_t lunghezza = 0;
  std::vector<std::pair<std::int32_t, std::string>> parole;  // each cut to byteMostrati
  Segni segni;
  std::vector<Variabile> variabili;
};

// The fewest columns and rows a frame needs.
inline constexpr int colonneMinime = 24;
inline constexpr int righeMinime = 6;

// The rows of frame numero (from 1) of totale, on a console of the given
// aspect, in at most righe rows: where fewer than the least a frame needs,
// one line that says so and the size it needs.
std::vector<RigaDelDisegno> righeDelFotogramma(const Fotogramma& fotogramma, std::size_t numero,
                                               std::size_t totale, const console::Aspetto& aspetto,
                                               int righe);

#endif  // FRONT_FOTOGRAMMA_H
