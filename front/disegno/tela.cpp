/*
 * Collects pieces row by row in whatever order they are put, and turns them into finished rows at
 * the end. Each piece keeps its column and its width on screen; fatte then sorts a row by column,
 * fills the gaps with blanks, joins neighbours of the same video and cuts what is too wide. The
 * row index is not checked, so callers must stay below righe().
 */
#include "tela.h"

#include <algorithm>
#include <utility>

#include "colonne.h"

void Tela::metti(std::size_t riga, std::size_t colonna, std::string_view testo, bool inverso) {
  if (testo.empty()) {
    return;
  }
  Riga& questa = righe_[riga];
  if (questa.empty()) {
    questa.reserve(16);  // enough for most rows: a box's pieces, its arrow, for a few boxes
  }
  questa.push_back({colonna, console::colonne(testo), Pezzo{Testo(testo), inverso}});
}

void Tela::metti(std::size_t riga, std::size_t colonna, const RigaDelDisegno& pezzi) {
  for (const Pezzo& pezzo : pezzi) {
    metti(riga, colonna, pezzo.testo, pezzo.inverso);
    colonna += console::colonne(pezzo.testo);
  }
}

void Tela::segna(std::size_t riga, std::size_t da, std::size_t quante) {
  metti(riga, da, Testo(quante, '^'));
}

bool Tela::liberaIn(std::size_t riga, std::size_t colonna) const {
  return std::none_of(righe_[riga].begin(), righe_[riga].end(), [&](const Messo& messo) {
    return messo.colonna <= colonna && colonna < messo.colonna + messo.colonne;
  });
}

Righe Tela::fatte(std::size_t colonne) && {
  Righe fatte;
  fatte.reserve(righe_.size());
  for (Riga& riga : righe_) {
    fatte.push_back(fatta(riga, colonne));
  }
  return fatte;
}

RigaDelDisegno Tela::fatta(Riga& riga, std::size_t colonne) const {
  const auto prima = [](const Messo& a, const Messo& b) { return a.colonna < b.colonna; };
  if (!std::is_sorted(riga.begin(), riga.end(), prima)) {
    // Stable, so that of two pieces at the same column the one put first is kept.
    std::stable_sort(riga.begin(), riga.end(), prima);
  }
  RigaDelDisegno fatta;
  std::size_t usate = 0;
  std::size_t byte = 0;  // enough for the whole row in one run
  for (const Messo& messo : riga) {
    // Counts the blanks before a piece as well as its bytes, so a run does not reallocate as it
    // grows.
    byte = std::max(byte, messo.colonna) + messo.pezzo.testo.size();
  }
  const auto aggiungi = [&](std::string_view testo, bool inverso) {
    if (fatta.empty() || fatta.back().inverso != inverso) {
      fatta.push_back({Testo(), inverso});
      fatta.back().testo.reserve(byte);
    }
    fatta.back().testo += testo;
  };
  for (const Messo& messo : riga) {
    // After a piece at column 0 of 5 columns, usate is 5: one at 3 is dropped whole, one at 7 gets
    // 2 blanks before it.
    if (messo.colonna < usate) {
      continue;
    }
    if (messo.colonna > usate) {
      aggiungi(Testo(messo.colonna - usate, ' '), false);
    }
    usate = messo.colonna + messo.colonne;
    aggiungi(messo.pezzo.testo, messo.pezzo.inverso);
  }
  return usate > colonne ? tagliata(std::move(fatta), colonne) : fatta;
}
