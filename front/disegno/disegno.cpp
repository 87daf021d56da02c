#include "disegno.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "catena_disegnata.h"
#include "colonne.h"
#include "nodi_mostrati.h"
#include "scatola.h"
#include "tela.h"

namespace {

using tratti::margine;
constexpr std::string_view eliminato = "nodo eliminato : ";
constexpr std::size_t righePerFila = 3;

class Disegnatore {
 public:
  Disegnatore(const Letti& letti, std::int32_t nodi, std::int32_t lunghezza, const Segni& segni,
              const console::Aspetto& aspetto)
      : nodi_(nodi),
        lunghezza_(lunghezza),
        segni_(segni),
        marcate_(posizioniNominate(segni)),
        aspetto_(aspetto),
        utili_(colonneUtili(aspetto)),
        letti_(letti) {}

  Righe disegna(std::size_t righe) {
    const std::size_t sotto = segni_.tolto ? 1 : 0;
    Righe disegno;
    if (auto catena = catenaEntro(righe - std::min(righe, 1 + sotto))) {
      disegno.push_back(riga(entro("lunghezza : " + std::to_string(lunghezza_), utili_)));
      aggiungiCatena(*catena, disegno);
    } else if (righe >= 1) {
      aggiungiInUnaRiga(righe - 1 - std::min(righe - 1, sotto), disegno);
    } else {
      return disegno;
    }
    if (segni_.tolto && disegno.size() < righe) {
      RigaDelDisegno tolto = riga(eliminato);
      tolto.push_back(parolaMostrata(*segni_.tolto, true, aspetto_));
      disegno.push_back(tagliata(std::move(tolto), utili_));
    }
    if (disegno.size() < righe) {
      disegno.insert(disegno.begin(), RigaDelDisegno{});
    }
    return disegno;
  }

 private:
  // The most nodes whose boxes fit in righe rows of text, laid out; or
  // nothing.
  std::optional<CatenaDaDisegnare> catenaEntro(std::size_t righe) {
    if (nodi_ == 0) {
      return righe >= 1 ? std::optional<CatenaDaDisegnare>(CatenaDaDisegnare{}) : std::nullopt;
    }
    if (righe < righePerFila) {
      return std::nullopt;
    }
    // More nodes from each end never take fewer rows: the most that fit are
    // found by halving, from no more than the rows and the width could hold
    // (each box takes three rows and at least a dozen columns, its arrow
    // included), so that no box is made that could not be shown.
    const std::size_t file = righe / righePerFila;
    const auto stanno = [&](std::int32_t k) { return scegli(k, file); };
    const std::size_t perRiga = utili_ > margine ? (utili_ - margine) / 12 : 0;
    const auto alPiu = static_cast<std::int32_t>(
        std::min<std::size_t>((file * perRiga + 1) / 2, static_cast<std::size_t>(nodiPerLato)));
    std::int32_t alto = std::max(std::min((nodi_ + 1) / 2, alPiu), 1);
    if (auto tutte = stanno(alto)) {
      return tutte;
    }
    std::int32_t basso = 0;  // the most known to fit; 0: none
    while (alto - basso > 1) {
      const std::int32_t mezzo = basso + (alto - basso) / 2;
      (stanno(mezzo) ? basso : alto) = mezzo;
    }
    return basso > 0 ? stanno(basso) : std::nullopt;
  }

  // The box of letti_[i], made the first time it is asked for.
  const Scatola& scatola(std::size_t i) {
    if (scatole_.empty()) {
      scatole_.resize(letti_.size());
    }
    if (!scatole_[i]) {
      const Letto& letto = letti_[i];
      scatole_[i] =
          scatolaDi(letto.posizione, letto.parola, segni_.toccato == letto.posizione, aspetto_);
    }
    return *scatole_[i];
  }

  // The first k nodes, those marked, and the last k, with the count of
  // those left out between them, in file rows of boxes; nothing where they
  // do not fit.
  std::optional<CatenaDaDisegnare> scegli(std::int32_t k, std::size_t file) {
    CatenaDaDisegnare catena;
    std::int32_t dopo = 0;  // the position after the last element chosen
    for (std::size_t i = 0; i < letti_.size(); ++i) {
      const std::int32_t posizione = letti_[i].posizione;
      if (posizione >= k && posizione < nodi_ - k && !segnata(posizione)) {
        continue;
      }
      if (posizione == dopo + 1 && i > 0 && letti_[i - 1].posizione == dopo) {
        catena.elementi.push_back(
            {.scatola = scatola(i - 1)});  // a node in place of "... 1 nodo ..."
      } else if (posizione > dopo) {
        catena.elementi.push_back({.saltati = posizione - dopo});
      }
      catena.elementi.push_back({.scatola = scatola(i)});
      dopo = posizione + 1;
    }
    std::pmr::vector<std::size_t> larghezze;
    larghezze.reserve(catena.elementi.size());
    for (const Elemento& elemento : catena.elementi) {
      larghezze.push_back(elemento.larghezza());
    }
    const auto dove = inFile(larghezze, utili_, file);
    if (!dove) {
      return std::nullopt;
    }
    for (std::size_t i = 0; i < dove->size(); ++i) {
      catena.elementi[i].dove = (*dove)[i];
    }
    return catena;
  }

  void aggiungiCatena(const CatenaDaDisegnare& catena, Righe& disegno) const {
    const std::size_t file = catena.elementi.empty() ? 1 : catena.elementi.back().dove.fila + 1;
    Tela tela(file * righePerFila);
    disegnaCatena(tela, catena, aspetto_);
    for (RigaDelDisegno& fatta : std::move(tela).fatte(utili_)) {
      if (!fatta.empty()) {
        disegno.push_back(std::move(fatta));
      }
    }
  }

  // The list on one line, "lunghezza 3 : testa -> uno -> due -> tre -> null",
  // cut to the width; with the row of '^' under the touched word, where it
  // is needed and righeInPiu allows it.
  void aggiungiInUnaRiga(std::size_t righeInPiu, Righe& disegno) const {
    std::pmr::vector<std::string_view> parole;
    std::optional<std::size_t> toccata;
    for (const Letto& letto : letti_) {
      if (letto.posizione != static_cast<std::int32_t>(parole.size())) {
        break;
      }
      if (segni_.toccato == letto.posizione) {
        toccata = parole.size();
      }
      parole.push_back(letto.parola);
    }
    const std::string prima = "lunghezza " + std::to_string(lunghezza_) + " : ";
    InUnaRiga fatta = catenaInUnaRiga(prima, false, parole, nodi_, toccata, aspetto_, utili_);
    auto segnata = fatta.segnata;
    if (segnata && colonneDi(fatta.riga) > utili_) {
      // What the cut keeps of the touched word, before its "...".
      segnata->second = std::min(segnata->second, utili_ - std::min(utili_, puntini.size()));
    }
    disegno.push_back(tagliata(std::move(fatta.riga), utili_));
    if (!aspetto_.inverso && righeInPiu > 0 && segnata && segnata->first < segnata->second) {
      disegno.push_back(riga(std::string(segnata->first, ' ') +
                             std::string(segnata->second - segnata->first, '^')));
    }
  }

  // A node the drawing must show, whatever it leaves out: the touched one.
  bool segnata(std::int32_t posizione) const {
    return std::binary_search(marcate_.begin(), marcate_.end(), posizione);
  }

  std::int32_t nodi_;
  std::int32_t lunghezza_;
  const Segni& segni_;
  std::pmr::vector<std::int32_t> marcate_;
  const console::Aspetto& aspetto_;
  std::size_t utili_;
  const Letti& letti_;
  std::pmr::vector<std::optional<Scatola>> scatole_;  // of letti_, as made
};

}  // namespace

int righePerIlDisegno(const console::Aspetto& aspetto, std::optional<int> libere) {
  // With no last row, a third of the height: the count, three rows for each
  // row of nodes, the removed word, and the empty row before them.
  return libere.value_or(std::max(aspetto.righe / 3, 4) + 1);
}

Righe disegnoDi(const Letti& letti, std::int32_t nodi, std::int32_t lunghezza, const Segni& segni,
                const console::Aspetto& aspetto, int righe) {
  return Disegnatore(letti, nodi, lunghezza, segni, aspetto)
      .disegna(static_cast<std::size_t>(std::max(righe, 0)));
}
