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
  if (chiamate_.size() == chiamate_.capacity()) {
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
      if (!aParte->posto) {
        const auto conosciuto =
            std::find_if(postiVisti_.begin(), postiVisti_.end(),
                         [&](const auto& noto) { return noto.first == nodiAParte_[i]; });
        if (conosciuto != postiVisti_.end()) {
          aParte->posto = conosciuto->second;
        }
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
    nodiAParte_[indice] = conAParte->aParte;
    const auto visto = std::find_if(postiVisti_.begin(), postiVisti_.end(),
                                    [&](const auto& v) { return v.first == conAParte->aParte; });
    segni.aParte = NodoAParte{
        .posto = visto == postiVisti_.end() ? std::nullopt : std::optional(visto->second),
        .parola =
            conAParte->rilasciato ? std::string() : conAParte->aParte->substr(0, byteMostrati),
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
