#include "tavola.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>

#include "catena_disegnata.h"
#include "colonne.h"
#include "scatola.h"

namespace {

using tratti::fine;
using tratti::freccia;
using tratti::margine;

// A row of boxes: their top edges, their middles, their bottom edges, the
// names of the pointers under them; and under one of them, the band of the
// node held outside the chain.
constexpr std::size_t righePerFila = 4;
constexpr std::size_t righeDellAParte = 3;

// The most rows of boxes worth giving a drawing so that a page holds two
// nodes, a pointer and the next.
constexpr std::size_t filePerUnDisegnoUtile = 4;

std::size_t cifre(std::int32_t numero) { return std::to_string(numero).size(); }

std::string etichetta(std::int32_t posizione) { return "[" + std::to_string(posizione) + "]"; }

}  // namespace

Tavola::Tavola(const Fotogrammi& operazione, const console::Aspetto& aspetto)
    : operazione_(operazione),
      aspetto_(aspetto),
      conAParte_(std::any_of(operazione.fotogrammi.begin(), operazione.fotogrammi.end(),
                             [](const Fotogramma& f) { return f.segni.aParte.has_value(); })) {
  misuraLeParole();
}

void Tavola::impagina(std::size_t colonne, std::size_t righe) {
  colonne_ = colonne;
  pagine_.clear();
  paginaDi_.clear();
  file_ = righe >= righeMinime() ? (righe - (conAParte_ ? righeDellAParte : 0)) / righePerFila : 0;
  if (file_ == 0 || operazione_.ultimoPosto < operazione_.primoPosto) {
    return;
  }
  // The operation's places on one page where they fit; else in pages of
  // as many as the widest box lets a page hold, the last one ending at the
  // last place, so that the nodes an end's step names together are on one
  // page. A frame shows the page of the first place it names, or, where it
  // names none, the page of the frame before.
  if (auto tutta = tuttaInUnaPagina(colonne_, file_)) {
    pagine_.push_back(std::move(*tutta));
    paginaDi_.assign(operazione_.fotogrammi.size(), 0);
  } else {
    postiPerPagina();
    if (prima_.posti == 0 || ultima_.posti == 0) {
      return;  // not even a box fits: the chain goes on one line
    }
    std::int32_t indice = 0;
    for (const Fotogramma& fotogramma : operazione_.fotogrammi) {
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
      const auto& aParte = operazione_.fotogrammi[i].segni.aParte;
      if (paginaDi_[i] == p && aParte && aParte->posto && sullaPagina(pagina, *aParte->posto)) {
        pagina.filaDellAParte = pagina.fila[static_cast<std::size_t>(*aParte->posto - pagina.da)];
        break;
      }
    }
  }
  // The band in the same rows on every page, so that the node apart does
  // not move when the page does: under the lowest of them.
  std::size_t piuGiu = 0;
  for (const Pagina& pagina : pagine_) {
    piuGiu = std::max(piuGiu, pagina.filaDellAParte);
  }
  for (Pagina& pagina : pagine_) {
    pagina.filaDellAParte = piuGiu;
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

std::size_t Tavola::righePerFile(std::size_t file) const {
  return file * righePerFila + (conAParte_ ? righeDellAParte : 0);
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
  for (const ParolaDelPosto& parola : operazione_.parole) {
    const std::size_t colonne =
        console::colonne(parolaMostrata(parola.parola, false, aspetto_).testo);
    if (!parole_.empty() && parole_.back().first == parola.posto) {
      parole_.back().second = std::max(parole_.back().second, colonne);
    } else {
      parole_.emplace_back(parola.posto, colonne);
    }
  }
  for (const Fotogramma& fotogramma : operazione_.fotogrammi) {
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
  larghezzaMassima_ = larghezza(operazione_.ultimoPosto);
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
  return interno + cornice;
}

// Every place of the operation on one page, each row of boxes holding as
// many as fit: nothing where they do not fit in the rows.
std::optional<Tavola::Pagina> Tavola::tuttaInUnaPagina(std::size_t colonne,
                                                       std::size_t file) const {
  const std::int32_t primo = operazione_.primoPosto;
  const std::int32_t ultimo = operazione_.ultimoPosto;
  if (ultimo - primo >= nodiPerPagina) {
    return std::nullopt;
  }
  std::pmr::vector<std::size_t> larghezze;
  for (std::int32_t posto = primo; posto <= ultimo; ++posto) {
    larghezze.push_back(larghezza(posto));
  }
  const auto dove = inFile(larghezze, colonne, file);
  if (!dove) {
    return std::nullopt;
  }
  Pagina pagina;
  pagina.da = primo;
  pagina.a = ultimo + 1;
  for (const Collocazione& collocazione : *dove) {
    pagina.fila.push_back(collocazione.fila);
    pagina.colonna.push_back(collocazione.colonna);
  }
  pagina.file = pagina.fila.empty() ? 0 : pagina.fila.back() + 1;
  return pagina;
}

// How many places a page holds, row by row, where every box is as wide as
// the widest of the operation's (those the frames may show): the first row
// leaves room for the count of the nodes before the page, the last for the
// count after it and the null.
void Tavola::postiPerPagina() {
  prima_ = capienza(colonne_, file_, false, true);
  mezzo_ = capienza(colonne_, file_, true, true);
  ultima_ = capienza(colonne_, file_, true, false);
  const std::int32_t primo = operazione_.primoPosto;
  inizioDellUltima_ = std::max(primo + prima_.posti, operazione_.ultimoPosto - ultima_.posti + 1);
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
      testoDelSalto(operazione_.ultimoPosto - operazione_.primoPosto + 1).size();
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
    if (operazione_.ultimoPosto < operazione_.primoPosto || tuttaInUnaPagina(colonne, file)) {
      break;
    }
    const std::int32_t posti = operazione_.ultimoPosto - operazione_.primoPosto + 1;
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
  const std::int32_t dopoLaPrima = operazione_.primoPosto + prima_.posti;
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
  const std::int32_t primo = operazione_.primoPosto;
  const std::int32_t dopoLaPrima = primo + prima_.posti;
  const Capienza* capienza = &mezzo_;
  std::int32_t da = 0;
  std::int32_t a = 0;
  if (indice == indiceDi(inizioDellUltima_)) {
    capienza = &ultima_;
    da = inizioDellUltima_;
    a = operazione_.ultimoPosto + 1;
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
                               const std::pmr::vector<std::size_t>& perFila,
                               std::size_t salto) const {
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
std::pmr::vector<std::int32_t> Tavola::fuoco(const Fotogramma& fotogramma) const {
  const SegniDelPasso& segni = fotogramma.segni;
  std::pmr::vector<std::int32_t> posti;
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

Righe Tavola::righe(std::size_t i) const {
  if (operazione_.ultimoPosto < operazione_.primoPosto) {
    return {riga(tratti::vuota)};  // no node, all through the operation
  }
  if (pagine_.empty() || pagine_[paginaDi_[i]].a == pagine_[paginaDi_[i]].da) {
    return inUnaRiga(i);
  }
  return disegnaPagina(pagine_[paginaDi_[i]], i);
}

// The page's rows of boxes as frame i has them, the pointers named under
// their nodes, and the band of the node apart under its row.
Righe Tavola::disegnaPagina(const Pagina& pagina, std::size_t i) const {
  const Fotogramma& fotogramma = operazione_.fotogrammi[i];
  const SegniDelPasso& segni = fotogramma.segni;
  const std::int32_t primo = fotogramma.primo;
  const std::int32_t dopoLUltimo = primo + fotogramma.nodi;
  const auto filaDi = [&](std::int32_t posto) {
    return pagina.fila[static_cast<std::size_t>(posto - pagina.da)];
  };

  // The chain as far as the page shows it: the nodes before it counted,
  // its nodes at their places, the nodes after it counted.
  CatenaDaDisegnare catena;
  catena.righePerFila = righePerFila;
  catena.testaSegnata = segni.testaCambiata;
  if (fotogramma.nodi > 0 && primo < pagina.da) {
    catena.elementi.push_back(
        {.dove = {0, margine}, .saltati = std::min(pagina.da, dopoLUltimo) - primo});
  } else if (fotogramma.nodi > 0 && (primo >= pagina.a || filaDi(primo) != 0)) {
    catena.testaVerso = etichetta(0);
  }
  Tela tela(pagina.file * righePerFila);
  for (std::int32_t posto = std::max(pagina.da, primo); posto < std::min(pagina.a, dopoLUltimo);
       ++posto) {
    const std::string* parola = operazione_.parola(posto, i);
    Scatola scatola = scatolaDi(posto - primo, parola != nullptr ? *parola : "?",
                                segni.toccato == posto, aspetto_);
    scatola.interno = larghezza(posto) - cornice;
    scatola.collegamentoSegnato = segni.collegamentoCambiato == posto;
    const Collocazione dove{filaDi(posto), pagina.colonne(posto)};
    catena.elementi.push_back({.dove = dove, .scatola = scatola});
    std::string nomi;
    for (const auto& [puntato, nome] : segni.nomi) {
      if (puntato == posto) {
        nomi += (nomi.empty() ? "" : ",") + nome;
      }
    }
    tela.metti(dove.fila * righePerFila + 3, dove.colonna,
               entro(nomi, larghezza(posto) + freccia.size()));
  }
  if (!catena.elementi.empty() && catena.elementi.back().saltati == 0 && dopoLUltimo > pagina.a) {
    const Elemento& ultimo = catena.elementi.back();
    catena.elementi.push_back(
        {.dove = {ultimo.dove.fila, ultimo.dove.colonna + ultimo.larghezza() + freccia.size()},
         .saltati = dopoLUltimo - pagina.a});
  }
  disegnaCatena(tela, catena, aspetto_);

  // The band of the node apart goes in after the names under its row.
  Righe banda;
  if (conAParte_) {
    banda = disegnaAParte(pagina, i, tela);
  }
  Righe righe = std::move(tela).fatte(colonne_);
  if (!banda.empty()) {
    const std::size_t sotto = (pagina.filaDellAParte + 1) * righePerFila;
    if (righe.size() < sotto) {
      righe.resize(sotto);  // a page of fewer rows than another
    }
    righe.insert(righe.begin() + static_cast<std::ptrdiff_t>(sotto),
                 std::make_move_iterator(banda.begin()), std::make_move_iterator(banda.end()));
  }
  return righe;
}

// The node apart, in the band under the page's row filaDellAParte: under
// its place where the page has it, else at the start; its next, an arrow up
// into the chain where the node it points to is just above, through the
// names of that row; else named.
Righe Tavola::disegnaAParte(const Pagina& pagina, std::size_t i, Tela& catena) const {
  const Fotogramma& fotogramma = operazione_.fotogrammi[i];
  Tela banda(righeDellAParte);
  const auto& aParte = fotogramma.segni.aParte;
  if (!aParte) {
    return std::move(banda).fatte(colonne_);
  }
  const auto filaDi = [&](std::int32_t posto) {
    return pagina.fila[static_cast<std::size_t>(posto - pagina.da)];
  };
  const bool alPosto = aParte->posto && sullaPagina(pagina, *aParte->posto) &&
                       filaDi(*aParte->posto) == pagina.filaDellAParte;
  Scatola scatola = aParte->rilasciato
                        ? scatolaRilasciata(aParte->appenaRilasciato, aspetto_)
                        : scatolaDi(std::nullopt, aParte->parola, aParte->nuovo, aspetto_);
  if (!aParte->rilasciato && alPosto) {
    scatola.interno = larghezza(*aParte->posto) - cornice;
  }
  const std::string coda =
      aParte->rilasciato
          ? std::string()
          : std::string(freccia) + (aParte->seguito
                                        ? " " + etichetta(*aParte->seguito - fotogramma.primo)
                                        : std::string(fine));
  // Under its place; where its place is on another page, in the column it
  // has there, so that it does not move when that page is shown.
  std::size_t colonna = margine;
  if (alPosto) {
    colonna = pagina.colonne(*aParte->posto);
  } else if (aParte->posto) {
    colonna = std::clamp(
        colonnaAltrove(*aParte->posto), margine,
        std::max(margine, colonne_ - std::min(colonne_, scatola.larghezza() + coda.size())));
  }
  scatola.collegamentoSegnato = aParte->seguitoCambiato;
  disegnaScatola(banda, 0, colonna, scatola, aspetto_);
  std::string nome(entro(aParte->nome, margine - 3));
  nome.resize(margine - 3, ' ');
  banda.metti(1, colonna - margine, nome + " ->");
  if (aParte->rilasciato) {
    return std::move(banda).fatte(colonne_);
  }
  const std::size_t dopo = colonna + scatola.larghezza();
  const std::size_t nomiSopra = pagina.filaDellAParte * righePerFila + 3;
  if (aParte->seguito && sullaPagina(pagina, *aParte->seguito) &&
      filaDi(*aParte->seguito) == pagina.filaDellAParte && *aParte->seguito >= fotogramma.primo &&
      *aParte->seguito < fotogramma.primo + fotogramma.nodi) {
    const std::size_t su = pagina.colonne(*aParte->seguito) + 2;
    if (su > dopo && catena.liberaIn(nomiSopra, su)) {
      banda.metti(1, dopo, std::string(su - dopo, '-') + "+");
      banda.metti(0, su, "|");
      catena.metti(nomiSopra, su, "^");
      return std::move(banda).fatte(colonne_);
    }
  }
  banda.metti(1, dopo, coda);
  return std::move(banda).fatte(colonne_);
}

// The column of a place on the page that holds it.
std::size_t Tavola::colonnaAltrove(std::int32_t posto) const {
  for (const Pagina& pagina : pagine_) {
    if (sullaPagina(pagina, posto)) {
      return pagina.colonne(posto);
    }
  }
  if (posto < operazione_.primoPosto || posto > operazione_.ultimoPosto) {
    return margine;
  }
  const Pagina sua = paginaNumero(indiceDi(posto));
  return sullaPagina(sua, posto) ? sua.colonne(posto) : margine;
}

// Where not even one box fits: the chain on one line,
// "testa -> uno -> due -> null", and the node apart after it.
Righe Tavola::inUnaRiga(std::size_t i) const {
  const Fotogramma& fotogramma = operazione_.fotogrammi[i];
  std::pmr::vector<std::string_view> parole;
  for (std::int32_t posto = fotogramma.primo; posto < fotogramma.primo + fotogramma.nodi; ++posto) {
    const std::string* parola = operazione_.parola(posto, i);
    if (parola == nullptr) {
      break;
    }
    parole.push_back(*parola);
  }
  std::optional<std::size_t> toccata;
  if (fotogramma.segni.toccato && *fotogramma.segni.toccato >= fotogramma.primo) {
    toccata = static_cast<std::size_t>(*fotogramma.segni.toccato - fotogramma.primo);
  }
  std::optional<std::size_t> collegata;
  if (const auto& posto = fotogramma.segni.collegamentoCambiato;
      posto && *posto >= fotogramma.primo && *posto < fotogramma.primo + fotogramma.nodi) {
    collegata = static_cast<std::size_t>(*posto - fotogramma.primo);
  }
  RigaDelDisegno riga = catenaInUnaRiga("", fotogramma.segni.testaCambiata, parole, fotogramma.nodi,
                                        toccata, aspetto_, colonne_, collegata)
                            .riga;
  if (const auto& aParte = fotogramma.segni.aParte) {
    riga.push_back({Testo("   " + aParte->nome + " : "), false});
    riga.push_back(aParte->rilasciato ? Pezzo{Testo("rilasciato"), false}
                                      : parolaMostrata(aParte->parola, false, aspetto_));
  }
  return {tagliata(std::move(riga), colonne_)};
}
