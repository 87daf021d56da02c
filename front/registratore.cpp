#include "registratore.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <string_view>
#include <utility>

#include "codice.h"
#include "memoria_dei_passi.h"
#include "segni.h"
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
    case Azione::parolaScritta:
    case Azione::posizionePiuUno:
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

// The statement of a listing line: "nodo* corrente = testa" of
// "    nodo* corrente = testa;".
std::string istruzioneDi(std::string_view riga) {
  riga.remove_prefix(std::min(riga.find_first_not_of(' '), riga.size()));
  while (!riga.empty() && (riga.back() == ';' || riga.back() == '{' || riga.back() == ' ')) {
    riga.remove_suffix(1);
  }
  return std::string(riga);
}

// What the step at posto did, as its frame says it: a test with its value,
// a part of a for (its start on its first line, its step on the line of
// the step), or the line's statement.
std::string codiceDi(const Posto& posto, Azione azione, bool esito) {
  const auto& righe = posto.funzione->righe;
  const std::string& linea = righe[posto.indice].testo;
  if (eUnaProva(azione)) {
    return std::string(condizioneDi(linea)) + " : " + (esito ? "vero" : "falso");
  }
  if (righe[posto.indice].passoDelFor) {
    return Codice::partiDelFor(posto)->inizio;
  }
  for (std::size_t i = 0; i < posto.indice; ++i) {
    if (righe[i].passoDelFor == posto.indice) {
      return Codice::partiDelFor({posto.funzione, i, i})->passo;
    }
  }
  return istruzioneDi(linea);
}

// What a function holds as it starts: its parameters.
Tenuto tenutoAllInizio(const Passo& passo) {
  Tenuto tenuto;
  tenuto.funzione = passo.funzione;
  if (in(passo, "elementAt") || in(passo, "modificaAt") || in(passo, "cerca")) {
    tenuto.posizione = passo.numero;
  }
  tenuto.conValore = passo.parola != nullptr;
  return tenuto;
}

}  // namespace

void registraPasso(Registratore& registratore, const Passo& passo) noexcept {
  registratore.registra(passo);
}

void Registratore::registra(const Passo& passo) noexcept {
  if (passo.azione == Azione::provaScorri && !chiamate_.empty()) {
    // What the for does before its test, which no line after it can tell:
    // its start before the first test, its step before each other.
    if (const auto istruzione = istruzioneDelFor(passo)) {
      registraUnPasso(*istruzione);
    }
  }
  registraUnPasso(passo);
}

void Registratore::registraUnPasso(const Passo& passo) noexcept {
  if (chiamate_.empty() && passo.azione != Azione::inizio) {
    return;  // a step of an operation begun before this recorder
  }
  if (contaMossa(cammino_, passo)) {
    return;  // a step the list's own observer did not count: one the for tells by its test
  }
  const memoriaDeiPassi::Ambito ambito;
  try {
    if (passo.azione == Azione::inizio) {
      if (chiamate_.empty()) {
        chiamate_.push_back(tenutoAllInizio(passo));
        inizia(passo);
      } else {
        chiama(passo);
      }
    } else if (passo.azione == Azione::fine) {
      torna();
    } else if (!guasto_) {
      registraUno(passo);
    }
  } catch (...) {
    // No memory for the frames: the operation goes on unseen.
    guasto_ = true;
    usati_ = 0;
    catena_.dimentica();
  }
  if (passo.azione == Azione::fine && chiamate_.empty()) {
    finisci();
  }
}

void Registratore::inizia(const Passo& passo) {
  usati_ = 0;
  paroleUsate_ = 0;
  lette_.clear();
  nodiPrima_.clear();
  postiVisti_.clear();
  guasto_ = false;
  mosse_ = 0;
  cammino_ = {};
  mossa_ = {};
  mossaInCorso_ = {};
  uscita_ = std::cout.rdbuf(&trattenuto_);
  parolaNuova_.reset();
  if (passo.parola != nullptr) {
    parolaNuova_ = passo.parola->substr(0, byteMostrati);
  }
  catena_.inizia(*passo.lista, passo.lunghezza);
  leggiDa(passo.lista->begin(), 0);
}

// A helper called: the frame of the line that calls it, in the caller;
// then its own steps, with what the caller holds kept beside them.
void Registratore::chiama(const Passo& passo) {
  Tenuto chiamato = tenutoAllInizio(passo);
  if (in(passo, "rilascia")) {
    // Its parameter tolto: the node the caller holds apart.
    chiamato.nomeAParte = tenuto().nomeAParte;
    chiamato.aParte = tenuto().aParte;
  }
  if (chiamate_.size() == profonditaMassima) {
    guasto_ = true;  // deeper than the list calls: left unseen, the calls still followed
  }
  try {
    const auto& funzioni = codiceDellaLista().funzioni();
    const std::string_view chiamante = tenuto().funzione;
    const auto funzione = std::find_if(funzioni.begin(), funzioni.end(),
                                       [&](const Funzione& f) { return f.nome == chiamante; });
    if (!guasto_ && funzione != funzioni.end()) {
      if (const auto riga = Codice::rigaDellaChiamata(*funzione, tenuto().ultimoIndice.value_or(0),
                                                      passo.funzione)) {
        const Posto posto{&*funzione, *riga, *riga};
        aggiungiAlPosto(passo, Azione::inizio, false, posto,
                        istruzioneDi(funzione->righe[*riga].testo), tenuto(),
                        spiegazioneDellaChiamata(passo.funzione));
      }
    }
  } catch (...) {
    chiamate_.push_back(chiamato);  // the calls stay as the list makes them
    throw;
  }
  chiamate_.push_back(chiamato);
}

void Registratore::torna() {
  if (!chiamate_.empty()) {
    chiamate_.pop_back();
  }
}

void Registratore::finisci() {
  if (uscita_ != nullptr) {
    std::cout.rdbuf(uscita_);
    uscita_ = nullptr;
  }
  if (usati_ > 0 && !guasto_ && mostra_) {
    try {
      mostra_(registrazione());
    } catch (...) {
      // Nothing shown: the screen goes on.
    }
  }
  usati_ = 0;
  cammino_.attivo = false;
  try {
    std::cout << trattenuto_.str();
  } catch (...) {
    // The message could not be copied: it is lost, not the program.
  }
  trattenuto_.str({});
  guasto_ = false;
}

// The operation's frames as they are shown: each node apart at its place,
// once known, the words in order, the places the operation's nodes take.
Registrazione Registratore::registrazione() {
  Registrazione fatta;
  fatta.fotogrammi = std::span<const Fotogramma>(fotogrammi_).first(usati_);
  std::int32_t primo = 0;
  std::int32_t ultimo = -1;
  bool visto = false;
  const auto includi = [&](std::int32_t posto) {
    primo = visto ? std::min(primo, posto) : posto;
    ultimo = visto ? std::max(ultimo, posto) : posto;
    visto = true;
  };
  for (std::size_t i = 0; i < usati_; ++i) {
    Fotogramma& fotogramma = fotogrammi_[i];
    if (fotogramma.nodi > 0) {
      includi(fotogramma.primo);
      includi(fotogramma.primo + fotogramma.nodi - 1);
    }
    if (auto& aParte = fotogramma.segni.aParte) {
      const auto conosciuto =
          std::find_if(postiVisti_.begin(), postiVisti_.end(),
                       [&](const auto& noto) { return noto.first == nodiAParte_[i]; });
      if (conosciuto != postiVisti_.end()) {
        aParte->posto = conosciuto->second;
      }
      if (aParte->posto) {
        includi(*aParte->posto);
      }
    }
  }
  fatta.parole = std::span<const ParolaDelPosto>(parole_).first(paroleUsate_);
  fatta.primoPosto = primo;
  fatta.ultimoPosto = ultimo;
  return fatta;
}

void Registratore::registraUno(const Passo& passo) {
  catena_.segui(*passo.lista);
  // A test, and the word copied out, leave the pointers where they were.
  if (!eUnaProva(passo.azione) && passo.azione != Azione::copiato) {
    tieni(passo);
  }
  if (passoDiUnaMossa(passo.azione) || provaDelCammino(passo.azione)) {
    passoDelCammino(passo);
    return;
  }
  aggiungi(passo, passo.azione, passo.esito, passo.riga, tenuto());
  if (passo.azione == Azione::camminoDallaTesta) {
    mosse_ = 0;
    mossaInCorso_ = {};
  }
}

// The for of visualizzaLista, told only by its test: before the first, its
// start (corrente at the head, posizione declared with it, the line before
// the for); before each other, its step (corrente to its next), on the line
// of the step. Nothing for any other test.
std::optional<Passo> Registratore::istruzioneDelFor(const Passo& prova) {
  const auto posto = codiceDellaLista().posto(prova.riga);
  if (!posto || !posto->funzione->righe[posto->indice].passoDelFor) {
    return std::nullopt;
  }
  Tenuto& ciclo = tenuto();
  Passo passo = prova;
  passo.esito = false;
  if (!ciclo.nelFor) {
    ciclo.nelFor = true;
    passo.azione = Azione::camminoDallaTesta;
    passo.nodi = {passo.lista->begin(), Catena::Nodo{}};
  } else {
    // Where the walk is counted, it knows where corrente is.
    const Catena::Nodo corrente = cammino_.attivo ? cammino_.cammino.nodo : ciclo.puntatori[0].nodo;
    passo.azione = Azione::avanza;
    passo.nodi = {std::next(corrente), Catena::Nodo{}};
    passo.riga = posto->funzione->righe[*posto->funzione->righe[posto->indice].passoDelFor].numero;
  }
  return passo;
}

// What the function holds after a step that is not a test: the pointers it
// tells, named, where the chain has them, or the one outside the chain; its
// counter; in the helper that releases a node, that node, released.
void Registratore::tieni(const Passo& passo) {
  Tenuto& tenuto = this->tenuto();
  const auto nomi = nomiDi(passo);
  if (nomi[0] != nullptr) {
    tenuto.puntatori = {};
    tenuto.nomeAParte = nullptr;
    tenuto.aParte = {};
    std::size_t quanti = 0;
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
  }
  if (passo.azione == Azione::rilasciato) {
    // Every pointer at the node, the caller's too, now points at memory
    // given back.
    for (Tenuto& chiamata : chiamate_) {
      if (chiamata.nomeAParte != nullptr && chiamata.aParte == tenuto.aParte) {
        chiamata.rilasciato = true;
      }
    }
  }
  if (in(passo, "cerca")) {
    tenuto.nomeContatore = "contatore";
    tenuto.contatore = passo.numero;
  } else if (in(passo, "visualizzaLista")) {
    tenuto.nomeContatore = "posizione";
    if (passo.azione == Azione::camminoDallaTesta || passo.azione == Azione::posizionePiuUno) {
      tenuto.contatore = passo.numero;
    }
  }
  if (passo.azione == Azione::modificato) {
    tenuto.valoreSpostato = true;
  }
}

void Registratore::aggiungi(const Passo& passo, Azione azione, bool esito, std::uint_least32_t riga,
                            const Tenuto& corrente, std::string riassunto) {
  const auto posto = codiceDellaLista().posto(riga);
  if (!riassunto.empty()) {
    // The moves it sums up say what they did: no step's words fit them all.
    aggiungiAlPosto(passo, azione, esito, posto, std::move(riassunto), corrente, std::string());
    return;
  }
  aggiungiAlPosto(passo, azione, esito, posto, posto ? codiceDi(*posto, azione, esito) : "",
                  corrente, std::nullopt);
}
