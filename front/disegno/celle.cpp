/*
 * Makes the cells of the drawing in two steps: cellaNodo and cellaSalto settle the width a layout
 * needs, and completa later builds three rows of text to exactly that width. A word is shortened
 * before it is measured, so the width already allows for its dots.
 */
#include "celle.h"

#include <algorithm>

#include "colonne.h"
#include "segni.h"
#include "visibile.h"

namespace {

// The columns a word may take in its box: 16 on an 80-column console,
// fewer on a narrow one.
std::size_t parolaMassima(const console::Aspetto& aspetto) {
  // A console of 40 columns allows 8, and one of 32 or fewer allows 4.
  return static_cast<std::size_t>(std::clamp(aspetto.colonne / 2 - 12, 4, 16));
}

}  // namespace

Pezzo parolaMostrata(std::string_view parola, bool toccata, const console::Aspetto& aspetto) {
  const bool lunga = parola.size() > byteMostrati;
  std::string visibile = console::inFormaVisibile(parola.substr(0, byteMostrati));
  if (lunga) {
    visibile += puntini;  // cut below by entro, unless the first bytes take no room
  }
  return {entro(std::move(visibile), parolaMassima(aspetto)), toccata && aspetto.inverso};
}

std::string testoDelSalto(std::int32_t quanti) {
  return "... " + std::to_string(quanti) + (quanti == 1 ? " nodo ..." : " nodi ...");
}

namespace {

std::size_t cifre(std::int32_t numero) { return std::to_string(numero).size(); }

}  // namespace

Cella cellaNodo(std::int32_t posizione, std::string_view parola, bool toccata,
                const console::Aspetto& aspetto) {
  Cella cella;
  cella.posizione = posizione;
  cella.mostrata = parolaMostrata(parola, toccata, aspetto);
  cella.occupate = console::colonne(cella.mostrata.testo);
  // The 8 are the borders, blanks and link around the content: "uno" at position 0 gives 3 + 8 =
  // 11.
  cella.larghezza = std::max({cella.occupate, cifre(posizione), std::size_t{1}}) + 8;
  cella.toccata = toccata;
  return cella;
}

Cella cellaSalto(std::int32_t quanti) {
  Cella cella;
  cella.salto = quanti;
  cella.larghezza = std::string_view(testoDelSalto(quanti)).size();
  return cella;
}

void completa(Cella& cella) {
  // A filled sopra marks a finished cell, so a second call changes nothing.
  if (!cella.sopra.empty()) {
    return;
  }
  if (cella.salto > 0) {
    std::string testo = testoDelSalto(cella.salto);
    cella.sopra = std::string(testo.size(), ' ');
    cella.mezzo = {{std::move(testo), false}};
    cella.sotto = cella.sopra;
    return;
  }
  const std::string etichetta = "[" + std::to_string(cella.posizione) + "]";
  const std::size_t interno = cella.larghezza - 8;
  // interno is at least the number of digits in the position, so the count of dashes cannot wrap
  // below zero: position 12 with a one-column word gives interno 2 and no dashes.
  cella.sopra = "+" + etichetta + std::string(interno + 2 - etichetta.size(), '-') + "+---+";
  cella.mezzo = {{"| ", false},
                 cella.mostrata,
                 {std::string(interno - cella.occupate, ' ') + " | ", false},
                 {"o-+", false}};
  cella.sotto = "+" + std::string(interno + 2, '-') + "+---+";
}
