// One frame of step mode, as it is made from the record of a step
// (montaggio.h) and the layout (impaginazione.h) draws it: the step that
// ran (its line of code, what it did, in words), the calls it is in, the
// variables in scope, and the chain of nodes as the step left it, with the
// pointers on it and what the step changed.
//
// The nodes are named by their places in the operation: its nodes in the
// order they hold, the head the operation found at 0, a node put before it
// at -1, a node linked after the last at the place after it. A place keeps
// its node for the whole operation, whatever the node's position in the
// chain becomes, so that a node can be drawn in one place throughout.
#ifndef FRONT_PASSI_FOTOGRAMMA_H
#define FRONT_PASSI_FOTOGRAMMA_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "codice.h"
#include "parole.h"

// A variable in scope, as the frame shows it: "contatore : 2",
// "corrente -> [2]", "corrente -> null", "valore : \"nuova\"".
struct Variabile {
  std::string nome;
  std::string valore;
  // The call it belongs to, among the frame's (0: the operation); -1: the
  // list's own (lunghezza).
  std::int32_t funzione = 0;
  bool puntatore = false;
  bool cambiata = false;   // the step wrote it, or declared it
  bool parola = false;     // a word: in quotes, in visible form, cut as a box cuts it
  bool parametro = false;  // the function's own: changed only where its value does
};

// A node held outside the chain (made and not yet linked, unlinked and not
// yet released, or released with a pointer still at it).
struct NodoAParte {
  std::optional<std::int32_t> posto;    // its place, where it has or will have one
  std::string parola;                   // cut to byteMostrati
  std::string nome;                     // the pointer that holds it
  std::optional<std::int32_t> seguito;  // the place its next points to; none: null
  bool rilasciato = false;              // its memory is given back: no word, no link
  // What the step did to it: made it, set its next, gave its memory back.
  bool nuovo = false;
  bool seguitoCambiato = false;
  bool appenaRilasciato = false;
};

// What the drawing shows of a step besides the words: the pointers at
// their nodes, the node apart, and what the step wrote.
struct SegniDelPasso {
  std::vector<std::pair<std::int32_t, std::string>> nomi{};  // a pointer's place and name
  std::optional<NodoAParte> aParte;
  bool testaCambiata = false;
  std::optional<std::int32_t> collegamentoCambiato;  // the place of the node whose next it set
  std::optional<std::int32_t> toccato;               // the place of the node whose word it wrote
};

struct Fotogramma {
  // The operation, then each function called from the one before, down to
  // the one the step is in.
  std::vector<const char*> chiamate;
  std::optional<Posto> posto;  // the line of code the step ran
  std::size_t daRiga = 0;      // the first line of the listing it stands for, up to posto's
  std::string codice;          // what the step did: a statement, or a test and its value
  std::string spiegazione;
  std::int32_t primo = 0;  // the place of the head; the chain holds nodi places from it
  std::int32_t nodi = 0;
  std::int32_t lunghezza = 0;
  SegniDelPasso segni;
  std::vector<Variabile> variabili;
};

// An operation's frames, with the words of the nodes a drawing of them may
// show: those within nodiPerPagina of each pointer, and from the head.
struct Fotogrammi {
  std::vector<Fotogramma> fotogrammi{};
  std::span<const ParolaDelPosto> parole{};  // by place, then by frame
  std::int32_t primoPosto = 0;               // the operation's places run from primoPosto
  std::int32_t ultimoPosto = -1;             // to ultimoPosto

  // The word of a place at frame i; nothing where none was read.
  const std::string* parola(std::int32_t posto, std::size_t i) const {
    return parolaAl(parole, posto, i);
  }
};

#endif  // FRONT_PASSI_FOTOGRAMMA_H
