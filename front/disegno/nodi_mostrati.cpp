#include "nodi_mostrati.h"

std::pmr::vector<std::int32_t> posizioniNominate(const Segni& segni) {
  std::pmr::vector<std::int32_t> marcate;
  if (segni.toccato) {
    marcate.push_back(*segni.toccato);
  }
  return marcate;
}

std::pmr::vector<std::int32_t> posizioniConVicine(const Segni& segni) {
  // Next to a marked node, a node that may stand in for a gap of one.
  std::pmr::vector<std::int32_t> segnate;
  for (const std::int32_t marcata : posizioniNominate(segni)) {
    for (std::int32_t vicina = marcata - 1; vicina <= marcata + 1; ++vicina) {
      segnate.push_back(vicina);
    }
  }
  std::sort(segnate.begin(), segnate.end());
  return segnate;
}
