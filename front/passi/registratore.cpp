#include "registratore.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <utility>

#include "segni.h"

namespace {

using passi::Azione;

// Moves of a walk recorded whole; a longer walk keeps its first two and its
// last.
constexpr std::int32_t mosseIntere = 8;
constexpr std::int32_t mossePrimaDelSalto = 2;

// The end of what a step wrote, as much as a box shows, from the start of
// a character.
std::string_view ultimiByte(std::string_view testo) {
  if (testo.size() <= byteMostrati) {
    return testo;
  }
  testo.remove_prefix(testo.size() - byteMostrati);
  while (!testo.empty() && (static_cast<unsigned char>(testo.front()) & 0xC0U) == 0x80U) {
    testo.remove_prefix(1);
  }
  return testo;
}

// A test that a walk repeats: the test of a while.
bool unCiclo(const Posto& posto) {
  std::string_view testo = posto.funzione->righe[posto.indice].testo;
  testo.remove_prefix(std::min(testo.find_first_not_of(' '), testo.size()));
  return testo.starts_with("while (");
}

}  // namespace

void registraPasso(Registratore& registratore, const PassoDiParole& passo) noexcept {
  registratore.osserva(passo);
}

Registratore::Registratore(Mostra mostra, const Codice& codice)
    : mostra_(std::move(mostra)), codice_(codice) {}

void Registratore::osserva(const PassoDiParole& passo) noexcept {
  if (profondita_ == 0 && passo.azione != Azione::inizio) {
    return;  // a step of an operation begun before this recorder
  }
  try {
    if (cammino_.contato && !cammino_.lungo.attivo()) {
      // The walk followed inline has ended with this step.
      cammino_.contato = false;
      if (!guasto_) {
        chiudiIlCammino();
      }
    }
    if (passo.azione == Azione::inizio) {
      ++profondita_;
      if (profondita_ == 1) {
        chiamate_.svuota();
        guasto_ = false;
        uscita_.trattieni(std::cout);
      }
      // Deeper than the list calls: left unseen, the calls still counted.
      if (!chiamate_.entra(passo.funzione)) {
        guasto_ = true;
      }
      if (!guasto_) {
        profondita_ == 1 ? inizia(passo) : chiama(passo);
      }
    } else if (passo.azione == Azione::fine) {
      if (profondita_ <= profonditaMassima) {
        chiamate_.esce();
      }
      if (--profondita_ == 0) {
        finisci();
      }
    } else if (!guasto_) {
      this->passo(passo);
    }
  } catch (...) {
    // No memory for the record: the operation goes on unseen, its calls
    // still followed.
    guasto_ = true;
    catena_.dimentica();
  }
}

void Registratore::inizia(const PassoDiParole& passo) {
  registro_.svuota();
  cammino_.riga = 0;
  cammino_.mosse = 0;
  cammino_.contato = false;
  catena_.inizia(*passo.lista, passo.lunghezza);
  parole_.inizia();
  entra(passo);
}

// A helper called: a moment in the caller, at the line that calls it; then
// the helper's own, with what the caller holds kept beside them.
void Registratore::chiama(const PassoDiParole& passo) {
  catena_.segui(*passo.lista);
  Istante& chiamata = ricorda(passo, chiamate_.quante() - 1);
  chiamata.chiamata = passo.funzione;
  entra(passo);
}

// The parameters of the call just begun, by the names its Traccia gives.
void Registratore::entra(const PassoDiParole& passo) {
  const auto nomi = codice_.nomi(passo.riga);
  std::size_t quale = 0;
  const auto nome = [&] { return quale < nomi.size() ? nomi[quale++] : std::string_view("?"); };
  for (std::int32_t i = 0; i < passo.quantiNodi; ++i) {
    chiamate_.parametro(puntatore(nome(), passo.nodi[static_cast<std::size_t>(i)]));
  }
  if (passo.conNumero) {
    chiamate_.parametro({.nome = nome(), .tipo = Valore::Tipo::numero, .numero = passo.numero});
  }
  // A word (an element), or a text (a message): its first bytes kept.
  if (passo.parola != nullptr || passo.testo != nullptr) {
    const std::string_view dato =
        passo.parola != nullptr ? std::string_view(*passo.parola) : std::string_view(passo.testo);
    registro_.parolaNuova(dato.substr(0, byteMostrati));
    chiamate_.parametro(
        {.nome = nome(),
         .tipo = passo.parola != nullptr ? Valore::Tipo::parola : Valore::Tipo::testo});
  }
}

void Registratore::finisci() noexcept {
  uscita_.restituisci();
  if (!registro_.vuoto() && !guasto_ && mostra_) {
    try {
      mostra_(registro_.registrazione(parole_.tutte(), codice_));
    } catch (...) {
      // Nothing shown: the screen goes on.
    }
  }
  uscita_.scrivi();
  guasto_ = false;
  cammino_.contato = false;
}

// A statement or a test: what it names kept, and its moment recorded, but
// where a walk takes it.
void Registratore::passo(const PassoDiParole& passo) {
  catena_.segui(*passo.lista);
  if (passo.azione == Azione::restituito) {
    // The value returned has no name of its own: it is the moment's.
    Istante& istante = ricorda(passo, chiamate_.quante());
    istante.restituisceUnNodo = passo.quantiNodi > 0;
    istante.restituito =
        istante.restituisceUnNodo ? catena_.posizione(passo.nodi[0]).value_or(-1) : passo.numero;
    return;
  }
  tieni(passo);
  if (!dentroUnCammino(passo)) {
    Istante& istante = ricorda(passo, chiamate_.quante());
    if (passo.azione == Azione::scritto || passo.azione == Azione::parolaScritta) {
      istante.scritto = registro_.scritto(ultimiByte(uscita_.nuovo()));
    } else {
      uscita_.nuovo();  // written before: not this step's
    }
  }
}

// What the step names, in the call it is in: its pointers, where the chain
// has them; its counter; a node released; a word moved into a node.
void Registratore::tieni(const PassoDiParole& passo) {
  const auto nomi = codice_.nomi(passo.riga);
  const auto nome = [&](std::size_t i) {
    return i < nomi.size() ? nomi[i] : std::string_view("?");
  };
  const auto quanti = static_cast<std::size_t>(passo.quantiNodi);
  if (quanti > 0) {
    std::array<Valore, 2> nominati{};
    for (std::size_t i = 0; i < quanti; ++i) {
      nominati[i] = puntatore(nome(i), passo.nodi[i]);
    }
    chiamate_.puntatori(std::span(nominati).first(quanti));
  }
  if (passo.azione == Azione::rilasciato) {
    chiamate_.rilasciato(passo.nodi[0]);
  }
  if (passo.conNumero) {
    chiamate_.numero(nome(quanti), passo.numero);
  }
  if (passo.azione == Azione::nuovoNodo) {
    chiamate_.paroleSpostate();  // the word given is moved into the node
  }
  if (passo.azione == Azione::modificato) {
    chiamate_.paroleSpostate();
    if (const auto posizione = catena_.posizione(passo.nodi[0]); posizione && *posizione >= 0) {
      parole_.scrivi(postoDi(*posizione), *passo.nodi[0], registro_.segno().istanti);
    }
  }
}

// A pointer at nodo: where the chain has it, or outside it.
Valore Registratore::puntatore(std::string_view nome, Nodo nodo) {
  const auto posizione = catena_.posizione(nodo);
  if (posizione && *posizione >= 0) {
    catena_.vedi(nodo, *posizione);
  }
  return {.nome = nome,
          .tipo = Valore::Tipo::puntatore,
          .nodo = nodo,
          .posizione = posizione.value_or(-1),
          .aParte = !posizione};
}

// A walk: up to mosseIntere moves recorded whole. At the test that starts
// the next, only the first two moves stay, and the walk is followed inline
// from there (cammino.h); true for the steps it takes.
bool Registratore::dentroUnCammino(const PassoDiParole& passo) {
  if (!passo.prova) {
    return false;
  }
  const auto posto = codice_.posto(passo.riga);
  if (!posto || !unCiclo(*posto)) {
    return false;
  }
  if (passo.riga != cammino_.riga) {
    cammino_.riga = passo.riga;
    cammino_.mosse = 0;
  }
  if (!passo.esito) {
    cammino_.riga = 0;
    return false;
  }
  if (cammino_.mosse == mossePrimaDelSalto) {
    cammino_.dopoDue = registro_.segno();
  }
  if (cammino_.mosse == mosseIntere) {
    registro_.tornaA(cammino_.dopoDue);
    const Valore* cammina = chiamate_.ultima().nellaCatena();
    if (cammina != nullptr) {
      cammino_.lungo.segui(passo, {cammina->nodo, cammina->posizione}, cammino_.mosse);
      cammino_.lungo.prendi(passo);
      cammino_.contato = true;
      return true;
    }
  }
  ++cammino_.mosse;
  return false;
}

// A walk followed inline has ended: one moment for the moves it stands for,
// the walk as they left it; then the last move's own steps, as they came.
void Registratore::chiudiIlCammino() {
  const auto prima = cammino_.lungo.primaDellUltimaMossa();
  const auto dove = cammino_.lungo.dove();
  for (const auto& tappa : {prima, dove}) {
    if (tappa.posizione >= 0) {
      catena_.vedi(tappa.nodo, tappa.posizione);
    }
  }
  cammino_.mosse = cammino_.lungo.mosse();
  const std::size_t passi = cammino_.lungo.passiDellUltimaMossa();
  if (passi < 2) {
    return;
  }
  PassoDiParole allora = cammino_.lungo.passoDellUltimaMossa(1);
  allora.nodi[0] = prima.nodo;
  tieni(allora);
  Istante& riassunto = ricorda(allora, chiamate_.quante());
  riassunto.azione = Azione::avanza;
  riassunto.riga = cammino_.lungo.passoDellUltimaMossa(passi - 1).riga;
  riassunto.saltate = cammino_.mosse - mossePrimaDelSalto - 1;
  for (std::size_t i = 0; i < passi; ++i) {
    const PassoDiParole fatto = cammino_.lungo.passoDellUltimaMossa(i);
    tieni(fatto);
    ricorda(fatto, chiamate_.quante());
  }
}

// The moment of a step, with the first livelli calls and what they hold;
// the words a drawing of it may show read on the way.
Istante& Registratore::ricorda(const PassoDiParole& passo, std::size_t livelli) {
  const auto fine = passo.lista->end();
  parole_.leggiDa(passo.lista->begin(), fine, postoDi(0));
  Istante& istante = registro_.aggiungi();
  istante.azione = passo.azione;
  istante.prova = passo.prova;
  istante.esito = passo.esito;
  istante.riga = passo.riga;
  istante.livelli = livelli;
  const auto chiamate = chiamate_.tutte().first(livelli);
  for (std::size_t livello = 0; livello < chiamate.size(); ++livello) {
    istante.chiamate[livello] = chiamate[livello].funzione;
    for (Valore valore : chiamate[livello].tutti()) {
      valore.chiamata = static_cast<std::int32_t>(livello);
      registro_.aggiungi(valore);
      if (valore.tipo == Valore::Tipo::puntatore && !valore.aParte && valore.posizione >= 0) {
        parole_.leggiDa(valore.nodo, fine, postoDi(valore.posizione));
      }
    }
  }
  istante.primo = postoDi(0);
  istante.nodi = catena_.nodi();
  istante.lunghezza = passo.lunghezza;
  // The node held outside the chain: the innermost call's.
  for (std::size_t livello = chiamate.size(); livello-- > 0;) {
    if (const Valore* fuori = chiamate[livello].fuori()) {
      if (!fuori->rilasciato) {
        istante.parolaAParte =
            registro_.aParte(std::string_view(*fuori->nodo).substr(0, byteMostrati));
        istante.seguitoAParte = catena_.posizione(std::next(fuori->nodo)).value_or(-1);
      }
      break;
    }
  }
  return istante;
}
