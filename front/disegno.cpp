#include "disegno.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <map>
#include <new>
#include <string_view>
#include <utility>

#include "colonne.h"
#include "visibile.h"

namespace {

constexpr char inizioTesta[] = "testa ->";
constexpr char inizioSeguito[] = "      ->";
constexpr std::size_t margine = sizeof inizioTesta - 1;
constexpr char freccia[] = "-->";
constexpr char fine[] = " null";
constexpr std::size_t larghezzaFreccia = sizeof freccia - 1;
constexpr std::size_t larghezzaFine = sizeof fine - 1;
constexpr char puntini[] = "...";
// At most this many nodes are read from each end of a long list.
constexpr std::int32_t perLato = 32;

bool attivo = false;

// One node's box, or the count of the nodes left out: three rows of the
// same width, the middle one with the word.
struct Cella {
  std::string sopra;
  RigaDelDisegno mezzo;
  std::string sotto;
  std::size_t larghezza = 0;
};

// The columns a word may take in its box: 16 on an 80-column console,
// fewer on a narrow one.
std::size_t parolaMassima(const console::Aspetto& aspetto) {
  return static_cast<std::size_t>(std::clamp(aspetto.colonne / 2 - 12, 4, 16));
}

// The word as the drawing shows it: control characters in visible form, cut
// with "..." past the columns its box allows; a touched word in reverse
// video, or between '*' where the console cannot show it.
Pezzo parolaMostrata(const std::string& parola, bool toccata, const console::Aspetto& aspetto) {
  std::string testo = console::inFormaVisibile(parola);
  const std::size_t massimo = parolaMassima(aspetto);
  if (console::colonne(testo) > massimo) {
    testo = std::string(console::inizioEntro(testo, massimo - (sizeof puntini - 1))) + puntini;
  }
  if (toccata && !aspetto.inverso) {
    testo = "*" + testo + "*";
  }
  return {testo, toccata && aspetto.inverso};
}

Cella cellaNodo(std::int32_t posizione, const std::string& parola, bool toccata,
                const console::Aspetto& aspetto) {
  Pezzo mostrata = parolaMostrata(parola, toccata, aspetto);
  const std::string etichetta = "[" + std::to_string(posizione) + "]";
  const std::size_t occupate = console::colonne(mostrata.testo);
  const std::size_t interno = std::max({occupate, etichetta.size() - 2, std::size_t{1}});
  Cella cella;
  cella.sopra = "+" + etichetta + std::string(interno + 2 - etichetta.size(), '-') + "+---+";
  cella.mezzo = {
      {"| ", false}, std::move(mostrata), {std::string(interno - occupate, ' ') + " | o-+", false}};
  cella.sotto = "+" + std::string(interno + 2, '-') + "+---+";
  cella.larghezza = interno + 8;
  return cella;
}

Cella cellaSalto(std::int32_t quanti) {
  const std::string testo =
      "... " + std::to_string(quanti) + (quanti == 1 ? " nodo ..." : " nodi ...");
  Cella cella;
  cella.sopra = std::string(testo.size(), ' ');
  cella.mezzo = {{testo, false}};
  cella.sotto = cella.sopra;
  cella.larghezza = testo.size();
  return cella;
}

// The cells in rows that fit in colonne: each cell is followed by an arrow,
// the last one also by the null.
std::vector<std::vector<Cella>> inRighe(std::vector<Cella> celle, int colonne) {
  std::vector<std::vector<Cella>> righe(1);
  std::size_t usate = margine;
  for (std::size_t i = 0; i < celle.size(); ++i) {
    const std::size_t serve =
        celle[i].larghezza + larghezzaFreccia + (i + 1 == celle.size() ? larghezzaFine : 0);
    if (!righe.back().empty() && usate + serve > static_cast<std::size_t>(colonne)) {
      righe.emplace_back();
      usate = margine;
    }
    righe.back().push_back(std::move(celle[i]));
    usate += serve;
  }
  return righe;
}

std::string senzaSpaziInFondo(std::string riga) {
  riga.erase(riga.find_last_not_of(' ') + 1);
  return riga;
}

void aggiungiRighe(const std::vector<std::vector<Cella>>& righe,
                   std::vector<RigaDelDisegno>& disegno) {
  for (std::size_t r = 0; r < righe.size(); ++r) {
    std::string sopra(margine, ' ');
    std::string sotto(margine, ' ');
    RigaDelDisegno mezzo{{r == 0 ? inizioTesta : inizioSeguito, false}};
    for (const Cella& cella : righe[r]) {
      sopra += cella.sopra + "   ";
      sotto += cella.sotto + "   ";
      mezzo.insert(mezzo.end(), cella.mezzo.begin(), cella.mezzo.end());
      mezzo.push_back({freccia, false});
    }
    if (r + 1 == righe.size()) {
      mezzo.push_back({fine, false});
    }
    disegno.push_back({{senzaSpaziInFondo(sopra), false}});
    disegno.push_back(std::move(mezzo));
    disegno.push_back({{senzaSpaziInFondo(sotto), false}});
  }
}

// The nodes to draw: all of them, or the first k and the last k (and the
// touched one) with the count of those left out between them.
class Scelta {
 public:
  Scelta(std::int32_t lunghezza, const std::function<std::string(std::int32_t)>& parolaAlla,
         const Tocco& tocco, const console::Aspetto& aspetto)
      : lunghezza_(lunghezza), parolaAlla_(parolaAlla), tocco_(tocco), aspetto_(aspetto) {}

  std::vector<Cella> tutte() {
    std::vector<Cella> celle;
    aggiungiNodi(0, lunghezza_, celle);
    return celle;
  }

  std::vector<Cella> agliEstremi(std::int32_t k) {
    std::vector<Cella> celle;
    aggiungiNodi(0, k, celle);
    std::int32_t dopoILasciati = k;
    if (tocco_.posizione && *tocco_.posizione >= k && *tocco_.posizione < lunghezza_ - k) {
      aggiungiSalto(*tocco_.posizione - k, celle);
      aggiungiNodi(*tocco_.posizione, *tocco_.posizione + 1, celle);
      dopoILasciati = *tocco_.posizione + 1;
    }
    aggiungiSalto(lunghezza_ - k - dopoILasciati, celle);
    aggiungiNodi(lunghezza_ - k, lunghezza_, celle);
    return celle;
  }

 private:
  void aggiungiNodi(std::int32_t da, std::int32_t a, std::vector<Cella>& celle) {
    for (std::int32_t i = da; i < a; ++i) {
      celle.push_back(cellaNodo(i, parola(i), tocco_.posizione == i, aspetto_));
    }
  }

  static void aggiungiSalto(std::int32_t quanti, std::vector<Cella>& celle) {
    if (quanti > 0) {
      celle.push_back(cellaSalto(quanti));
    }
  }

  const std::string& parola(std::int32_t posizione) {
    auto trovata = lette_.find(posizione);
    if (trovata == lette_.end()) {
      trovata = lette_.emplace(posizione, parolaAlla_(posizione)).first;
    }
    return trovata->second;
  }

  std::int32_t lunghezza_;
  const std::function<std::string(std::int32_t)>& parolaAlla_;
  const Tocco& tocco_;
  const console::Aspetto& aspetto_;
  std::map<std::int32_t, std::string> lette_;
};

std::vector<std::vector<Cella>> nodiCheStanno(std::int32_t lunghezza, Scelta& scelta,
                                              const console::Aspetto& aspetto,
                                              std::size_t righeMassime) {
  if (lunghezza <= 2 * perLato) {
    auto righe = inRighe(scelta.tutte(), aspetto.colonne);
    if (righe.size() <= righeMassime || lunghezza < 3) {
      return righe;
    }
  }
  // No box is narrower than a one-column word's with its arrow: more nodes
  // than that cannot fit, so the search starts there.
  constexpr std::size_t cellaMinima = 9 + larghezzaFreccia;
  const std::size_t stanno = righeMassime *
                             (static_cast<std::size_t>(std::max(aspetto.colonne, 20)) - margine) /
                             cellaMinima;
  const auto inizio = static_cast<std::int32_t>(std::max<std::size_t>(1, stanno / 2));
  for (std::int32_t k = std::min({perLato, (lunghezza - 1) / 2, inizio});; --k) {
    auto righe = inRighe(scelta.agliEstremi(k), aspetto.colonne);
    if (righe.size() <= righeMassime || k == 1) {
      return righe;
    }
  }
}

}  // namespace

std::vector<RigaDelDisegno> disegno(std::int32_t lunghezza,
                                    const std::function<std::string(std::int32_t)>& parolaAlla,
                                    const Tocco& tocco, const console::Aspetto& aspetto) {
  std::vector<RigaDelDisegno> righe{{{"lunghezza : " + std::to_string(lunghezza), false}}};
  if (lunghezza == 0) {
    righe.push_back({{"testa --> null", false}});
  } else {
    // A third of the height: the count, three rows for each row of nodes,
    // and the removed word.
    const std::size_t terzo = static_cast<std::size_t>(std::max(aspetto.righe / 3, 4));
    const std::size_t altre = tocco.tolto ? 2 : 1;
    const std::size_t righeMassime = std::max<std::size_t>(1, (terzo - altre) / 3);
    Scelta scelta(lunghezza, parolaAlla, tocco, aspetto);
    aggiungiRighe(nodiCheStanno(lunghezza, scelta, aspetto, righeMassime), righe);
  }
  if (tocco.tolto) {
    righe.push_back({{"nodo eliminato : ", false}, parolaMostrata(*tocco.tolto, true, aspetto)});
  }
  return righe;
}

void attivaDisegno() { attivo = true; }

bool disegnoAttivo() { return attivo; }

void disegna(Lista<std::string>& lista, const Tocco& tocco) {
  if (!attivo) {
    return;
  }
  try {
    const auto righe = disegno(
        lista.length(), [&lista](std::int32_t i) { return lista.elementAt(i); }, tocco,
        console::aspetto());
    std::cout << "\n\n";
    for (const auto& riga : righe) {
      for (const Pezzo& pezzo : riga) {
        if (pezzo.inverso) {
          console::scriviInverso(pezzo.testo);
        } else {
          std::cout << pezzo.testo;
        }
      }
      std::cout << '\n';
    }
  } catch (const std::bad_alloc&) {
    // No room for the drawing: the screen stays as it is without it.
  }
}
