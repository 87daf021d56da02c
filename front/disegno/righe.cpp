/*
 * Cuts text, and rows of pieces, to a width counted in columns and not in bytes. What already fits
 * is returned whole; otherwise room for the dots is set aside first and the beginning fills the
 * rest. Below three columns the cut shows no dots.
 */
#include "righe.h"

#include <algorithm>

#include "colonne.h"

RigaDelDisegno riga(std::string_view testo) { return {Pezzo{Testo(testo), false}}; }

std::size_t colonneUtili(const console::Aspetto& aspetto) {
  return static_cast<std::size_t>(std::max(aspetto.colonne - 1, 1));
}

Testo entro(std::string_view testo, std::size_t massimo) {
  if (console::colonne(testo) <= massimo) {
    return Testo(testo);
  }
  if (massimo < puntini.size()) {
    return Testo(console::inizioEntro(testo, massimo));
  }
  Testo tagliato(console::inizioEntro(testo, massimo - puntini.size()));
  tagliato += puntini;
  return tagliato;
}

Testo rigaEntro(std::string_view testo, const console::Aspetto& aspetto) {
  return entro(testo, colonneUtili(aspetto));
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
  // With massimo 10, resta is 7: pieces of 5 and 8 columns keep 5 and 2, and the dots take the
  // last 3.
  const std::size_t resta = massimo >= puntini.size() ? massimo - puntini.size() : massimo;
  RigaDelDisegno cortata;
  std::size_t usate = 0;
  for (Pezzo& pezzo : riga) {
    const std::string_view inizio = console::inizioEntro(pezzo.testo, resta - usate);
    usate += console::colonne(inizio);
    if (!inizio.empty()) {
      cortata.push_back({Testo(inizio), pezzo.inverso});
    }
    // The first piece cut short ends the row, or a later one could follow it with text missing
    // between them.
    if (inizio.size() < pezzo.testo.size()) {
      break;
    }
  }
  if (massimo >= puntini.size()) {
    cortata.push_back({Testo(puntini), false});
  }
  return cortata;
}
