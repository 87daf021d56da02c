// The rows of step mode's drawing: a page's rows of boxes as a frame has
// them, the node apart in its band, or the whole chain on one line.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "celle.h"
#include "colonne.h"
#include "tavola.h"
#include "tavola_misure.h"

using namespace tavola;

namespace {

std::string etichetta(std::int32_t posizione) { return "[" + std::to_string(posizione) + "]"; }

// A box's bottom edge, its inside interno columns wide: '^' under the
// first parola columns of its word, or under its link, where they mark it.
std::string bordoDiSotto(std::size_t interno, std::size_t parola, bool link, char linea = '-') {
  std::string bordo = "+";
  bordo += linea;
  bordo += std::string(parola, '^') + std::string(interno - parola, linea);
  bordo += linea;
  bordo += "+";
  bordo += link ? std::string(3, '^') : std::string(3, linea);
  bordo += "+";
  return bordo;
}

// "------>": an arrow of quante columns.
std::string frecciaLunga(std::size_t quante) {
  return quante == 0 ? std::string() : std::string(quante - 1, '-') + ">";
}

}  // namespace

// A row being drawn: pieces put at their columns, joined left to right with
// blanks between.
class Tavola::Riga {
 public:
  void metti(std::size_t colonna, std::string testo, bool inverso = false) {
    if (pezzi_.empty()) {
      pezzi_.reserve(16);
    }
    if (!testo.empty()) {
      const std::size_t colonne = console::colonne(testo);
      pezzi_.push_back({colonna, colonne, Pezzo{std::move(testo), inverso}});
    }
  }

  // The pieces one after another from colonna.
  void metti(std::size_t colonna, const RigaDelDisegno& pezzi) {
    for (const Pezzo& pezzo : pezzi) {
      metti(colonna, pezzo.testo, pezzo.inverso);
      colonna += console::colonne(pezzo.testo);
    }
  }

  // '^' under the columns [da, da + quante).
  void segna(std::size_t da, std::size_t quante) { metti(da, std::string(quante, '^')); }

  // True where no piece takes the column.
  bool liberaIn(std::size_t colonna) const {
    return std::none_of(pezzi_.begin(), pezzi_.end(), [&](const Messo& messo) {
      return messo.colonna <= colonna && colonna < messo.colonna + messo.colonne;
    });
  }

  // The row, cut to colonne: a piece for each run in reverse video or
  // not. Pieces do not overlap: one that would is left out.
  RigaDelDisegno fatta(std::size_t colonne) && {
    const auto prima = [](const Messo& a, const Messo& b) { return a.colonna < b.colonna; };
    if (!std::is_sorted(pezzi_.begin(), pezzi_.end(), prima)) {
      std::stable_sort(pezzi_.begin(), pezzi_.end(), prima);
    }
    RigaDelDisegno riga;
    std::size_t usate = 0;
    std::size_t byte = 0;  // enough for the whole row in one run
    for (const Messo& messo : pezzi_) {
      byte = std::max(byte, messo.colonna) + messo.pezzo.testo.size();
    }
    const auto aggiungi = [&](std::string_view testo, bool inverso) {
      if (riga.empty() || riga.back().inverso != inverso) {
        riga.push_back({{}, inverso});
        riga.back().testo.reserve(byte);
      }
      riga.back().testo += testo;
    };
    for (const Messo& messo : pezzi_) {
      if (messo.colonna < usate) {
        continue;
      }
      if (messo.colonna > usate) {
        aggiungi(std::string(messo.colonna - usate, ' '), false);
      }
      usate = messo.colonna + messo.colonne;
      aggiungi(messo.pezzo.testo, messo.pezzo.inverso);
    }
    return usate > colonne ? tagliata(std::move(riga), colonne) : riga;
  }

 private:
  struct Messo {
    std::size_t colonna;
    std::size_t colonne;
    Pezzo pezzo;
  };
  std::vector<Messo> pezzi_;
};
// The page's rows of boxes as frame i has them, and the band of the node
// apart under its row.
void Tavola::disegnaCatena(const Pagina& pagina, std::size_t i,
                           std::vector<RigaDelDisegno>& righe) const {
  const Fotogramma& fotogramma = operazione_.fotogrammi[i];
  const SegniDelPasso& segni = fotogramma.segni;
  const bool inverso = aspetto_.inverso;
  const std::int32_t primo = fotogramma.primo;
  const std::int32_t dopoLUltimo = primo + fotogramma.nodi;
  const auto inCatena = [&](std::int32_t posto) { return posto >= primo && posto < dopoLUltimo; };
  std::vector<Riga> file(pagina.file * righePerFila);
  const auto riga = [&](std::size_t fila, std::size_t quale) -> Riga& {
    return file[fila * righePerFila + quale];
  };
  enum : std::size_t { sopra, mezzo, sotto, nomi };

  // The head pointer.
  std::size_t finoA = 0;  // the columns it takes
  if (fotogramma.nodi == 0) {
    riga(0, mezzo).metti(0, "testa -->", segni.testaCambiata && inverso);
    riga(0, mezzo).metti(9, std::string(fine));
    finoA = 9;
  } else if (primo < pagina.da) {
    riga(0, mezzo).metti(0, "testa ->", segni.testaCambiata && inverso);
    const std::int32_t prima = std::min(pagina.da, dopoLUltimo) - primo;
    std::string salto = testoDelSalto(prima);
    const std::size_t dopoIlSalto = margine + salto.size();
    riga(0, mezzo).metti(margine, std::move(salto));
    if (dopoLUltimo <= pagina.da) {
      riga(0, mezzo).metti(dopoIlSalto, std::string(freccia) + std::string(fine));
    } else {
      riga(0, mezzo).metti(dopoIlSalto, frecciaLunga(pagina.colonne(pagina.da) - dopoIlSalto));
    }
    finoA = margine;
  } else if (primo < pagina.a && pagina.fila[static_cast<std::size_t>(primo - pagina.da)] == 0) {
    finoA = pagina.colonne(primo);
    riga(0, mezzo).metti(0, "testa " + frecciaLunga(finoA - 6), segni.testaCambiata && inverso);
  } else {
    riga(0, mezzo).metti(0, "testa -> " + etichetta(0), segni.testaCambiata && inverso);
    finoA = margine;
  }
  if (segni.testaCambiata && !inverso) {
    riga(0, sotto).segna(0, finoA);
  }

  // The boxes of the nodes in the chain, with their links.
  for (std::int32_t posto = std::max(pagina.da, primo); posto < std::min(pagina.a, dopoLUltimo);
       ++posto) {
    const std::size_t fila = pagina.fila[static_cast<std::size_t>(posto - pagina.da)];
    const std::size_t colonna = pagina.colonne(posto);
    const std::size_t larga = larghezza(posto);
    const std::size_t interno = larga - 8;
    const std::string* parola = operazione_.parola(posto, i);
    const bool toccata = segni.toccato == posto;
    const bool collegamento = segni.collegamentoCambiato == posto;
    // The box as the drawing below a screen makes it, as wide as the place's
    // in every frame; its link in reverse video, or its marks in its bottom
    // edge.
    Cella cella = cellaNodo(posto - primo, parola != nullptr ? *parola : "?", toccata, aspetto_);
    cella.larghezza = larga;
    completa(cella);
    cella.mezzo.back().inverso = collegamento && inverso;
    riga(fila, sopra).metti(colonna, std::move(cella.sopra));
    riga(fila, mezzo).metti(colonna, cella.mezzo);
    riga(fila, sotto)
        .metti(colonna, bordoDiSotto(interno, toccata && !inverso ? cella.occupate : 0, false));
    // Its link: to the next box, to the next row, to null, or to the count
    // of the nodes after the page.
    const std::size_t dopo = colonna + larga;
    const std::int32_t seguente = posto + 1;
    if (!inCatena(seguente)) {
      riga(fila, mezzo).metti(dopo, std::string(freccia) + std::string(fine));
    } else if (seguente >= pagina.a) {
      riga(fila, mezzo)
          .metti(dopo, std::string(freccia) + testoDelSalto(dopoLUltimo - seguente) +
                           std::string(freccia) + std::string(fine));
    } else if (pagina.fila[static_cast<std::size_t>(seguente - pagina.da)] == fila) {
      riga(fila, mezzo).metti(dopo, frecciaLunga(pagina.colonne(seguente) - dopo));
    } else {
      riga(fila, mezzo).metti(dopo, std::string(freccia));
      riga(pagina.fila[static_cast<std::size_t>(seguente - pagina.da)], mezzo)
          .metti(0, std::string(tratti::seguito));
    }
    if (collegamento && !inverso) {
      riga(fila, sotto).segna(dopo, freccia.size());
    }
    std::string nomiQui;
    for (const auto& [puntato, nomeDelPuntatore] : segni.nomi) {
      if (puntato == posto) {
        nomiQui += (nomiQui.empty() ? "" : ",") + nomeDelPuntatore;
      }
    }
    riga(fila, nomi).metti(colonna, entro(std::move(nomiQui), larga + freccia.size()));
  }

  for (std::size_t fila = 0; fila < pagina.file; ++fila) {
    for (std::size_t quale = 0; quale < righePerFila; ++quale) {
      if (fila == pagina.filaDellAParte && quale == nomi && conAParte_) {
        // The band of the node apart may draw its arrow through the names.
        std::vector<Riga> banda(righeDellAParte);
        disegnaAParte(pagina, i, banda, riga(fila, nomi));
        righe.push_back(std::move(riga(fila, nomi)).fatta(colonne_));
        for (Riga& r : banda) {
          righe.push_back(std::move(r).fatta(colonne_));
        }
        continue;
      }
      righe.push_back(std::move(riga(fila, quale)).fatta(colonne_));
    }
  }
}

// The node apart, in the band under the page's row filaDellAParte: under
// its place where the page has it, else at the start; its next, an arrow up
// into the chain where the node it points to is just above, through the
// names of that row; else named.
void Tavola::disegnaAParte(const Pagina& pagina, std::size_t i, std::vector<Riga>& banda,
                           Riga& nomiSopra) const {
  const Fotogramma& fotogramma = operazione_.fotogrammi[i];
  const auto& aParte = fotogramma.segni.aParte;
  if (!aParte) {
    return;
  }
  const bool inverso = aspetto_.inverso;
  const auto filaDi = [&](std::int32_t posto) {
    return pagina.fila[static_cast<std::size_t>(posto - pagina.da)];
  };
  const bool alPosto = aParte->posto && sullaPagina(pagina, *aParte->posto) &&
                       filaDi(*aParte->posto) == pagina.filaDellAParte;
  const std::size_t colonna = alPosto ? pagina.colonne(*aParte->posto) : margine;
  Pezzo mostrata = aParte->rilasciato ? Pezzo{std::string(rilasciato), false}
                                      : parolaMostrata(aParte->parola, false, aspetto_);
  mostrata.inverso = inverso && (aParte->rilasciato ? aParte->appenaRilasciato : aParte->nuovo);
  const std::size_t occupate = console::colonne(mostrata.testo);
  const std::size_t interno = aParte->rilasciato || !alPosto ? std::max<std::size_t>(occupate, 1)
                                                             : larghezza(*aParte->posto) - 8;
  const char linea = aParte->rilasciato ? '~' : '-';
  const std::string bordo =
      "+" + std::string(interno + 2, linea) + "+" + std::string(3, linea) + "+";
  banda[0].metti(colonna, bordo);
  const bool parolaSegnata =
      !inverso && (aParte->rilasciato ? aParte->appenaRilasciato : aParte->nuovo);
  banda[2].metti(colonna, bordoDiSotto(interno, parolaSegnata ? occupate : 0,
                                       !inverso && aParte->seguitoCambiato, linea));
  std::string nome = entro(aParte->nome, margine - 3);
  nome.resize(margine - 3, ' ');
  banda[1].metti(colonna - margine, nome + " ->");
  banda[1].metti(colonna, "| ");
  banda[1].metti(colonna + 2, mostrata.testo, mostrata.inverso);
  banda[1].metti(colonna + 2 + occupate, std::string(interno - occupate, ' ') + " | ");
  if (aParte->rilasciato) {
    banda[1].metti(colonna + interno + 5, "? |");
    return;
  }
  banda[1].metti(colonna + interno + 5, "o-+", aParte->seguitoCambiato && inverso);
  const std::size_t dopo = colonna + interno + 8;
  if (aParte->seguito && sullaPagina(pagina, *aParte->seguito) &&
      filaDi(*aParte->seguito) == pagina.filaDellAParte && *aParte->seguito >= fotogramma.primo &&
      *aParte->seguito < fotogramma.primo + fotogramma.nodi) {
    const std::size_t su = pagina.colonne(*aParte->seguito) + 2;
    if (su > dopo && nomiSopra.liberaIn(su)) {
      banda[1].metti(dopo, std::string(su - dopo, '-') + "+");
      banda[0].metti(su, "|");
      nomiSopra.metti(su, "^");
      return;
    }
  }
  banda[1].metti(dopo, std::string(freccia) +
                           (aParte->seguito ? " " + etichetta(*aParte->seguito - fotogramma.primo)
                                            : std::string(fine)));
}

// Where not even one box fits: the chain on one line,
// "testa -> uno -> due -> null", and the node apart after it.
std::vector<RigaDelDisegno> Tavola::inUnaRiga(std::size_t i) const {
  const Fotogramma& fotogramma = operazione_.fotogrammi[i];
  RigaDelDisegno riga{{"testa", fotogramma.segni.testaCambiata && aspetto_.inverso}};
  for (std::int32_t posto = fotogramma.primo; posto < fotogramma.primo + fotogramma.nodi; ++posto) {
    const std::string* parola = operazione_.parola(posto, i);
    if (parola == nullptr || colonneDi(riga) > colonne_) {
      riga.push_back({" -> ...", false});
      break;
    }
    riga.push_back({" -> ", false});
    riga.push_back(parolaMostrata(*parola, fotogramma.segni.toccato == posto, aspetto_));
  }
  if (riga.back().testo != " -> ...") {
    riga.push_back({" -> null", false});
  }
  if (const auto& aParte = fotogramma.segni.aParte) {
    riga.push_back({"   " + aParte->nome + " : ", false});
    riga.push_back(aParte->rilasciato ? Pezzo{std::string(rilasciato), false}
                                      : parolaMostrata(aParte->parola, false, aspetto_));
  }
  return {tagliata(std::move(riga), colonne_)};
}
