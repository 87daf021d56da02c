#include "impaginazione.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "colonne.h"
#include "scatola.h"

namespace {

constexpr std::string_view segnoCorrente = ">> ";
constexpr std::string_view segnoAltre = "   ";
constexpr std::string_view traColonne = "  ";
constexpr std::string_view traVariabili = "   ";
constexpr std::string_view traChiamate = " > ";
constexpr std::string_view dopoLaChiamata = " | ";
// The columns the drawing needs at least beside the listing, and the lines
// of code worth showing above a drawing cut to one line.
constexpr std::size_t colonneAccantoMinime = 40;
constexpr std::size_t righeDiCodiceMinime = 3;
// The lines of code kept above a drawing that would take more.
constexpr std::size_t righeDiCodiceSotto = 6;

RigaDelDisegno allargata(RigaDelDisegno r, std::size_t colonne) {
  const std::size_t occupate = colonneDi(r);
  if (occupate < colonne) {
    r.push_back({Testo(colonne - occupate, ' '), false});
  }
  return r;
}

std::size_t cifreDi(const Funzione& funzione) { return std::to_string(funzione.ultima).size(); }

// A line of the listing: ">> 206  while (corrente->next != nullptr) {".
std::string rigaDelListato(const RigaDiCodice& r, bool segnata, std::size_t cifre) {
  std::string numero = std::to_string(r.numero);
  numero.insert(0, cifre - std::min(cifre, numero.size()), ' ');
  return std::string(segnata ? segnoCorrente : segnoAltre) + numero + "  " + r.testo;
}

std::size_t larghezzaDelListato(const Funzione& funzione) {
  std::size_t larghezza = 0;
  for (const RigaDiCodice& r : funzione.righe) {
    larghezza = std::max(larghezza, console::colonne(rigaDelListato(r, false, cifreDi(funzione))));
  }
  return larghezza;
}

// The text in rows of at most colonne, broken between words, in at most
// righe rows.
Righe aCapo(const std::string& testo, std::size_t colonne, std::size_t righe) {
  Righe fatte;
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
    Testo& ultima = fatte.back().front().testo;
    ultima = entro(std::string(ultima) + std::string(puntini), colonne);
  }
  return fatte;
}

// Rows of blanks up to quante.
void finoA(Righe& righe, std::size_t quante) {
  if (righe.size() < quante) {
    righe.resize(quante);
  }
}

// A variable as its row shows it: "contatore : 2", "corrente -> [2]".
std::string testoDi(const Variabile& variabile, const console::Aspetto& aspetto) {
  return variabile.nome + (variabile.puntatore ? " -> " : " : ") +
         (variabile.parola
              ? '"' + std::string(parolaMostrata(variabile.valore, false, aspetto).testo) + '"'
              : variabile.valore);
}

// The functions whose listing the frames show.
std::pmr::vector<const Funzione*> funzioniDi(const Fotogrammi& operazione) {
  std::pmr::vector<const Funzione*> funzioni;
  for (const Fotogramma& fotogramma : operazione.fotogrammi) {
    if (fotogramma.posto &&
        std::find(funzioni.begin(), funzioni.end(), fotogramma.posto->funzione) == funzioni.end()) {
      funzioni.push_back(fotogramma.posto->funzione);
    }
  }
  return funzioni;
}

}  // namespace

Impaginazione::Impaginazione(const Fotogrammi& operazione, const console::Aspetto& aspetto,
                             int righe)
    : operazione_(operazione),
      aspetto_(aspetto),
      righe_(righe == righeSenzaLimite ? righeMinime : std::max(righe, 0)),
      colonne_(colonneUtili(aspetto)),
      piccola_(aspetto.colonne < colonneMinime || righe_ < righeMinime) {
  if (piccola_ || operazione.fotogrammi.empty()) {
    return;
  }
  for (std::size_t i = 0; i < operazione.fotogrammi.size(); ++i) {
    intestazioni_.push_back(intestazione(i));
    righeDiIntestazione_ = std::max(righeDiIntestazione_, intestazioni_.back().size());
  }
  std::size_t codice = 0;
  for (const Funzione* funzione : funzioniDi(operazione)) {
    codice = std::max(codice, funzione->righe.size());
    larghezzaDelCodice_ = std::max(larghezzaDelCodice_, larghezzaDelListato(*funzione));
  }
  // The variables of each frame in colonne, kept for its rows.
  const auto righeDelleVariabili = [&](std::size_t colonne) {
    variabili_.clear();
    std::size_t quante = 0;
    for (const Fotogramma& fotogramma : operazione.fotogrammi) {
      variabili_.push_back(variabili(fotogramma, colonne));
      quante = std::max(quante, variabili_.back().size());
    }
    return quante;
  };
  tavola_.emplace(operazione, aspetto);
  const auto funzioni = funzioniDi(operazione);
  // The rows of the code and the variables above the drawing, with at
  // most linee lines of each function. The variables of a function's
  // frames take the rows the most of them take: the longest function is
  // not cut for the variables of another.
  righeDelleVariabili(colonne_);
  const auto sopraIlDisegno = [&](std::size_t linee) {
    std::size_t occupate = 0;
    for (const Funzione* funzione : funzioni) {
      occupate =
          std::max(occupate, std::min(funzione->righe.size(), linee) + variabiliDi(funzione));
    }
    return occupate;
  };
  if (righe == righeSenzaLimite) {
    // The function whole; the drawing as on a page: every node at once
    // as far as two rows of boxes hold them, else a page at a time.
    const std::size_t disegno =
        std::max(std::min(tavola_->righePerTutti(colonne_), tavola_->righePerFile(2)),
                 tavola_->righeUtili(colonne_));
    const std::size_t tutte = righeDiIntestazione_ + sopraIlDisegno(codice) + disegno;
    righe_ = static_cast<int>(std::max(tutte, static_cast<std::size_t>(righeMinime)));
  }
  const auto disponibili = static_cast<std::size_t>(righe_);
  const std::size_t sopra = std::min(righeDiIntestazione_, disponibili);
  const std::size_t corpo = disponibili - sopra;
  const auto sopraNelCorpo = [&](std::size_t linee) {
    return std::min(sopraIlDisegno(linee), corpo);
  };

  // Above the drawing, the whole function where its variables and a
  // drawing of two nodes side by side leave room for it, the drawing taking
  // the rest. Where they do not, the drawing takes what shows the
  // operation's nodes at once, as far as a few lines of code are left;
  // beside the drawing, the whole function, where the console is wide
  // enough and only that shows it whole.
  const std::size_t disegnoMinimo = tavola_->righeUtili(colonne_);
  std::size_t disegno = corpo - sopraNelCorpo(codice);
  if (sopraNelCorpo(codice) + disegnoMinimo > corpo) {
    const std::size_t lasciate = corpo - sopraNelCorpo(righeDiCodiceSotto);
    disegno = std::max(std::min(tavola_->righePerTutti(colonne_), lasciate), disegnoMinimo);
    disegno = std::min(disegno, corpo - sopraNelCorpo(righeDiCodiceMinime));
    if (disegno < disegnoMinimo) {
      // No drawing worth its rows: it takes one, the chain on a line.
      disegno = std::min(corpo, std::size_t{1});
    }
    // The rows the drawing cannot use, its rows of boxes whole, go to the code.
    disegno = tavola_->righeUsate(disegno);
  }
  const std::size_t aDestra = colonne_ > larghezzaDelCodice_ + traColonne.size()
                                  ? colonne_ - larghezzaDelCodice_ - traColonne.size()
                                  : 0;
  const bool tagliata = std::any_of(funzioni.begin(), funzioni.end(), [&](const Funzione* f) {
    return f->righe.size() + variabiliDi(f) > corpo - disegno;
  });
  if (tagliata && aDestra >= colonneAccantoMinime && codice <= corpo) {
    const std::size_t variabiliAccanto = righeDelleVariabili(aDestra);
    if (variabiliAccanto + tavola_->righeUtili(aDestra) <= corpo) {
      accanto_ = true;
      righeDiCodice_ = codice;
      righeDiVariabili_ = variabiliAccanto;
      colonneDelDisegno_ = aDestra;
      tavola_->impagina(aDestra, corpo - variabiliAccanto);
      listati(larghezzaDelCodice_);
      finestre();
      return;
    }
    righeDelleVariabili(colonne_);
  }
  listati(colonne_);
  righeDiCodice_ = corpo - disegno;  // the code's and the variables'
  colonneDelDisegno_ = colonne_;
  tavola_->impagina(colonne_, disegno);
  finestre();
}

// The rows the variables of a function's frames take: the most any of
// them takes.
std::size_t Impaginazione::variabiliDi(const Funzione* funzione) const {
  std::size_t righe = 0;
  for (std::size_t i = 0; i < operazione_.fotogrammi.size(); ++i) {
    const auto& posto = operazione_.fotogrammi[i].posto;
    if (posto && posto->funzione == funzione) {
      righe = std::max(righe, variabili_[i].size());
    }
  }
  return righe;
}

// The lines of code each frame has room for, under the step's line.
std::size_t Impaginazione::righeDelCodice(std::size_t i) const {
  if (accanto_) {
    return righeDiCodice_;
  }
  return righeDiCodice_ - std::min(righeDiCodice_, variabili_[i].size());
}

// Where a function is cut, its window: the signature's line, then the
// lines from inizio_. It stays where it is as long as the lines the steps
// stand for are in it; where one would leave it, it moves to the place
// that holds them for the most frames to come, the least far from where
// it was.
void Impaginazione::finestre() {
  const std::size_t quanti = operazione_.fotogrammi.size();
  inizi_.assign(quanti, 1);
  for (const Funzione* funzione : funzioniDi(operazione_)) {
    std::pmr::vector<std::size_t> suoi;
    std::size_t righe = funzione->righe.size();
    for (std::size_t i = 0; i < quanti; ++i) {
      const auto& posto = operazione_.fotogrammi[i].posto;
      if (posto && posto->funzione == funzione) {
        suoi.push_back(i);
        righe = std::min(righe, righeDelCodice(i));
      }
    }
    const std::size_t linee = funzione->righe.size();
    if (righe >= linee || righe < 2) {
      continue;  // whole, or only the marked line
    }
    // The starts that show frame i's marked lines, in the rows it has, as
    // many as fit, the last of them always.
    const auto inizi = [&](std::size_t i) {
      const Fotogramma& fotogramma = operazione_.fotogrammi[i];
      const std::size_t dopo = righeDelCodice(i) - 1;  // the lines under the signature's
      const std::size_t ultima = fotogramma.posto->indice;
      const std::size_t prima = std::max<std::size_t>(std::min(fotogramma.daRiga, ultima), 1);
      const std::size_t massimo = std::max<std::size_t>(linee - (righe - 1), 1);
      if (ultima == 0) {
        return std::pair<std::size_t, std::size_t>{1, massimo};
      }
      const std::size_t da = std::max<std::size_t>(ultima + 1 - std::min(ultima + 1, dopo), 1);
      return std::pair{da, std::clamp<std::size_t>(prima, da, std::max(da, massimo))};
    };
    std::size_t inizio = 1;
    for (std::size_t k = 0; k < suoi.size(); ++k) {
      auto [da, a] = inizi(suoi[k]);
      if (inizio < da || inizio > a) {
        std::size_t fine = k + 1;
        for (; fine < suoi.size(); ++fine) {
          const auto [suoDa, suoA] = inizi(suoi[fine]);
          if (std::max(da, suoDa) > std::min(a, suoA)) {
            break;
          }
          da = std::max(da, suoDa);
          a = std::min(a, suoA);
        }
        inizio = std::clamp(inizio, da, a);
      }
      inizi_[suoi[k]] = inizio;
    }
  }
}

Righe Impaginazione::righe(std::size_t i) const {
  if (righe_ < 1) {
    return {};
  }
  if (piccola_) {
    return aCapo("Finestra troppo piccola: servono almeno " + std::to_string(colonneMinime) +
                     " colonne e " + std::to_string(righeMinime + 1) + " righe",
                 colonne_, static_cast<std::size_t>(righe_));
  }
  Righe fatte = intestazioni_[i];
  finoA(fatte, righeDiIntestazione_);
  // The variables just above the drawing, whatever rows they leave.
  const auto& suoi = variabili_[i];
  Righe destra(accanto_ ? righeDiVariabili_ - std::min(righeDiVariabili_, suoi.size()) : 0);
  destra.insert(destra.end(), suoi.begin(), suoi.end());
  auto disegno = tavola_->righe(i);
  destra.insert(destra.end(), std::make_move_iterator(disegno.begin()),
                std::make_move_iterator(disegno.end()));
  if (accanto_) {
    const auto sinistra = listato(i, righeDiCodice_);
    for (std::size_t r = 0; r < std::max(sinistra.size(), destra.size()); ++r) {
      RigaDelDisegno unita =
          allargata(r < sinistra.size() ? sinistra[r] : RigaDelDisegno{}, larghezzaDelCodice_);
      unita.push_back({Testo(traColonne), false});
      if (r < destra.size()) {
        unita.insert(unita.end(), std::make_move_iterator(destra[r].begin()),
                     std::make_move_iterator(destra[r].end()));
      }
      fatte.push_back(std::move(unita));
    }
  } else {
    auto codice = listato(i, righeDelCodice(i));
    finoA(codice, righeDelCodice(i));
    fatte.insert(fatte.end(), std::make_move_iterator(codice.begin()),
                 std::make_move_iterator(codice.end()));
    fatte.insert(fatte.end(), std::make_move_iterator(destra.begin()),
                 std::make_move_iterator(destra.end()));
  }
  fatte.resize(std::min(fatte.size(), static_cast<std::size_t>(righe_)));
  // No blanks at the end of a line, and no blank line at the end: what a
  // terminal shows and what a file holds are the same.
  for (RigaDelDisegno& r : fatte) {
    while (!r.empty() && !r.back().inverso &&
           r.back().testo.find_last_not_of(' ') == std::string::npos) {
      r.pop_back();
    }
    if (!r.empty() && !r.back().inverso) {
      r.back().testo.erase(r.back().testo.find_last_not_of(' ') + 1);
    }
  }
  while (!fatte.empty() && fatte.back().empty()) {
    fatte.pop_back();
  }
  return fatte;
}

// The step's line: the calls it is in, which step, the code it ran (a test
// with its value), and what it does in words; in one row where they fit,
// or else the words on a row of their own, and then the code too, so that
// the value of a test is never cut.
Righe Impaginazione::intestazione(std::size_t i) const {
  const Fotogramma& fotogramma = operazione_.fotogrammi[i];
  std::string passo;
  for (const char* chiamata : fotogramma.chiamate) {
    passo += (passo.empty() ? "" : std::string(traChiamate)) + chiamata;
  }
  passo +=
      ", passo " + std::to_string(i + 1) + " di " + std::to_string(operazione_.fotogrammi.size());
  const std::string conCodice = passo + " : " + fotogramma.codice;
  const std::string spiegazione =
      fotogramma.spiegazione.empty() ? "" : "(" + fotogramma.spiegazione + ")";
  const std::string rientrato(4, ' ');
  if (spiegazione.empty() && console::colonne(conCodice) <= colonne_) {
    return {riga(conCodice)};
  }
  if (console::colonne(conCodice) + 2 + console::colonne(spiegazione) <= colonne_) {
    return {riga(conCodice + "  " + spiegazione)};
  }
  Righe righe;
  if (console::colonne(conCodice) <= colonne_) {
    righe.push_back(riga(conCodice));
  } else {
    righe.push_back(riga(entro(passo + " :", colonne_)));
    righe.push_back(riga(entro(rientrato + fotogramma.codice, colonne_)));
  }
  if (!spiegazione.empty()) {
    const auto parole = aCapo(spiegazione, colonne_ - rientrato.size(), 2);
    for (const RigaDelDisegno& r : parole) {
      righe.push_back(riga(rientrato + std::string(r.front().testo)));
    }
  }
  return righe;
}

// The lines of each function's listing, unmarked, cut to colonne.
void Impaginazione::listati(std::size_t colonne) {
  colonneDelCodice_ = colonne;
  for (const Funzione* funzione : funzioniDi(operazione_)) {
    auto& righe = listati_.emplace_back(funzione, std::pmr::vector<Testo>()).second;
    for (const RigaDiCodice& r : funzione->righe) {
      righe.push_back(entro(rigaDelListato(r, false, cifreDi(*funzione)), colonne));
    }
  }
}

// At most quante lines of the listing: the whole function where they are
// enough, else the signature's line and those of the frame's window. The
// lines the step stands for are marked, in reverse video where the console
// shows it.
Righe Impaginazione::listato(std::size_t i, std::size_t quante) const {
  const Fotogramma& fotogramma = operazione_.fotogrammi[i];
  if (!fotogramma.posto || quante == 0) {
    return {};
  }
  const Posto& posto = *fotogramma.posto;
  const auto& righe = std::find_if(listati_.begin(), listati_.end(), [&](const auto& listato) {
                        return listato.first == posto.funzione;
                      })->second;
  std::pmr::vector<std::size_t> linee;
  if (quante >= righe.size()) {
    for (std::size_t r = 0; r < righe.size(); ++r) {
      linee.push_back(r);
    }
  } else if (quante == 1) {
    linee.push_back(posto.indice);
  } else {
    linee.push_back(0);
    for (std::size_t r = inizi_[i]; r < righe.size() && linee.size() < quante; ++r) {
      linee.push_back(r);
    }
  }
  Righe mostrate;
  for (const std::size_t r : linee) {
    const bool segnata = r >= fotogramma.daRiga && r <= posto.indice;
    Testo testo = righe[r];
    if (segnata) {
      testo.replace(0, segnoCorrente.size(), segnoCorrente);
      if (aspetto_.inverso) {
        const std::size_t occupate = console::colonne(testo);
        testo.append(colonneDelCodice_ - std::min(colonneDelCodice_, occupate), ' ');
      }
    }
    mostrate.push_back({{std::move(testo), segnata && aspetto_.inverso}});
  }
  return mostrate;
}

// The variables, in rows of colonne, wrapped between variables: in a call,
// the list's own on a row, then each function's on rows of their own,
// named; else the list's own, then the function's, named where they start
// ("lunghezza : 5   pop_Coda | penultimo -> [1]"), so that the list's
// member is not taken for a local. Under a row, where reverse video is not
// shown, '^' under those the step wrote.
Righe Impaginazione::variabili(const Fotogramma& fotogramma, std::size_t colonne) const {
  const bool perChiamata = fotogramma.chiamate.size() > 1;
  std::size_t etichetta = 0;
  if (perChiamata) {
    for (const char* chiamata : fotogramma.chiamate) {
      etichetta = std::max(etichetta, console::colonne(chiamata));
    }
    etichetta += dopoLaChiamata.size();
  }
  Righe righe;
  const auto gruppo = [&](std::int32_t funzione, std::size_t rientro, std::string titolo) {
    RigaDelDisegno mostrate;
    std::string cambi;
    std::size_t usate = 0;
    const auto chiudi = [&] {
      if (!mostrate.empty()) {
        righe.push_back(tagliata(std::move(mostrate), colonne));
        if (!cambi.empty()) {
          righe.push_back(riga(entro(std::move(cambi), colonne)));
        }
      }
      mostrate.clear();
      cambi.clear();
      usate = 0;
    };
    bool delleFunzioni = false;  // past the list's own, in a frame of one function
    for (const Variabile& variabile : fotogramma.variabili) {
      if (perChiamata && variabile.funzione != funzione) {
        continue;
      }
      std::string testo = testoDi(variabile, aspetto_);
      const std::size_t larghe = console::colonne(testo);
      std::string prima(traVariabili);
      if (!perChiamata && variabile.funzione >= 0 && !delleFunzioni &&
          !fotogramma.chiamate.empty()) {
        delleFunzioni = true;
        prima += std::string(fotogramma.chiamate.front()) + std::string(dopoLaChiamata);
      }
      if (usate > rientro && usate + prima.size() + larghe > colonne) {
        chiudi();
      }
      if (usate == 0) {
        titolo.resize(std::max(titolo.size(), rientro), ' ');
        if (prima.size() > traVariabili.size()) {
          titolo += prima.substr(traVariabili.size());
        }
        mostrate.push_back({Testo(titolo), false});
        usate = console::colonne(titolo);
        titolo.clear();
      } else {
        mostrate.push_back({Testo(prima), false});
        usate += console::colonne(prima);
      }
      if (variabile.cambiata && !aspetto_.inverso) {
        cambi.resize(usate, ' ');
        cambi += std::string(larghe, '^');
      }
      usate += larghe;
      mostrate.push_back({Testo(testo), variabile.cambiata && aspetto_.inverso});
    }
    chiudi();
  };
  if (!perChiamata) {
    gruppo(0, 0, {});
    return righe;
  }
  gruppo(-1, 0, {});
  for (std::size_t livello = 0; livello < fotogramma.chiamate.size(); ++livello) {
    std::string titolo = fotogramma.chiamate[livello];
    titolo.resize(etichetta - dopoLaChiamata.size(), ' ');
    gruppo(static_cast<std::int32_t>(livello), etichetta, titolo + std::string(dopoLaChiamata));
  }
  return righe;
}
