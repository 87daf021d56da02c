// The frames the recorder makes: each step's frame, the list as the step
// leaves it, the variables of every call, the marks of what it wrote, and
// the words a drawing of it reads, kept in order.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "registratore.h"
#include "segni.h"
#include "spiegazioni.h"

using passi::Azione;

namespace {

std::string posizioneMostrata(std::int32_t posizione) {
  return posizione < 0 ? "null" : "[" + std::to_string(posizione) + "]";
}

}  // namespace

// A frame of the step at posto: the list as passo leaves it; the calls as
// held, the one the step is in as corrente holds it.
void Registratore::aggiungiAlPosto(const Passo& passo, Azione azione, bool esito,
                                   std::optional<Posto> posto, std::string codice,
                                   const Tenuto& corrente, std::optional<std::string> spiegazione) {
  const std::size_t indice = usati_;
  Fotogramma& fotogramma = nuovoFotogramma();
  if (nodiAParte_.size() <= indice) {
    nodiAParte_.resize(indice + 1);
  }
  nodiAParte_[indice] = {};
  const std::size_t livelli = chiamate_.size();
  const auto livello = [&](std::size_t i) -> const Tenuto& {
    return i + 1 == livelli ? corrente : chiamate_[i];
  };
  for (std::size_t i = 0; i < livelli; ++i) {
    fotogramma.chiamate.push_back(livello(i).funzione);
  }
  fotogramma.posto = posto;
  if (posto) {
    // Reached from above, the step stands for the silent statements before
    // its line too.
    Tenuto& suo = chiamate_.back();
    fotogramma.daRiga =
        !suo.ultimoIndice || *suo.ultimoIndice < posto->daMute ? posto->daMute : posto->indice;
    suo.ultimoIndice = posto->indice;
  }
  fotogramma.codice = std::move(codice);
  fotogramma.primo = postoDi(0);
  fotogramma.nodi = catena_.nodi();
  fotogramma.lunghezza = passo.lunghezza;

  // The node apart: the innermost call's that holds one.
  const Tenuto* conAParte = nullptr;
  for (std::size_t i = 0; i < livelli; ++i) {
    if (livello(i).nomeAParte != nullptr) {
      conAParte = &livello(i);
    }
  }
  std::int32_t seguito = -1;
  if (conAParte != nullptr && !conAParte->rilasciato) {
    seguito = catena_.posizione(std::next(conAParte->aParte)).value_or(-1);
  }
  if (!spiegazione) {
    const Contesto contesto{corrente.puntatori[0].posizione, passo.lunghezza, seguito};
    spiegazione = spiegazioneDi(azione, esito, contesto);
  }
  fotogramma.spiegazione = std::move(*spiegazione);

  SegniDelPasso& segni = fotogramma.segni;
  for (std::size_t i = 0; i < livelli; ++i) {
    for (const auto& puntatore : livello(i).puntatori) {
      if (puntatore.nome == nullptr || puntatore.posizione < 0) {
        continue;
      }
      const std::int32_t suo = postoDi(puntatore.posizione);
      const bool gia = std::any_of(segni.nomi.begin(), segni.nomi.end(), [&](const auto& nome) {
        return nome.first == suo && nome.second == puntatore.nome;
      });
      if (!gia) {
        segni.nomi.emplace_back(suo, puntatore.nome);
      }
      if (std::none_of(postiVisti_.begin(), postiVisti_.end(),
                       [&](const auto& visto) { return visto.first == puntatore.nodo; })) {
        postiVisti_.emplace_back(puntatore.nodo, suo);
      }
      leggiDa(puntatore.nodo, suo);
    }
  }
  if (conAParte != nullptr) {
    // Its place: where a pointer of the operation has seen it, known by the
    // operation's end (registrazione).
    nodiAParte_[indice] = conAParte->aParte;
    segni.aParte =
        NodoAParte{.posto = std::nullopt,
                   .parola = conAParte->rilasciato ? std::string()
                                                   : conAParte->aParte->substr(0, byteMostrati),
                   .nome = conAParte->nomeAParte,
                   .seguito = seguito < 0 ? std::nullopt : std::optional(postoDi(seguito)),
                   .rilasciato = conAParte->rilasciato,
                   .nuovo = azione == Azione::nuovoNodo,
                   .seguitoCambiato = azione == Azione::nuovoNextTesta,
                   .appenaRilasciato = azione == Azione::rilasciato};
  }
  const std::int32_t primo = corrente.puntatori[0].posizione;
  switch (azione) {
    case Azione::testaSulNuovo:
    case Azione::testaAvanti:
    case Azione::testaNulla:
      segni.testaCambiata = true;
      leggiDa(passo.lista->begin(), fotogramma.primo);
      break;
    case Azione::collegaInCoda:
    case Azione::staccaUltimo:
      segni.collegamentoCambiato = postoDi(primo);
      break;
    case Azione::copiato:
    case Azione::modificato:
    case Azione::parolaScritta:
      if (primo >= 0) {
        segni.toccato = postoDi(primo);
      }
      break;
    default:
      break;
  }
  if (azione == Azione::modificato && primo >= 0) {
    scriviParola(postoDi(primo), *corrente.puntatori[0].nodo, indice);
  }

  fotogramma.variabili.push_back(
      {.nome = "lunghezza", .valore = std::to_string(passo.lunghezza), .funzione = -1});
  nodiOra_.clear();
  for (std::size_t i = 0; i < livelli; ++i) {
    variabiliDi(livello(i), static_cast<std::int32_t>(i), fotogramma);
  }
  marcaLeCambiate(fotogramma);
  std::swap(nodiPrima_, nodiOra_);
}

// The variables of one call, in the order the code declares them: its
// parameters, its counter, its pointers, the node it holds apart.
void Registratore::variabiliDi(const Tenuto& tenuto, std::int32_t livello, Fotogramma& fotogramma) {
  auto& variabili = fotogramma.variabili;
  if (tenuto.posizione) {
    variabili.push_back({.nome = "posizione",
                         .valore = std::to_string(*tenuto.posizione),
                         .funzione = livello,
                         .parametro = true});
  }
  if (tenuto.conValore && parolaNuova_) {
    variabili.push_back({.nome = "valore",
                         .valore = tenuto.valoreSpostato ? "spostato" : *parolaNuova_,
                         .funzione = livello,
                         .parola = !tenuto.valoreSpostato,
                         .parametro = true});
  }
  if (tenuto.nomeContatore != nullptr && tenuto.contatore >= 0) {
    variabili.push_back({.nome = tenuto.nomeContatore,
                         .valore = std::to_string(tenuto.contatore),
                         .funzione = livello});
  }
  for (const auto& puntatore : tenuto.puntatori) {
    if (puntatore.nome != nullptr) {
      variabili.push_back({.nome = puntatore.nome,
                           .valore = posizioneMostrata(puntatore.posizione),
                           .funzione = livello,
                           .puntatore = true});
      nodiOra_.push_back({livello, puntatore.nome, puntatore.nodo});
    }
  }
  if (tenuto.nomeAParte != nullptr) {
    // Handed to rilascia, the node apart is its parameter.
    variabili.push_back({.nome = tenuto.nomeAParte,
                         .valore = tenuto.rilasciato ? "rilasciato" : "a parte",
                         .funzione = livello,
                         .puntatore = true,
                         .parametro = std::string_view(tenuto.funzione) == "rilascia"});
    nodiOra_.push_back({livello, tenuto.nomeAParte, tenuto.aParte});
  }
}

// Marks what the step wrote, or declared: a variable whose value is another
// than at the frame before, a pointer that holds another node, one not
// there before (but a parameter, which the call gave, and the list's own
// count).
void Registratore::marcaLeCambiate(Fotogramma& fotogramma) {
  const std::vector<Variabile> nessuna;
  const std::vector<Variabile>& prima = usati_ > 1 ? fotogrammi_[usati_ - 2].variabili : nessuna;
  const auto tenne = [](const std::vector<Tenne>& tenuti, const Variabile& variabile) {
    return std::find_if(tenuti.begin(), tenuti.end(), [&](const Tenne& t) {
      return t.funzione == variabile.funzione && t.nome == variabile.nome;
    });
  };
  for (Variabile& variabile : fotogramma.variabili) {
    const bool dichiarata = !variabile.parametro && variabile.funzione >= 0;
    if (variabile.puntatore) {
      const auto allora = tenne(nodiPrima_, variabile);
      variabile.cambiata = allora == nodiPrima_.end()
                               ? dichiarata
                               : allora->nodo != tenne(nodiOra_, variabile)->nodo;
      continue;
    }
    const auto stessa = std::find_if(prima.begin(), prima.end(), [&](const Variabile& v) {
      return v.nome == variabile.nome && v.funzione == variabile.funzione;
    });
    variabile.cambiata = stessa == prima.end() ? dichiarata : stessa->valore != variabile.valore;
  }
}

// Reads the words from nodo, at place posto, on: as many as a drawing shows
// at once, but those read already.
void Registratore::leggiDa(Catena::Nodo nodo, std::int32_t posto) {
  const std::int32_t fine = posto + nodiPerPagina;
  std::int32_t p = posto;
  while (p < fine && nodo != Catena::Nodo{}) {
    const auto letta = std::find_if(lette_.begin(), lette_.end(), [p](const auto& corsa) {
      return corsa.first <= p && p < corsa.second;
    });
    if (letta != lette_.end()) {
      // Past the run read already, without a copy.
      for (const std::int32_t a = std::min(letta->second, fine); p < a && nodo != Catena::Nodo{};
           ++p, ++nodo) {
      }
      continue;
    }
    scriviParola(p, *nodo, 0);
    // The place joins the runs that end at it and start after it.
    std::pair corsa(p, p + 1);
    std::erase_if(lette_, [&](const auto& accanto) {
      if (accanto.second == p) {
        corsa.first = accanto.first;
        return true;
      }
      if (accanto.first == p + 1) {
        corsa.second = accanto.second;
        return true;
      }
      return false;
    });
    lette_.push_back(corsa);
    ++p;
    ++nodo;
  }
}

// The words are kept in order, by place, then by frame: most come after
// those read before them.
void Registratore::scriviParola(std::int32_t posto, std::string_view parola, std::size_t da) {
  if (paroleUsate_ == parole_.size()) {
    parole_.emplace_back();
  }
  const auto fine = parole_.begin() + static_cast<std::ptrdiff_t>(paroleUsate_);
  const auto dove = std::upper_bound(
      parole_.begin(), fine, std::pair(posto, da), [](const auto& chiave, const ParolaDelPosto& p) {
        return chiave.first != p.posto ? chiave.first < p.posto : chiave.second < p.da;
      });
  std::rotate(dove, fine, fine + 1);
  dove->posto = posto;
  dove->da = da;
  dove->parola.assign(parola.substr(0, byteMostrati));
  ++paroleUsate_;
}

// The next frame of the operation, empty: one of those made for an earlier
// operation where there is one, its memory kept (so that recording makes
// and frees little, and leaves the list's nodes where they were put).
Fotogramma& Registratore::nuovoFotogramma() {
  if (usati_ == fotogrammi_.size()) {
    fotogrammi_.emplace_back();
  } else {
    Fotogramma& vecchio = fotogrammi_[usati_];
    vecchio.chiamate.clear();
    vecchio.posto.reset();
    vecchio.daRiga = 0;
    vecchio.codice.clear();
    vecchio.spiegazione.clear();
    vecchio.variabili.clear();
    vecchio.segni.nomi.clear();
    vecchio.segni.aParte.reset();
    vecchio.segni.testaCambiata = false;
    vecchio.segni.collegamentoCambiato.reset();
    vecchio.segni.toccato.reset();
  }
  return fotogrammi_[usati_++];
}

const std::string* Registrazione::parola(std::int32_t posto, std::size_t i) const {
  const auto dopo = std::upper_bound(
      parole.begin(), parole.end(), std::pair(posto, i), [](const auto& chiave, const auto& p) {
        return chiave.first != p.posto ? chiave.first < p.posto : chiave.second < p.da;
      });
  if (dopo == parole.begin() || std::prev(dopo)->posto != posto) {
    return nullptr;
  }
  return &std::prev(dopo)->parola;
}
