// Which nodes of a chain the drawing may show, read in one pass from its
// head: the first and last nodiPerLato, and those the segni mark or name,
// with their neighbours. Nothing is copied on the way, and a node in the
// middle costs a compare.
#ifndef FRONT_DISEGNO_NODI_MOSTRATI_H
#define FRONT_DISEGNO_NODI_MOSTRATI_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <vector>

#include "segni.h"

// The positions of the nodes the segni mark or name, in order.
std::pmr::vector<std::int32_t> posizioniNominate(const Segni& segni);

// The positions the drawing must show of a chain, whatever it leaves out:
// those it marks or names, with their neighbours; in order.
std::pmr::vector<std::int32_t> posizioniConVicine(const Segni& segni);

// The nodes the drawing may show of a chain of nodi nodes, from its head.
template <typename Iteratore>
Letti leggiNodi(Iteratore nodo, Iteratore fine, std::int32_t nodi, const Segni& segni) {
  const std::pmr::vector<std::int32_t> segnate = posizioniConVicine(segni);
  const std::int32_t ultimi = std::max(nodi - nodiPerLato, nodiPerLato);
  Letti letti;
  letti.reserve(static_cast<std::size_t>(std::min(nodi, 2 * nodiPerLato)) + segnate.size());
  std::int32_t i = 0;
  for (; nodo != fine && i < std::min(nodi, nodiPerLato); ++nodo, ++i) {
    letti.push_back({i, *nodo});
  }
  // The middle: straight to each marked node, in a walk that does no more
  // than count; then to the last ones.
  for (const std::int32_t segnata : segnate) {
    if (segnata < i) {
      continue;  // among the first, or already read
    }
    if (segnata >= ultimi) {
      break;  // among the last
    }
    for (; nodo != fine && i < segnata; ++nodo, ++i) {
    }
    if (nodo == fine) {
      return letti;
    }
    letti.push_back({i, *nodo});
    ++nodo;
    ++i;
  }
  for (; nodo != fine && i < ultimi; ++nodo, ++i) {
  }
  for (; nodo != fine && i < nodi; ++nodo, ++i) {
    letti.push_back({i, *nodo});
  }
  return letti;
}

#endif  // FRONT_DISEGNO_NODI_MOSTRATI_H
