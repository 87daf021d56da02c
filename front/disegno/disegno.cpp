#include "disegno.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <string_view>
#include <utility>

#include "celle.h"
#include "colonne.h"
#include "nodi_mostrati.h"

namespace {

using tratti::fine;
using tratti::freccia;
using tratti::margine;
constexpr std::string_view eliminato = "nodo eliminato : ";

// The layout of the boxes: the cells, and where each row of them starts.
struct Scatole {
  std::vector<Cella*> celle;
  std::vector<std::size_t> inizioRighe;
  std::size_t righe = 0;  // of text, the rows under the boxes included
};

class Disegnatore {
 public:
  Disegnatore(const std::vector<Letto>& letti, std::int32_t nodi, std::int32_t lunghezza,
              const Segni& segni, const console::Aspetto& aspetto)
      : nodi_(nodi),
        lunghezza_(lunghezza),
        segni_(segni),
        marcate_(posizioniNominate(segni)),
        aspetto_(aspetto),
        utili_(colonneUtili(aspetto)),
        letti_(letti) {}

  std::vector<RigaDelDisegno> disegna(std::size_t righe) {
    const std::size_t sotto = segni_.tolto ? 1 : 0;
    std::vector<RigaDelDisegno> disegno;
    if (auto scatole = scatoleEntro(righe - std::min(righe, 1 + sotto))) {
      disegno.push_back({{entro("lunghezza : " + std::to_string(lunghezza_), utili_), false}});
      aggiungiScatole(*scatole, disegno);
    } else if (righe >= 1) {
      aggiungiInUnaRiga(righe - 1 - std::min(righe - 1, sotto), disegno);
    } else {
      return disegno;
    }
    if (segni_.tolto && disegno.size() < righe) {
      disegno.push_back(
          tagliata({{std::string(eliminato), false}, parolaMostrata(*segni_.tolto, true, aspetto_)},
                   utili_));
    }
    if (disegno.size() < righe) {
      disegno.insert(disegno.begin(), RigaDelDisegno{});
    }
    return disegno;
  }

 private:
  // The most nodes whose boxes fit in righe rows of text, or nothing.
  std::optional<Scatole> scatoleEntro(std::size_t righe) {
    if (nodi_ == 0) {
      return righe >= 1 ? std::optional<Scatole>(Scatole{}) : std::nullopt;
    }
    if (righe < 3) {
      return std::nullopt;
    }
    // More nodes from each end never take fewer rows: the most that fit are
    // found by halving, from no more than the rows and the width could hold
    // (each box takes three rows and at least a dozen columns, its arrow
    // included), so that no box is made that could not be shown.
    const auto stanno = [this, righe](std::int32_t k) {
      Scatole scatole = scegli(k);
      return inRighe(scatole) && scatole.righe <= righe ? std::optional<Scatole>(std::move(scatole))
                                                        : std::nullopt;
    };
    const std::size_t perRiga = utili_ > margine ? (utili_ - margine) / 12 : 0;
    const auto alPiu = static_cast<std::int32_t>(std::min<std::size_t>(
        (righe / 3 * perRiga + 1) / 2, static_cast<std::size_t>(nodiPerLato)));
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
  Cella& cella(std::size_t i) {
    if (celle_.empty()) {
      celle_.resize(letti_.size());
    }
    if (!celle_[i]) {
      const Letto& letto = letti_[i];
      celle_[i] =
          cellaNodo(letto.posizione, letto.parola, segni_.toccato == letto.posizione, aspetto_);
    }
    return *celle_[i];
  }

  // The first k nodes, those marked or named, and the last k, with the
  // count of those left out between them.
  Scatole scegli(std::int32_t k) {
    salti_.clear();
    Scatole scatole;
    std::int32_t dopo = 0;  // the position after the last cell chosen
    for (std::size_t i = 0; i < letti_.size(); ++i) {
      const std::int32_t posizione = letti_[i].posizione;
      if (posizione >= k && posizione < nodi_ - k && !segnata(posizione)) {
        continue;
      }
      if (posizione == dopo + 1 && i > 0 && letti_[i - 1].posizione == dopo) {
        scatole.celle.push_back(&cella(i - 1));  // a node in place of "... 1 nodo ..."
      } else if (posizione > dopo) {
        salti_.push_back(cellaSalto(posizione - dopo));
        scatole.celle.push_back(&salti_.back());
      }
      scatole.celle.push_back(&cella(i));
      dopo = posizione + 1;
    }
    return scatole;
  }

  // Splits the cells in rows of the usable width: each cell is followed by
  // an arrow, the last one also by the null. False when a cell does not fit
  // in a row of its own.
  bool inRighe(Scatole& scatole) const {
    std::size_t usate = margine;
    bool segnata = false;
    for (std::size_t i = 0; i < scatole.celle.size(); ++i) {
      const Cella& cella = *scatole.celle[i];
      const std::size_t serve =
          cella.larghezza + freccia.size() + (i + 1 == scatole.celle.size() ? fine.size() : 0);
      if (i == 0 || usate + serve > utili_) {
        if (margine + serve > utili_) {
          return false;
        }
        scatole.inizioRighe.push_back(i);
        scatole.righe += 3;
        usate = margine;
        segnata = false;
      }
      if (sottolineata(cella) && !segnata) {
        ++scatole.righe;
        segnata = true;
      }
      usate += serve;
    }
    return true;
  }

  void aggiungiScatole(const Scatole& scatole, std::vector<RigaDelDisegno>& disegno) const {
    for (Cella* cella : scatole.celle) {
      completa(*cella);
    }
    if (scatole.celle.empty()) {
      disegno.push_back({{"testa -->" + std::string(fine), false}});
      return;
    }
    for (std::size_t r = 0; r < scatole.inizioRighe.size(); ++r) {
      const std::size_t da = scatole.inizioRighe[r];
      const std::size_t a =
          r + 1 < scatole.inizioRighe.size() ? scatole.inizioRighe[r + 1] : scatole.celle.size();
      std::string sopra(margine, ' ');
      std::string sotto(margine, ' ');
      std::string segno;
      RigaDelDisegno mezzo{{std::string(r == 0 ? tratti::testa : tratti::seguito), false}};
      for (std::size_t i = da; i < a; ++i) {
        const Cella& cella = *scatole.celle[i];
        if (sottolineata(cella)) {
          segno.resize(sopra.size(), ' ');
          segno += std::string(cella.larghezza, '^');
        }
        sopra += cella.sopra + std::string(freccia.size(), ' ');
        sotto += cella.sotto + std::string(freccia.size(), ' ');
        mezzo.insert(mezzo.end(), cella.mezzo.begin(), cella.mezzo.end());
        mezzo.push_back({std::string(freccia), false});
      }
      if (a == scatole.celle.size()) {
        mezzo.push_back({std::string(fine), false});
      }
      disegno.push_back({{senzaSpaziInFondo(std::move(sopra)), false}});
      disegno.push_back(std::move(mezzo));
      disegno.push_back({{senzaSpaziInFondo(std::move(sotto)), false}});
      if (!segno.empty()) {
        disegno.push_back({{senzaSpaziInFondo(std::move(segno)), false}});
      }
    }
  }

  // The list on one line, "lunghezza 3 : testa -> uno -> due -> tre -> null",
  // cut to the width; with the row of '^' under the touched word, where it
  // is needed and righeInPiu allows it.
  void aggiungiInUnaRiga(std::size_t righeInPiu, std::vector<RigaDelDisegno>& disegno) const {
    RigaDelDisegno riga{{"lunghezza " + std::to_string(lunghezza_) + " : testa", false}};
    std::size_t colonne = colonneDi(riga);
    std::size_t inizioToccata = 0;
    std::size_t fineToccata = 0;
    std::int32_t seguito = 0;
    for (const Letto& letto : letti_) {
      if (letto.posizione != seguito || colonne > utili_) {
        break;
      }
      riga.push_back({" -> ", false});
      colonne += 4;
      const bool toccata = segni_.toccato == letto.posizione;
      riga.push_back(parolaMostrata(letto.parola, toccata, aspetto_));
      if (toccata) {
        inizioToccata = colonne;
      }
      colonne += console::colonne(riga.back().testo);
      if (toccata) {
        fineToccata = colonne;
      }
      ++seguito;
    }
    riga.push_back({seguito == nodi_ ? " -> null" : " -> ...", false});
    colonne += colonneDi({riga.back()});
    if (colonne > utili_) {
      // What the cut keeps of the touched word, before its "...".
      fineToccata = std::min(fineToccata, utili_ - std::min(utili_, puntini.size()));
    }
    disegno.push_back(tagliata(std::move(riga), utili_));
    if (!aspetto_.inverso && righeInPiu > 0 && inizioToccata < fineToccata) {
      disegno.push_back(
          {{std::string(inizioToccata, ' ') + std::string(fineToccata - inizioToccata, '^'),
            false}});
    }
  }

  // A node the drawing must show, whatever it leaves out: the touched one.
  bool segnata(std::int32_t posizione) const {
    return std::binary_search(marcate_.begin(), marcate_.end(), posizione);
  }

  // A box with a row under it: the '^' of the touched node where reverse
  // video cannot mark it.
  bool sottolineata(const Cella& cella) const { return cella.toccata && !aspetto_.inverso; }

  static std::string senzaSpaziInFondo(std::string riga) {
    riga.erase(riga.find_last_not_of(' ') + 1);
    return riga;
  }

  std::int32_t nodi_;
  std::int32_t lunghezza_;
  const Segni& segni_;
  std::vector<std::int32_t> marcate_;
  const console::Aspetto& aspetto_;
  std::size_t utili_;
  const std::vector<Letto>& letti_;
  std::vector<std::optional<Cella>> celle_;  // of letti_, as made
  std::deque<Cella> salti_;                  // the cells point here: they must not move
};

}  // namespace

int righePerIlDisegno(const console::Aspetto& aspetto, std::optional<int> libere) {
  // With no last row, a third of the height: the count, three rows for each
  // row of nodes, the removed word, and the empty row before them.
  return libere.value_or(std::max(aspetto.righe / 3, 4) + 1);
}

std::vector<RigaDelDisegno> disegnoDi(const std::vector<Letto>& letti, std::int32_t nodi,
                                      std::int32_t lunghezza, const Segni& segni,
                                      const console::Aspetto& aspetto, int righe) {
  return Disegnatore(letti, nodi, lunghezza, segni, aspetto)
      .disegna(static_cast<std::size_t>(std::max(righe, 0)));
}
