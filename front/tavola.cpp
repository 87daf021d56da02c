#include "tavola.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>

#include "celle.h"
#include "colonne.h"

namespace {

constexpr std::size_t margine = 8;  // "testa ->"
constexpr std::string_view freccia = "-->";
constexpr std::string_view fine = " null";
constexpr std::string_view continua = "      ->";
constexpr std::string_view rilasciato = "rilasciato";
// A row of boxes: their top edges, their middles, their bottom edges, the
// names of the pointers under them.
constexpr std::size_t righePerFila = 4;
constexpr std::size_t righeDellAParte = 3;
// The most rows of boxes worth giving a drawing so that a page holds two
// nodes, a pointer and the next.
constexpr std::size_t filePerUnDisegnoUtile = 4;

std::string testoDelSalto(std::int32_t quanti) {
  Cella salto = cellaSalto(quanti);
  completa(salto);
  return salto.mezzo.front().testo;
}

std::string etichetta(std::int32_t posizione) { return "[" + std::to_string(posizione) + "]"; }

std::size_t cifre(std::int32_t numero) { return std::to_string(numero).size(); }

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

Tavola::Tavola(const Registrazione& registrazione, const console::Aspetto& aspetto)
    : registrazione_(registrazione),
      aspetto_(aspetto),
      conAParte_(std::any_of(registrazione.fotogrammi.begin(), registrazione.fotogrammi.end(),
                             [](const Fotogramma& f) { return f.segni.aParte.has_value(); })) {
  misuraLeParole();
}

void Tavola::impagina(std::size_t colonne, std::size_t righe) {
  colonne_ = colonne;
  pagine_.clear();
  paginaDi_.clear();
  file_ = righe >= righeMinime() ? (righe - (conAParte_ ? righeDellAParte : 0)) / righePerFila : 0;
  if (file_ == 0 || registrazione_.ultimoPosto < registrazione_.primoPosto) {
    return;
  }
  // The operation's places on one page where they fit; else in pages of
  // as many as the widest box lets a page hold, the last one ending at the
  // last place, so that the nodes an end's step names together are on one
  // page. A frame shows the page of the first place it names, or, where it
  // names none, the page of the frame before.
  if (auto tutta = tuttaInUnaPagina(colonne_, file_)) {
    pagine_.push_back(std::move(*tutta));
    paginaDi_.assign(registrazione_.fotogrammi.size(), 0);
  } else {
    postiPerPagina();
    if (prima_.posti == 0 || ultima_.posti == 0) {
      return;  // not even a box fits: the chain goes on one line
    }
    std::int32_t indice = 0;
    for (const Fotogramma& fotogramma : registrazione_.fotogrammi) {
      const auto nomi = fuoco(fotogramma);
      if (!nomi.empty()) {
        indice = indiceDi(*std::min_element(nomi.begin(), nomi.end()));
      }
      const auto stessa = [&](const Pagina& p) { return p.indice == indice; };
      if (std::none_of(pagine_.begin(), pagine_.end(), stessa)) {
        pagine_.push_back(paginaNumero(indice));
      }
      paginaDi_.push_back(static_cast<std::size_t>(
          std::find_if(pagine_.begin(), pagine_.end(), stessa) - pagine_.begin()));
    }
  }
  // Where each page has the node apart at its place, its band goes under
  // that place's row of boxes; elsewhere, under the last.
  for (std::size_t p = 0; p < pagine_.size(); ++p) {
    Pagina& pagina = pagine_[p];
    pagina.filaDellAParte = pagina.file == 0 ? 0 : pagina.file - 1;
    for (std::size_t i = 0; i < paginaDi_.size(); ++i) {
      const auto& aParte = registrazione_.fotogrammi[i].segni.aParte;
      if (paginaDi_[i] == p && aParte && aParte->posto && sullaPagina(pagina, *aParte->posto)) {
        pagina.filaDellAParte = pagina.fila[static_cast<std::size_t>(*aParte->posto - pagina.da)];
        break;
      }
    }
  }
}

std::size_t Tavola::righeMinime() const {
  return righePerFila + (conAParte_ ? righeDellAParte : 0);
}

std::size_t Tavola::righeUsate(std::size_t righe) const {
  if (righe < righeMinime()) {
    return std::min<std::size_t>(righe, 1);
  }
  const std::size_t banda = conAParte_ ? righeDellAParte : 0;
  return (righe - banda) / righePerFila * righePerFila + banda;
}

std::size_t Tavola::righePerTutti(std::size_t colonne) const {
  const auto tutta = tuttaInUnaPagina(colonne, static_cast<std::size_t>(nodiPerPagina));
  const std::size_t file = tutta ? std::max<std::size_t>(tutta->file, 1) : nodiPerPagina;
  return file * righePerFila + (conAParte_ ? righeDellAParte : 0);
}

// The columns each word takes in its box, by place, the widest of those it
// has in the frames; and the places of the head the frames have, for the
// positions a place takes.
void Tavola::misuraLeParole() {
  for (const ParolaDelPosto& parola : registrazione_.parole) {
    const std::size_t colonne =
        console::colonne(parolaMostrata(parola.parola, false, aspetto_).testo);
    if (!parole_.empty() && parole_.back().first == parola.posto) {
      parole_.back().second = std::max(parole_.back().second, colonne);
    } else {
      parole_.emplace_back(parola.posto, colonne);
    }
  }
  for (const Fotogramma& fotogramma : registrazione_.fotogrammi) {
    if (std::find(teste_.begin(), teste_.end(), fotogramma.primo) == teste_.end()) {
      teste_.push_back(fotogramma.primo);
    }
    const auto& aParte = fotogramma.segni.aParte;
    if (aParte && aParte->posto && !aParte->rilasciato) {
      const std::size_t colonne =
          console::colonne(parolaMostrata(aParte->parola, false, aspetto_).testo);
      const auto dove = std::lower_bound(
          parole_.begin(), parole_.end(), *aParte->posto,
          [](const auto& parola, std::int32_t posto) { return parola.first < posto; });
      if (dove != parole_.end() && dove->first == *aParte->posto) {
        dove->second = std::max(dove->second, colonne);
      } else {
        parole_.insert(dove, {*aParte->posto, colonne});
      }
    }
  }
  larghezzaMassima_ = larghezza(registrazione_.ultimoPosto);
  for (const auto& parola : parole_) {
    larghezzaMassima_ = std::max(larghezzaMassima_, larghezza(parola.first));
  }
}

// The columns a place's box takes, its link included, in every frame of
// the operation: the widest of its word (as each frame has it), of the
// positions it takes, of one column.
std::size_t Tavola::larghezza(std::int32_t posto) const {
  std::size_t interno = 1;
  const auto parola =
      std::lower_bound(parole_.begin(), parole_.end(), posto,
                       [](const auto& p, std::int32_t cercato) { return p.first < cercato; });
  if (parola != parole_.end() && parola->first == posto) {
    interno = std::max(interno, parola->second);
  }
  for (const std::int32_t testa : teste_) {
    if (posto >= testa) {
      interno = std::max(interno, cifre(posto - testa));
    }
  }
  return interno + 8;
}

// Every place of the operation on one page, each row of boxes holding as
// many as fit: nothing where they do not fit in the rows.
std::optional<Tavola::Pagina> Tavola::tuttaInUnaPagina(std::size_t colonne,
                                                       std::size_t file) const {
  const std::int32_t primo = registrazione_.primoPosto;
  const std::int32_t ultimo = registrazione_.ultimoPosto;
  if (ultimo - primo >= nodiPerPagina) {
    return std::nullopt;
  }
  std::vector<std::size_t> perFila{0};
  std::size_t colonna = margine;
  for (std::int32_t posto = primo; posto <= ultimo; ++posto) {
    const std::size_t serve =
        larghezza(posto) + freccia.size() + (posto == ultimo ? fine.size() : 0);
    if (colonna + serve > colonne && perFila.back() > 0) {
      if (perFila.size() == file) {
        return std::nullopt;
      }
      perFila.push_back(0);
      colonna = margine;
    }
    if (colonna + serve > colonne) {
      return std::nullopt;  // not even alone in a row
    }
    ++perFila.back();
    colonna += serve;
  }
  return disponi(primo, ultimo + 1, perFila, 0);
}

// How many places a page holds, row by row, where every box is as wide as
// the widest of the operation's (those the frames may show): the first row
// leaves room for the count of the nodes before the page, the last for the
// count after it and the null.
void Tavola::postiPerPagina() {
  prima_ = capienza(colonne_, file_, false, true);
  mezzo_ = capienza(colonne_, file_, true, true);
  ultima_ = capienza(colonne_, file_, true, false);
  const std::int32_t primo = registrazione_.primoPosto;
  inizioDellUltima_ =
      std::max(primo + prima_.posti, registrazione_.ultimoPosto - ultima_.posti + 1);
  // Pages in the middle only where the first and the last leave places.
  if (inizioDellUltima_ > primo + prima_.posti && mezzo_.posti == 0) {
    prima_.posti = 0;
  }
}

// How many places each of file rows of boxes holds in colonne columns, with
// every box as wide as the widest; the first row after the count of the
// nodes before a page, the last before the count after it, where asked.
Tavola::Capienza Tavola::capienza(std::size_t colonne, std::size_t file, bool conPrima,
                                  bool conDopo) const {
  const std::size_t larga = larghezzaMassima_ + freccia.size();
  const std::size_t salto =
      testoDelSalto(registrazione_.ultimoPosto - registrazione_.primoPosto + 1).size();
  Capienza fatta;
  std::size_t totale = 0;
  for (std::size_t fila = 0; fila < file; ++fila) {
    std::size_t prima = margine + (fila == 0 && conPrima ? salto + freccia.size() : 0);
    prima += fila + 1 == file ? (conDopo ? salto + freccia.size() : 0) + fine.size() : 0;
    fatta.perFila.push_back(colonne > prima ? (colonne - prima) / larga : 0);
    totale += fatta.perFila.back();
  }
  fatta.posti = static_cast<std::int32_t>(std::min<std::size_t>(totale, nodiPerPagina));
  return fatta;
}

std::size_t Tavola::righeUtili(std::size_t colonne) const {
  std::size_t file = 1;
  for (; file < filePerUnDisegnoUtile; ++file) {
    if (registrazione_.ultimoPosto < registrazione_.primoPosto || tuttaInUnaPagina(colonne, file)) {
      break;
    }
    const std::int32_t posti = registrazione_.ultimoPosto - registrazione_.primoPosto + 1;
    const std::int32_t prima = capienza(colonne, file, false, true).posti;
    const std::int32_t ultima = capienza(colonne, file, true, false).posti;
    const std::int32_t mezzo = capienza(colonne, file, true, true).posti;
    if (prima >= 2 && ultima >= 2 && (mezzo >= 2 || prima + ultima >= posti)) {
      break;
    }
  }
  return file * righePerFila + (conAParte_ ? righeDellAParte : 0);
}

// The page of a place: the first, one in the middle, the last.
std::int32_t Tavola::indiceDi(std::int32_t posto) const {
  const std::int32_t dopoLaPrima = registrazione_.primoPosto + prima_.posti;
  const std::int32_t mezzo = std::max(mezzo_.posti, 1);
  if (posto >= inizioDellUltima_) {
    return inizioDellUltima_ > dopoLaPrima
               ? 1 + (inizioDellUltima_ - dopoLaPrima + mezzo - 1) / mezzo
               : 1;
  }
  if (posto < dopoLaPrima) {
    return 0;
  }
  return 1 + (posto - dopoLaPrima) / mezzo;
}

Tavola::Pagina Tavola::paginaNumero(std::int32_t indice) const {
  const std::int32_t primo = registrazione_.primoPosto;
  const std::int32_t dopoLaPrima = primo + prima_.posti;
  const Capienza* capienza = &mezzo_;
  std::int32_t da = 0;
  std::int32_t a = 0;
  if (indice == indiceDi(inizioDellUltima_)) {
    capienza = &ultima_;
    da = inizioDellUltima_;
    a = registrazione_.ultimoPosto + 1;
  } else if (indice == 0) {
    capienza = &prima_;
    da = primo;
    a = dopoLaPrima;
  } else {
    da = dopoLaPrima + (indice - 1) * mezzo_.posti;
    a = std::min(da + mezzo_.posti, inizioDellUltima_);
  }
  Pagina pagina =
      disponi(da, a, capienza->perFila, da > primo ? testoDelSalto(da - primo).size() : 0);
  pagina.indice = indice;
  return pagina;
}

// The places [da, a) in rows of perFila places each, after the count of
// the nodes before them (salto columns, where there is one).
Tavola::Pagina Tavola::disponi(std::int32_t da, std::int32_t a,
                               const std::vector<std::size_t>& perFila, std::size_t salto) const {
  Pagina pagina;
  pagina.da = da;
  pagina.a = a;
  std::size_t fila = 0;
  std::size_t inFila = 0;
  std::size_t colonna = margine + (salto > 0 ? salto + freccia.size() : 0);
  for (std::int32_t posto = da; posto < a; ++posto) {
    if (inFila == perFila[fila] && fila + 1 < perFila.size()) {
      ++fila;
      inFila = 0;
      colonna = margine;
    }
    pagina.colonna.push_back(colonna);
    pagina.fila.push_back(fila);
    colonna += larghezza(posto) + freccia.size();
    ++inFila;
  }
  pagina.file = pagina.fila.empty() ? 0 : pagina.fila.back() + 1;
  return pagina;
}

// The places the frame must show together: those its pointers name, the
// node it touched, the link it set, the head it moved, where the next of
// the node apart points.
std::vector<std::int32_t> Tavola::fuoco(const Fotogramma& fotogramma) const {
  const SegniDelPasso& segni = fotogramma.segni;
  std::vector<std::int32_t> posti;
  for (const auto& [posto, nome] : segni.nomi) {
    posti.push_back(posto);
  }
  for (const auto& posto : {segni.toccato, segni.collegamentoCambiato}) {
    if (posto) {
      posti.push_back(*posto);
    }
  }
  if (segni.testaCambiata && fotogramma.nodi > 0) {
    posti.push_back(fotogramma.primo);
  }
  if (segni.aParte && segni.aParte->seguito) {
    posti.push_back(*segni.aParte->seguito);
  }
  return posti;
}

std::vector<RigaDelDisegno> Tavola::righe(std::size_t i) const {
  if (registrazione_.ultimoPosto < registrazione_.primoPosto) {
    return {{{"testa --> null", false}}};  // no node, all through the operation
  }
  if (pagine_.empty() || pagine_[paginaDi_[i]].a == pagine_[paginaDi_[i]].da) {
    return inUnaRiga(i);
  }
  std::vector<RigaDelDisegno> righe;
  disegnaCatena(pagine_[paginaDi_[i]], i, righe);
  return righe;
}

// The page's rows of boxes as frame i has them, and the band of the node
// apart under its row.
void Tavola::disegnaCatena(const Pagina& pagina, std::size_t i,
                           std::vector<RigaDelDisegno>& righe) const {
  const Fotogramma& fotogramma = registrazione_.fotogrammi[i];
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
    const std::string* parola = registrazione_.parola(posto, i);
    const bool toccata = segni.toccato == posto;
    const bool collegamento = segni.collegamentoCambiato == posto;
    const Pezzo mostrata = parolaMostrata(parola != nullptr ? *parola : "?", toccata, aspetto_);
    const std::size_t occupate = console::colonne(mostrata.testo);
    const std::string nome = etichetta(posto - primo);
    riga(fila, sopra)
        .metti(colonna, "+" + nome + std::string(interno + 2 - nome.size(), '-') + "+---+");
    riga(fila, mezzo).metti(colonna, "| ");
    riga(fila, mezzo).metti(colonna + 2, mostrata.testo, mostrata.inverso);
    riga(fila, mezzo).metti(colonna + 2 + occupate, std::string(interno - occupate, ' ') + " | ");
    riga(fila, mezzo).metti(colonna + interno + 5, "o-+", collegamento && inverso);
    riga(fila, sotto)
        .metti(colonna, bordoDiSotto(interno, toccata && !inverso ? occupate : 0, false));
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
          .metti(0, std::string(continua));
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
  const Fotogramma& fotogramma = registrazione_.fotogrammi[i];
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
  const Fotogramma& fotogramma = registrazione_.fotogrammi[i];
  RigaDelDisegno riga{{"testa", fotogramma.segni.testaCambiata && aspetto_.inverso}};
  for (std::int32_t posto = fotogramma.primo; posto < fotogramma.primo + fotogramma.nodi; ++posto) {
    const std::string* parola = registrazione_.parola(posto, i);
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
