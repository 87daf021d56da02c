/*
 * Draws a chain already laid out onto a Tela, in one pass where each element adds its box or count
 * and the arrow that leaves it. The layout comes first: the widths from larghezza go to inFile,
 * and the places it returns must be in dove before disegnaCatena runs, which checks no fit itself.
 * catenaInUnaRiga needs no layout and leaves the cut to its caller.
 */
#include "catena_disegnata.h"

#include <algorithm>

#include "colonne.h"

using namespace tratti;

namespace {

// "------>": an arrow of quante columns.
std::string frecciaLunga(std::size_t quante) {
  return quante == 0 ? std::string() : std::string(quante - 1, '-') + ">";
}

}  // namespace

std::string testoDelSalto(std::int32_t quanti) {
  return "... " + std::to_string(quanti) + (quanti == 1 ? " nodo ..." : " nodi ...");
}

std::size_t Elemento::larghezza() const {
  return saltati > 0 ? testoDelSalto(saltati).size() : scatola.larghezza();
}

void disegnaCatena(Tela& tela, const CatenaDaDisegnare& catena, const console::Aspetto& aspetto) {
  const std::size_t perFila = catena.righePerFila;
  // Head, arrows and counts go on the middle row of the boxes: with perFila 3, the boxes of fila 1
  // have their middle on text row 4 and their bottom edge on row 5.
  const auto mezzo = [perFila](std::size_t fila) { return fila * perFila + 1; };
  const auto sotto = [perFila](std::size_t fila) { return fila * perFila + 2; };
  const auto& elementi = catena.elementi;
  const bool testaInversa = catena.testaSegnata && aspetto.inverso;

  // The head pointer, as far as the first element.
  std::size_t finoA = margine;
  if (catena.testaVerso) {
    tela.metti(mezzo(0), 0, std::string(testa) + " " + *catena.testaVerso, testaInversa);
  } else if (elementi.empty()) {
    // Only "testa -->", 9 of the 14 columns, takes the mark; the null is written apart so that it
    // stays plain.
    finoA = vuota.size() - fine.size();
    tela.metti(mezzo(0), 0, vuota.substr(0, finoA), testaInversa);
    tela.metti(mezzo(0), finoA, fine);
  } else {
    finoA = elementi.front().dove.colonna;
    // The six columns of "testa " come off the room: an element at column 8 leaves 2, hence "->".
    // The min keeps the unsigned subtraction from wrapping.
    tela.metti(mezzo(0), 0, "testa " + frecciaLunga(finoA - std::min(finoA, std::size_t{6})),
               testaInversa);
  }
  if (catena.testaSegnata && !aspetto.inverso) {
    tela.segna(sotto(0), 0, finoA);
  }

  // Each element, and its arrow to the next.
  for (std::size_t i = 0; i < elementi.size(); ++i) {
    const Elemento& elemento = elementi[i];
    const auto [fila, colonna] = elemento.dove;
    if (elemento.saltati > 0) {
      tela.metti(mezzo(fila), colonna, testoDelSalto(elemento.saltati));
    } else {
      disegnaScatola(tela, fila * perFila, colonna, elemento.scatola, aspetto);
    }
    const std::size_t dopo = colonna + elemento.larghezza();
    if (i + 1 == elementi.size()) {
      tela.metti(mezzo(fila), dopo, std::string(freccia) + std::string(fine));
      continue;
    }
    const Collocazione prossimo = elementi[i + 1].dove;
    if (prossimo.fila == fila) {
      tela.metti(mezzo(fila), dopo,
                 frecciaLunga(prossimo.colonna - std::min(prossimo.colonna, dopo)));
    } else {
      tela.metti(mezzo(fila), dopo, freccia);
      tela.metti(mezzo(prossimo.fila), 0, seguito);
    }
  }
}

std::optional<std::pmr::vector<Collocazione>> inFile(std::span<const std::size_t> larghezze,
                                                     std::size_t colonne, std::size_t fileMassime) {
  std::pmr::vector<Collocazione> dove;
  dove.reserve(larghezze.size());
  std::size_t fila = 0;
  std::size_t usate = margine;
  for (std::size_t i = 0; i < larghezze.size(); ++i) {
    // Three boxes 11 wide in 40 columns: the first two go to columns 8 and 22; the last needs 11 +
    // 3 + 5 = 19, too much from column 36, so it moves to column 8 of the next row.
    const std::size_t serve =
        larghezze[i] + freccia.size() + (i + 1 == larghezze.size() ? fine.size() : 0);
    // Past this check an element fits on a fresh row, so a single step down is enough below.
    if (margine + serve > colonne) {
      return std::nullopt;  // not even alone in a row
    }
    if (i > 0 && usate + serve > colonne) {
      ++fila;
      usate = margine;
    }
    if (fila >= fileMassime) {
      return std::nullopt;
    }
    dove.push_back({fila, usate});
    usate += larghezze[i] + freccia.size();
  }
  return dove;
}

InUnaRiga catenaInUnaRiga(std::string_view prima, bool testaSegnata,
                          std::span<const std::string_view> parole, std::int32_t nodi,
                          std::optional<std::size_t> toccata, const console::Aspetto& aspetto,
                          std::size_t colonne, std::optional<std::size_t> collegata) {
  InUnaRiga fatta;
  RigaDelDisegno& riga = fatta.riga;
  if (!prima.empty()) {
    riga.push_back({Testo(prima), false});
  }
  riga.push_back({Testo("testa"), testaSegnata && aspetto.inverso});
  std::size_t usate = colonneDi(riga);
  std::size_t mostrate = 0;
  // Stops for width only once past colonne, so a line with words left over is already too long and
  // the caller's cut shows it.
  for (; mostrate < parole.size() && usate <= colonne; ++mostrate) {
    const bool dopoLaCollegata = mostrate > 0 && collegata == mostrate - 1;
    riga.push_back({Testo(" -> "), dopoLaCollegata && aspetto.inverso});
    usate += 4;
    const bool segnata = toccata == mostrate;
    riga.push_back(parolaMostrata(parole[mostrate], segnata, aspetto));
    const std::size_t larga = console::colonne(riga.back().testo);
    if (segnata) {
      fatta.segnata = {usate, usate + larga};
    }
    usate += larga;
  }
  // The arrow after the last word shown is written here, not in the loop; when marked it is a run
  // of its own, so that reverse video ends before the null or the dots.
  const bool ultimaCollegata = mostrate > 0 && collegata == mostrate - 1;
  if (ultimaCollegata && aspetto.inverso) {
    riga.push_back({Testo(" -> "), true});
    riga.push_back({Testo(mostrate == static_cast<std::size_t>(nodi) ? "null" : "..."), false});
  } else {
    riga.push_back(
        {Testo(mostrate == static_cast<std::size_t>(nodi) ? " -> null" : " -> ..."), false});
  }
  return fatta;
}
