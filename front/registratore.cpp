#include "registratore.h"

#include <algorithm>
#include <iostream>
#include <string_view>
#include <utility>

#include "codice.h"
#include "nodi_mostrati.h"
#include "spiegazioni.h"

namespace {

using passi::Azione;
using Passo = Registratore::Passo;
using Tenuto = Registratore::Tenuto;

bool in(const Passo& passo, std::string_view funzione) { return passo.funzione == funzione; }

// The names, in the code, of the pointers whose nodes a step tells, in the
// order it tells them.
std::array<const char*, 2> nomiDi(const Passo& passo) {
  switch (passo.azione) {
    case Azione::nuovoNodo:
    case Azione::nuovoNextTesta:
    case Azione::testaSulNuovo:
    case Azione::lunghezzaPiuUno:
      return {"nuovo", nullptr};
    case Azione::camminoDallaTesta:
    case Azione::avanza:
      if (in(passo, "pop_Coda")) {
        return {"penultimo", nullptr};
      }
      return {"corrente", in(passo, "push_Coda") ? "nuovo" : nullptr};
    case Azione::contatorePiuUno:
      return {"corrente", nullptr};
    case Azione::collegaInCoda:
      return {"corrente", "nuovo"};
    case Azione::toltoLaTesta:
    case Azione::testaAvanti:
    case Azione::testaNulla:
      return {"tolto", nullptr};
    case Azione::toltoDopo:
    case Azione::staccaUltimo:
      return {"penultimo", "tolto"};
    case Azione::trovatoDaCerca:
    case Azione::modificato:
      return {"trovato", nullptr};
    default:
      return {nullptr, nullptr};
  }
}

std::string posizioneMostrata(std::int32_t posizione) {
  return posizione < 0 ? "null" : "[" + std::to_string(posizione) + "]";
}

// The statement of a listing line: "nodo* corrente = testa" of
// "    nodo* corrente = testa;".
std::string istruzioneDi(std::string_view riga) {
  riga.remove_prefix(std::min(riga.find_first_not_of(' '), riga.size()));
  while (!riga.empty() && (riga.back() == ';' || riga.back() == '{' || riga.back() == ' ')) {
    riga.remove_suffix(1);
  }
  return std::string(riga);
}

}  // namespace

void registraPasso(Registratore& registratore, const Passo& passo) noexcept {
  registratore.registra(passo);
}

void Registratore::registra(const Passo& passo) noexcept {
  if (oltreLeMosseIntere(passo)) {
    mossaContata(passo);
    return;
  }
  try {
    if (passo.azione == Azione::inizio) {
      if (funzioni_.empty()) {
        inizia(passo);
      }
      funzioni_.push_back(passo.funzione);
      if (in(passo, "cerca")) {
        posizioneChiesta_ = passo.numero;  // the caller's, handed on
      }
    } else if (passo.azione == Azione::fine) {
      if (!funzioni_.empty()) {
        funzioni_.pop_back();
      }
    } else if (!guasto_) {
      registraUno(passo);
    }
  } catch (...) {
    // No memory for the frames: the operation goes on unseen.
    guasto_ = true;
    usati_ = 0;
    catena_.dimentica();
  }
  if (passo.azione == Azione::fine && funzioni_.empty()) {
    finisci();
  }
}

void Registratore::inizia(const Passo& passo) {
  usati_ = 0;
  tenuto_ = {};
  posizioneChiesta_.reset();
  if (in(passo, "elementAt") || in(passo, "modificaAt")) {
    posizioneChiesta_ = passo.numero;
  }
  parolaNuova_.reset();
  if (passo.parola != nullptr) {
    parolaNuova_ = passo.parola->substr(0, byteMostrati);
  }
  guasto_ = false;
  mosse_ = 0;
  passiDellUltima_ = 0;
  ultimeTappe_ = {};
  uscita_ = std::cout.rdbuf(&trattenuto_);
  catena_.inizia(*passo.lista, passo.lunghezza);
}

void Registratore::finisci() {
  if (uscita_ != nullptr) {
    std::cout.rdbuf(uscita_);
    uscita_ = nullptr;
  }
  if (usati_ > 0 && !guasto_ && mostra_) {
    try {
      mostra_(std::span<const Fotogramma>(fotogrammi_).first(usati_));
    } catch (...) {
      // Nothing shown: the screen goes on.
    }
  }
  usati_ = 0;
  try {
    std::cout << trattenuto_.str();
  } catch (...) {
    // The message could not be copied: it is lost, not the program.
  }
  trattenuto_.str({});
  guasto_ = false;
}

void Registratore::registraUno(const Passo& passo) {
  catena_.segui(*passo.lista);
  // A test, and the word copied out, leave the pointers where they were;
  // past the first moves of a walk, the walk's own account moves them.
  const bool contata = mosse_ >= mosseIntere &&
                       (passo.azione == Azione::avanza || passo.azione == Azione::contatorePiuUno);
  if (!eUnaProva(passo.azione) && passo.azione != Azione::copiato && !contata) {
    tieni(passo);
  }
  if (passo.azione == Azione::avanza || passo.azione == Azione::contatorePiuUno ||
      provaDelCammino(passo.azione)) {
    passoDelCammino(passo);
    return;
  }
  aggiungi(passo, tenuto_, passo.azione, passo.esito, passo.riga);
  if (passo.azione == Azione::camminoDallaTesta) {
    mosse_ = 0;
  }
}

// What the algorithm holds after a step that is not a test: the pointers it
// tells, named, where the chain has them, or the one outside the chain; in
// the helper that releases a node, that node, released.
void Registratore::tieni(const Passo& passo) {
  Tenuto tenuto;
  if (in(passo, "rilascia")) {
    tenuto.nomeAParte = tenuto_.nomeAParte;
    tenuto.rilasciato = true;
  }
  std::size_t quanti = 0;
  const auto nomi = nomiDi(passo);
  for (std::size_t i = 0; i < nomi.size(); ++i) {
    if (nomi[i] == nullptr) {
      continue;
    }
    const Catena::Nodo nodo = passo.nodi[i];
    if (const auto posizione = catena_.posizione(nodo)) {
      tenuto.puntatori[quanti++] = {nomi[i], nodo, *posizione};
      if (*posizione >= 0) {
        catena_.vedi(nodo, *posizione);
      }
    } else {
      tenuto.nomeAParte = nomi[i];
      tenuto.aParte = nodo;
    }
  }
  if (in(passo, "cerca")) {
    tenuto.contatore = passo.numero;
    tenuto.cercata = posizioneChiesta_.value_or(-1);
  }
  tenuto_ = tenuto;
}

// A frame of the step: the list as passo leaves it, the pointers of
// tenuto.
void Registratore::aggiungi(const Passo& passo, const Tenuto& tenuto, Azione azione, bool esito,
                            std::uint_least32_t riga, std::string riassunto) {
  const bool riassuntivo = !riassunto.empty();
  Fotogramma& fotogramma = nuovoFotogramma();
  fotogramma.operazione = funzioni_.empty() ? "" : funzioni_.front();
  fotogramma.posto = codiceDellaLista().posto(riga);
  const std::string linea =
      fotogramma.posto ? fotogramma.posto->funzione->righe[fotogramma.posto->indice].testo : "";
  const bool conAParte = tenuto.nomeAParte != nullptr;
  std::int32_t seguito = -1;
  if (conAParte && !tenuto.rilasciato) {
    seguito = catena_.posizione(std::next(tenuto.aParte)).value_or(-1);
  }
  const Contesto contesto{tenuto.puntatori[0].posizione, passo.lunghezza, seguito};
  if (riassuntivo) {
    fotogramma.codice = std::move(riassunto);
  } else if (eUnaProva(azione)) {
    fotogramma.codice = std::string(condizioneDi(linea)) + " : " + (esito ? "vero" : "falso");
    fotogramma.spiegazione = spiegazioneDi(azione, esito, contesto);
  } else {
    fotogramma.codice = istruzioneDi(linea);
    fotogramma.spiegazione = spiegazioneDi(azione, esito, contesto);
  }
  fotogramma.nodi = catena_.nodi();
  fotogramma.lunghezza = passo.lunghezza;

  Segni& segni = fotogramma.segni;
  for (const auto& puntatore : tenuto.puntatori) {
    if (puntatore.nome != nullptr && puntatore.posizione >= 0) {
      segni.nomi.emplace_back(puntatore.posizione, puntatore.nome);
    }
  }
  if (conAParte) {
    segni.aParte = NodoAParte{
        .parola = tenuto.rilasciato ? std::string() : tenuto.aParte->substr(0, byteMostrati),
        .nome = tenuto.nomeAParte,
        .seguito = seguito,
        .rilasciato = tenuto.rilasciato,
        .nuovo = azione == Azione::nuovoNodo,
        .seguitoCambiato = azione == Azione::nuovoNextTesta};
  }
  const std::int32_t primo = tenuto.puntatori[0].posizione;
  switch (azione) {
    case Azione::testaSulNuovo:
    case Azione::testaAvanti:
    case Azione::testaNulla:
      segni.testaCambiata = !riassuntivo;
      break;
    case Azione::collegaInCoda:
    case Azione::staccaUltimo:
      segni.collegamentoCambiato = primo;
      break;
    case Azione::copiato:
    case Azione::modificato:
      segni.toccato = primo;
      break;
    default:
      break;
  }
  catena_.parole(*passo.lista, posizioniConVicine(segni), fotogramma.parole);

  auto& variabili = fotogramma.variabili;
  variabili.push_back({"lunghezza", std::to_string(passo.lunghezza)});
  if (tenuto.contatore >= 0) {
    variabili.push_back({"contatore", std::to_string(tenuto.contatore)});
    variabili.push_back(
        {.nome = "posizione", .valore = std::to_string(tenuto.cercata), .parametro = true});
  } else {
    // In the operation's own function, outside the walk: its parameters.
    // The new word is moved into the node by the replacement.
    if (posizioneChiesta_) {
      variabili.push_back(
          {.nome = "posizione", .valore = std::to_string(*posizioneChiesta_), .parametro = true});
    }
    if (parolaNuova_) {
      const bool spostata = azione == Azione::modificato;
      variabili.push_back({.nome = "valore",
                           .valore = spostata ? "spostato" : *parolaNuova_,
                           .parola = !spostata,
                           .parametro = true});
    }
  }
  NodiDeiPuntatori nodi{};
  std::size_t puntatori = 0;
  for (const auto& puntatore : tenuto.puntatori) {
    if (puntatore.nome != nullptr) {
      variabili.push_back({puntatore.nome, posizioneMostrata(puntatore.posizione), true});
      nodi[puntatori++] = {puntatore.nome, puntatore.nodo};
    }
  }
  if (conAParte) {
    variabili.push_back({tenuto.nomeAParte, tenuto.rilasciato ? "rilasciato" : "a parte", true});
    nodi[puntatori++] = {tenuto.nomeAParte, tenuto.aParte};
  }
  const NodiDeiPuntatori prima = std::exchange(nodiPrima_, nodi);
  if (usati_ > 1) {
    marcaLeCambiate(variabili, fotogrammi_[usati_ - 2].variabili, prima, nodi);
  }
}

// Marks what changed since the frame before: a variable whose value is
// another, one just declared, a pointer that holds another node.
void Registratore::marcaLeCambiate(std::vector<Variabile>& variabili,
                                   const std::vector<Variabile>& prima,
                                   const NodiDeiPuntatori& nodiPrima,
                                   const NodiDeiPuntatori& nodi) {
  const auto nodoDi = [](const NodiDeiPuntatori& tenuti, std::string_view nome) {
    const auto* const tenuto = std::find_if(
        tenuti.begin(), tenuti.end(), [&](const auto& coppia) { return coppia.first == nome; });
    return tenuto == tenuti.end() ? std::nullopt : std::optional(tenuto->second);
  };
  for (Variabile& variabile : variabili) {
    if (variabile.puntatore) {
      const auto ora = nodoDi(nodi, variabile.nome);
      variabile.cambiata = !ora || nodoDi(nodiPrima, variabile.nome) != ora;
      continue;
    }
    const auto uguale = std::find_if(prima.begin(), prima.end(), [&](const Variabile& v) {
      return v.nome == variabile.nome && v.valore == variabile.valore;
    });
    // A parameter out of sight in a called function comes back unchanged.
    const auto omonima = std::find_if(prima.begin(), prima.end(),
                                      [&](const Variabile& v) { return v.nome == variabile.nome; });
    variabile.cambiata = uguale == prima.end() && (!variabile.parametro || omonima != prima.end());
  }
}

// The next frame of the operation, empty: one of those made for an earlier
// operation where there is one, its memory kept (so that recording makes
// and frees little, and leaves the list's nodes where they were put).
Fotogramma& Registratore::nuovoFotogramma() {
  if (usati_ == fotogrammi_.size()) {
    fotogrammi_.emplace_back();
  } else {
    Fotogramma& vecchio = fotogrammi_[usati_];
    vecchio.codice.clear();
    vecchio.spiegazione.clear();
    vecchio.parole.clear();
    vecchio.variabili.clear();
    vecchio.segni.nomi.clear();
    vecchio.segni.toccato.reset();
    vecchio.segni.tolto.reset();
    vecchio.segni.aParte.reset();
    vecchio.segni.testaCambiata = false;
    vecchio.segni.collegamentoCambiato.reset();
  }
  return fotogrammi_[usati_++];
}
