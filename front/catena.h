// What the recorder of the steps (registratore.h) knows of the list's chain
// in the middle of an operation, without walking it at every step.
//
// One walk as the operation starts gives the count of the nodes and the
// last ones. After each step, what changed is seen at the two ends, which
// are the only places an operation changes the chain: a node put before the
// head or taken from it, a node linked after the last or unlinked from it.
// A node in the middle is known once a pointer of the algorithm stands on
// it, and so is the node after it, where a walk goes next. A node the chain
// lost is never read again: it may be released.
#ifndef FRONT_CATENA_H
#define FRONT_CATENA_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lista_di_parole.h"

class Catena {
 public:
  using Nodo = ListaDiParole::const_iterator;

  // The chain as the operation starts: the one walk.
  void inizia(const ListaDiParole& lista);
  // The chain after a step: what changed at its ends.
  void segui(const ListaDiParole& lista);

  // The nodes in the chain now.
  std::int32_t nodi() const { return nodi_; }

  // The position of a node: -1 for null (end); nothing for a node outside
  // the chain (made and not yet linked, or unlinked).
  std::optional<std::int32_t> posizione(Nodo nodo) const;
  // A pointer stands on this node of the chain, at this position.
  void vedi(Nodo nodo, std::int32_t posizione);

  // The words of the nodes a drawing may show (nodi_mostrati.h): the first
  // and the last nodiPerLato, and those at segnate, as far as known; each
  // cut to byteMostrati, in order.
  std::vector<std::pair<std::int32_t, std::string>> parole(
      const ListaDiParole& lista, const std::vector<std::int32_t>& segnate) const;

 private:
  struct Visto {
    Nodo nodo;
    std::int32_t posizione;
  };

  void spostaTutti(std::int32_t di);
  void fuori(Nodo nodo);
  std::optional<Nodo> nodoAlla(const ListaDiParole& lista, std::int32_t posizione) const;

  std::int32_t nodi_ = 0;
  Nodo testa_;                // the head, as last seen
  Nodo secondo_;              // the node after it, read while it was in the chain
  std::deque<Nodo> ultimi_;   // the last nodes, in order
  std::vector<Visto> visti_;  // where pointers stood, the latest last
  std::vector<Nodo> fuori_;   // the nodes the chain lost in this operation
};

#endif  // FRONT_CATENA_H
