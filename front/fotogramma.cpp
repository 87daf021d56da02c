#include "fotogramma.h"

#include <algorithm>
#include <string_view>

#include "celle.h"
#include "colonne.h"
#include "disegno.h"

namespace {

// Lines of code shown above the drawing on fewer than 100 columns, at most.
constexpr std::size_t righeDiCodiceSopra = 5;
// The rows the drawing of a frame needs at least: the variables, a row of
// boxes, the names under it.
constexpr int righeDelDisegnoMinime = 5;
constexpr int colonneAccanto = 100;
constexpr std::string_view segnoCorrente = ">> ";
constexpr std::string_view segnoAltre = "   ";
constexpr std::string_view traColonne = "  ";

RigaDelDisegno riga(std::string testo) { return {{std::move(testo), false}}; }

RigaDelDisegno allargata(RigaDelDisegno r, std::size_t colonne) {
  const std::size_t occupate = colonneDi(r);
  if (occupate < colonne) {
    r.push_back({std::string(colonne - occupate, ' '), false});
  }
  return r;
}

// A line of the listing: ">> 206  while (corrente->next != nullptr) {".
std::string rigaDelListato(const RigaDiCodice& r, bool corrente, std::size_t cifre) {
  std::string numero = std::to_string(r.numero);
  numero.insert(0, cifre - std::min(cifre, numero.size()), ' ');
  return std::string(corrente ? segnoCorrente : segnoAltre) + numero + "  " + r.testo;
}

std::size_t cifreDi(const Funzione& funzione) { return std::to_string(funzione.ultima).size(); }

// At most quante lines of the listing around the current one, each cut to
// colonne; the current one in reverse video where the console shows it.
std::vector<RigaDelDisegno> listato(const Posto& posto, std::size_t quante, std::size_t colonne,
                                    const console::Aspetto& aspetto) {
  const auto& righe = posto.funzione->righe;
  quante = std::min(quante, righe.size());
  const std::size_t inizio =
      std::min(posto.indice - std::min(posto.indice, quante / 2), righe.size() - quante);
  std::vector<RigaDelDisegno> mostrate;
  for (std::size_t i = inizio; i < inizio + quante; ++i) {
    const bool corrente = i == posto.indice;
    std::string testo =
        entro(rigaDelListato(righe[i], corrente, cifreDi(*posto.funzione)), colonne);
    if (corrente && aspetto.inverso) {
      testo.resize(testo.size() + colonne - std::min(colonne, console::colonne(testo)), ' ');
    }
    mostrate.push_back({{std::move(testo), corrente && aspetto.inverso}});
  }
  return mostrate;
}

std::size_t larghezzaDelListato(const Posto& posto) {
  std::size_t larghezza = 0;
  for (const RigaDiCodice& r : posto.funzione->righe) {
    larghezza =
        std::max(larghezza, console::colonne(rigaDelListato(r, false, cifreDi(*posto.funzione))));
  }
  return larghezza;
}

// The row of the variables, and the row of '^' under those changed where
// reverse video is not shown.
std::vector<RigaDelDisegno> variabili(const Fotogramma& fotogramma,
                                      const console::Aspetto& aspetto) {
  RigaDelDisegno mostrate;
  std::string cambi;
  std::size_t colonne = 0;
  for (const Variabile& variabile : fotogramma.variabili) {
    if (!mostrate.empty()) {
      mostrate.push_back({"   ", false});
      colonne += 3;
    }
    std::string testo =
        variabile.nome + (variabile.puntatore ? " -> " : " : ") +
        (variabile.parola ? '"' + parolaMostrata(variabile.valore, false, aspetto).testo + '"'
                          : variabile.valore);
    const std::size_t larghe = console::colonne(testo);
    if (variabile.cambiata && !aspetto.inverso) {
      cambi.resize(colonne, ' ');
      cambi += std::string(larghe, '^');
    }
    colonne += larghe;
    mostrate.push_back({std::move(testo), variabile.cambiata && aspetto.inverso});
  }
  std::vector<RigaDelDisegno> righe{tagliata(std::move(mostrate), colonneUtili(aspetto))};
  if (!cambi.empty()) {
    righe.push_back(riga(entro(std::move(cambi), colonneUtili(aspetto))));
  }
  return righe;
}

// The variables, then the drawing, in at most righe rows.
std::vector<RigaDelDisegno> variabiliEDisegno(const Fotogramma& fotogramma,
                                              const console::Aspetto& aspetto, int righe) {
  std::vector<RigaDelDisegno> fatte = variabili(fotogramma, aspetto);
  std::vector<Letto> letti;
  letti.reserve(fotogramma.parole.size());
  for (const auto& [posizione, parola] : fotogramma.parole) {
    letti.push_back({posizione, parola});
  }
  // The drawing's own first row, the count, gives way to the variables.
  auto disegno = disegnoDi(letti, fotogramma.nodi, fotogramma.lunghezza, fotogramma.segni, aspetto,
                           righe - static_cast<int>(fatte.size()) + 1);
  if (!disegno.empty() && disegno.front().empty()) {
    disegno.erase(disegno.begin());
  }
  if (!disegno.empty() && disegno.front().size() == 1 &&
      disegno.front().front().testo.starts_with("lunghezza : ")) {
    disegno.erase(disegno.begin());
  }
  fatte.insert(fatte.end(), disegno.begin(), disegno.end());
  fatte.resize(std::min(fatte.size(), static_cast<std::size_t>(std::max(righe, 0))));
  return fatte;
}

// The text in rows of at most colonne, broken between words, in at most
// righe rows.
std::vector<RigaDelDisegno> aCapo(const std::string& testo, std::size_t colonne,
                                  std::size_t righe) {
  std::vector<RigaDelDisegno> fatte;
  std::string corrente;
  std::size_t inizio = 0;
  while (inizio < testo.size()) {
    const std::size_t fine = std::min(testo.find(' ', inizio), testo.size());
    const std::string parola = testo.substr(inizio, fine - inizio);
    if (!corrente.empty() && console::colonne(corrente) + 1 + console::colonne(parola) > colonne) {
      fatte.push_back(riga(entro(std::move(corrente), colonne)));
      corrente.clear();
    }
    corrente += (corrente.empty() ? "" : " ") + parola;
    inizio = fine + 1;
  }
  fatte.push_back(riga(entro(std::move(corrente), colonne)));
  if (fatte.size() > righe) {
    fatte.resize(righe);
    fatte.back().front().testo = entro(fatte.back().front().testo + std::string(puntini), colonne);
  }
  return fatte;
}

// The step's line: which step, the code it ran (a test with its value),
// and what it does in words; in one row where they fit, or else the words
// on a row of their own, and then the code too, so that the value of a
// test is never cut.
std::vector<RigaDelDisegno> intestazione(const std::string& passo, const Fotogramma& fotogramma,
                                         std::size_t colonne) {
  const std::string conCodice = passo + " : " + fotogramma.codice;
  const std::string spiegazione =
      fotogramma.spiegazione.empty() ? "" : "(" + fotogramma.spiegazione + ")";
  const std::string rientrato(4, ' ');
  if (spiegazione.empty() && console::colonne(conCodice) <= colonne) {
    return {riga(conCodice)};
  }
  if (console::colonne(conCodice) + 2 + console::colonne(spiegazione) <= colonne) {
    return {riga(conCodice + "  " + spiegazione)};
  }
  std::vector<RigaDelDisegno> righe;
  if (console::colonne(conCodice) <= colonne) {
    righe.push_back(riga(conCodice));
  } else {
    righe.push_back(riga(entro(passo + " :", colonne)));
    righe.push_back(riga(entro(rientrato + fotogramma.codice, colonne)));
  }
  if (!spiegazione.empty()) {
    righe.push_back(riga(entro(rientrato + spiegazione, colonne)));
  }
  return righe;
}

}  // namespace

std::vector<RigaDelDisegno> righeDelFotogramma(const Fotogramma& fotogramma, std::size_t numero,
                                               std::size_t totale, const console::Aspetto& aspetto,
                                               int righe) {
  if (righe < 1) {
    return {};
  }
  const std::string passo = std::string(fotogramma.operazione) + ", passo " +
                            std::to_string(numero) + " di " + std::to_string(totale);
  if (aspetto.colonne < colonneMinime || righe < righeMinime) {
    return aCapo("Finestra troppo piccola: servono almeno " + std::to_string(colonneMinime) +
                     " colonne e " + std::to_string(righeMinime + 1) + " righe",
                 colonneUtili(aspetto), static_cast<std::size_t>(righe));
  }
  std::vector<RigaDelDisegno> fatte = intestazione(passo, fotogramma, colonneUtili(aspetto));
  const int corpo = righe - static_cast<int>(fatte.size());
  if (fotogramma.posto && aspetto.colonne >= colonneAccanto) {
    // The code on the left, the variables and the drawing on the right.
    const std::size_t larghezza = std::min(larghezzaDelListato(*fotogramma.posto),
                                           static_cast<std::size_t>(aspetto.colonne) * 45 / 100);
    console::Aspetto aDestra = aspetto;
    aDestra.colonne -= static_cast<int>(larghezza + traColonne.size());
    const auto sinistra =
        listato(*fotogramma.posto, static_cast<std::size_t>(corpo), larghezza, aspetto);
    const auto destra = variabiliEDisegno(fotogramma, aDestra, corpo);
    for (std::size_t i = 0; i < std::max(sinistra.size(), destra.size()); ++i) {
      RigaDelDisegno r = allargata(i < sinistra.size() ? sinistra[i] : RigaDelDisegno{}, larghezza);
      r.push_back({std::string(traColonne), false});
      if (i < destra.size()) {
        r.insert(r.end(), destra[i].begin(), destra[i].end());
      }
      fatte.push_back(std::move(r));
    }
  } else {
    std::size_t sopra = 0;
    if (fotogramma.posto && corpo >= righeDelDisegnoMinime + 3) {
      sopra = std::min(righeDiCodiceSopra, static_cast<std::size_t>(corpo - righeDelDisegnoMinime));
    }
    if (sopra > 0) {
      const auto codice = listato(*fotogramma.posto, sopra, colonneUtili(aspetto), aspetto);
      fatte.insert(fatte.end(), codice.begin(), codice.end());
    }
    const auto disegno = variabiliEDisegno(fotogramma, aspetto, corpo - static_cast<int>(sopra));
    fatte.insert(fatte.end(), disegno.begin(), disegno.end());
  }
  // No row of blanks at the end of a line: what a terminal shows and what a
  // file holds are the same.
  for (RigaDelDisegno& r : fatte) {
    while (!r.empty() && !r.back().inverso &&
           r.back().testo.find_last_not_of(' ') == std::string::npos) {
      r.pop_back();
    }
    if (!r.empty() && !r.back().inverso) {
      r.back().testo.erase(r.back().testo.find_last_not_of(' ') + 1);
    }
  }
  return fatte;
}
