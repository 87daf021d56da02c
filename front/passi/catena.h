// What the recorder of the steps (registratore.h) knows of the list's
// chain, without walking it at every step.
//
// One walk gives the count of the nodes and the last ones. After each step,
// what changed is seen at the two ends, which are the only places an
// operation changes the chain: a node put before the head or taken from it,
// a node linked after the last or unlinked from it. So the walk is made
// again only when the last nodes known run short (after removals at the
// tail), or when the chain is not where the last step left it. A node in
// the middle is known once a pointer of the algorithm stands on it, and so
// is the node after it, where a walk goes next. A node the chain lost is
// never read again: it may be released.
#ifndef FRONT_PASSI_CATENA_H
#define FRONT_PASSI_CATENA_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "lista_di_parole.h"

class Catena {
 public:
  using Nodo = ListaDiParole::const_iterator;

  // The chain as an operation starts: walked again where what is known of
  // it may not hold.
  void inizia(const ListaDiParole& lista, std::int32_t lunghezza);
  // The chain after a step: what changed at its ends.
  void segui(const ListaDiParole& lista);

  // What is known no longer holds (a step went unseen): the next
  // operation walks the chain again.
  void dimentica() { percorsa_ = false; }

  // The nodes in the chain now.
  std::int32_t nodi() const { return nodi_; }

  // The nodes put before the head since the operation started, less the
  // heads taken out: where the positions of the nodes it found have moved.
  std::int32_t spostamento() const { return spostamento_; }

  // The position of a node: -1 for null (end); nothing for a node outside
  // the chain (made and not yet linked, or unlinked).
  std::optional<std::int32_t> posizione(Nodo nodo) const;
  // A pointer stands on this node of the chain, at this position.
  void vedi(Nodo nodo, std::int32_t posizione);

 private:
  struct Visto {
    Nodo nodo{};
    std::int32_t posizione = 0;
  };

  void percorri(const ListaDiParole& lista);
  void spostaTutti(std::int32_t di);
  void fuori(Nodo nodo);

  bool percorsa_ = false;  // walked at least once
  std::int32_t nodi_ = 0;
  std::int32_t spostamento_ = 0;
  Nodo testa_;                // the head, as last seen
  std::deque<Nodo> ultimi_;   // the last nodes, in order
  std::vector<Visto> visti_;  // where pointers stood, the latest last
  std::vector<Nodo> fuori_;   // the nodes the chain lost in this operation
};

#endif  // FRONT_PASSI_CATENA_H
