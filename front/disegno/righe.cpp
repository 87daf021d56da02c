#include "righe.h"

#include <algorithm>

#include "colonne.h"

std::size_t colonneUtili(const console::Aspetto& aspetto) {
  return static_cast<std::size_t>(std::max(aspetto.colonne - 1, 1));
}

std::string entro(std::string testo, std::size_t massimo) {
  if (console::colonne(testo) <= massimo) {
    return testo;
  }
  if (massimo < puntini.size()) {
    return std::string(console::inizioEntro(testo, massimo));
  }
  return std::string(console::inizioEntro(testo, massimo - puntini.size())) + std::string(puntini);
}

std::string rigaEntro(std::string testo, const console::Aspetto& aspetto) {
  return entro(std::move(testo), colonneUtili(aspetto));
}

std::size_t colonneDi(const RigaDelDisegno& riga) {
  std::size_t totale = 0;
  for (const Pezzo& pezzo : riga) {
    totale += console::colonne(pezzo.testo);
  }
  return totale;
}

RigaDelDisegno tagliata(RigaDelDisegno riga, std::size_t massimo) {
  if (colonneDi(riga) <= massimo) {
    return riga;
  }
  const std::size_t resta = massimo >= puntini.size() ? massimo - puntini.size() : massimo;
  RigaDelDisegno cortata;
  std::size_t usate = 0;
  for (Pezzo& pezzo : riga) {
    const std::string_view inizio = console::inizioEntro(pezzo.testo, resta - usate);
    usate += console::colonne(inizio);
    if (!inizio.empty()) {
      cortata.push_back({std::string(inizio), pezzo.inverso});
    }
    if (inizio.size() < pezzo.testo.size()) {
      break;
    }
  }
  if (massimo >= puntini.size()) {
    cortata.push_back({std::string(puntini), false});
  }
  return cortata;
}
