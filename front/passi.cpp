/*
 * Turns the steps a list operation reports into the frames step mode shows. Steps enter through
 * registraPasso and pass from registra to registraUno, which first updates stato_, the pointers
 * and counters a frame is drawn from, then either adds a frame with aggiungi or lets
 * passoDelCammino decide whether a walk's step is shown or held. Frames gather in fotogrammi_
 * until ultimoPasso recognises the operation's end, and finisci then hands them to mostra_ and
 * empties the recorder. The order matters: each frame is compared with the one before it to mark
 * what changed.
 */
#include "passi.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "codice.h"
#include "nodi_mostrati.h"

namespace {

using passiLista::Azione;
using passiLista::Operazione;
using Passo = Passi::Passo;

// Moves of a walk shown whole; a longer walk shows its first two and its
// last.
constexpr std::int32_t mosseIntere = 8;
// Must stay below mosseIntere: the frame count noted at this move is where the list of frames is
// cut back once the walk proves long.
constexpr std::int32_t mossePrimaDelSalto = 2;

// Tests get a "condition : vero/falso" text and leave stato_ alone. A test left out of this switch
// would be recorded as a statement and would overwrite the state.
bool eUnaProva(Azione azione) {
  switch (azione) {
    case Azione::provaVuota:
    case Azione::provaUnico:
    case Azione::provaSeguito:
    case Azione::provaPenultimo:
    case Azione::provaCerca:
    case Azione::provaTrovato:
      return true;
    default:
      return false;
  }
}

// The test of a walk: true, one more move.
bool provaDelCammino(Azione azione) {
  return azione == Azione::provaSeguito || azione == Azione::provaPenultimo ||
         azione == Azione::provaCerca;
}

// The operation's last step: after it the list writes its message, if any,
// and returns.
bool ultimoPasso(const Passo& passo) {
  // Missing an operation's end would run its frames into the next one's. An empty list ends an
  // operation at provaVuota, except pushCoda, which goes on to add its node.
  switch (passo.azione) {
    case Azione::lunghezzaPiuUno:
    case Azione::lunghezzaMenoUno:
    case Azione::copiato:
    case Azione::modificato:
      return true;
    case Azione::provaVuota:
      return passo.esito && passo.operazione != Operazione::pushCoda;
    case Azione::provaTrovato:
      return passo.esito;
    default:
      return false;
  }
}

std::string posizioneMostrata(std::int32_t posizione) {
  return posizione < 0 ? "null" : "[" + std::to_string(posizione) + "]";
}

// The statement of a listing line: "nodo* corrente = testa" of
// "    nodo* corrente = testa;".
std::string istruzioneDi(std::string_view riga) {
  // find_first_not_of gives npos on an empty or blank line; min turns that into the line's size,
  // so remove_prefix stays within bounds.
  riga.remove_prefix(std::min(riga.find_first_not_of(' '), riga.size()));
  // Repeats because endings combine: "while (x) {" loses the brace, then the space before it.
  while (!riga.empty() && (riga.back() == ';' || riga.back() == '{' || riga.back() == ' ')) {
    riga.remove_suffix(1);
  }
  return std::string(riga);
}

// What the step does, in words true for the list it ran on.
template <typename Stato>
std::string spiegazioneDi(const Passo& passo, const Stato& stato, Azione azione, bool esito) {
  // The walking pointer is the first of the two; a negative position means null. stato, azione and
  // esito come apart from passo because a held step is explained after the walk has moved on.
  const std::int32_t primo = stato.puntatori[0].posizione;
  switch (azione) {
    case Azione::nuovoNodo:
      return "nodo nuovo, fuori dalla catena: il suo next è nullptr";
    case Azione::nuovoNextTesta:
      return stato.seguitoAParte < 0 ? "lista vuota: sarà l'ultimo" : "punta al primo nodo";
    case Azione::testaSulNuovo:
      return "il nodo nuovo è il primo";
    case Azione::camminoDallaTesta:
      return "si parte dal primo nodo";
    case Azione::avanza:
      return primo < 0 ? "oltre l'ultimo nodo: nullptr" : "un nodo più avanti";
    case Azione::contatorePiuUno:
      return "contatore segue corrente";
    case Azione::collegaInCoda:
      return "l'ultimo punta al nuovo";
    case Azione::lunghezzaPiuUno:
      return "un nodo in più";
    case Azione::lunghezzaMenoUno:
      return "un nodo in meno";
    case Azione::toltoLaTesta:
      // The count falls only at lunghezzaMenoUno, a later step, so 1 here still includes the node
      // being removed.
      return passo.lunghezza == 1 ? "si toglie l'unico nodo" : "si toglie il primo nodo";
    case Azione::testaAvanti:
      return stato.seguitoAParte < 0 ? "era l'unico: la catena è vuota"
                                     : "il secondo diventa il primo";
    case Azione::testaNulla:
      return "la catena resta vuota";
    case Azione::toltoDopo:
      return "si toglie l'ultimo nodo";
    case Azione::staccaUltimo:
      return "il penultimo è l'ultimo";
    case Azione::rilasciato:
      return "memoria rilasciata: tolto punta ancora dov'era il nodo";
    case Azione::trovatoDaCerca:
      return primo < 0 ? "nessun nodo alla posizione: nullptr"
                       : "il nodo alla posizione " + std::to_string(primo);
    case Azione::copiato:
      return "la parola è copiata";
    case Azione::modificato:
      return "la parola è sostituita";
    case Azione::provaVuota:
      return esito ? "la lista è vuota" : "la lista ha almeno un nodo";
    case Azione::provaUnico:
      return esito ? "c'è un solo nodo" : "ci sono almeno due nodi";
    case Azione::provaSeguito:
      return esito ? "c'è un nodo dopo: si avanza" : "corrente è l'ultimo: ci si ferma";
    case Azione::provaPenultimo:
      return esito ? "dopo il prossimo c'è un altro nodo: si avanza"
                   : "penultimo è il penultimo: ci si ferma";
    case Azione::provaCerca:
      if (esito) {
        return "si avanza";
      }
      // The search stops for two reasons, told apart by the pointer: null is the end of the chain,
      // anything else the position sought.
      return primo < 0 ? "fine della lista: ci si ferma" : "posizione raggiunta: ci si ferma";
    case Azione::provaTrovato:
      return esito ? "nessun nodo alla posizione" : "il nodo c'è";
  }
  return {};
}

}  // namespace

void registraPasso(Passi& passi, const Passo& passo) noexcept { passi.registra(passo); }

void Passi::registra(const Passo& passo) noexcept {
  if (!guasto_) {
    try {
      registraUno(passo);
    } catch (...) {
      // No memory for the frames: the operation goes on unseen.
      guasto_ = true;
      fotogrammi_.clear();
    }
  }
  // Checked even after a failure: finisci is what clears guasto_, so the next operation is
  // recorded again.
  if (ultimoPasso(passo)) {
    finisci();
  }
}

void Passi::finisci() {
  // The frames are moved out and the recorder reset before mostra_ runs, so an exception there
  // leaves nothing of this operation behind. After a failure the vector is empty and nothing is
  // shown.
  std::vector<Fotogramma> fotogrammi = std::move(fotogrammi_);
  fotogrammi_ = {};
  stato_ = {};
  guasto_ = false;
  mosse_ = 0;
  if (!fotogrammi.empty() && mostra_) {
    try {
      mostra_(fotogrammi);
    } catch (...) {
      // Nothing shown: the screen goes on.
    }
  }
}

void Passi::registraUno(const Passo& passo) {
  // A test, and the word copied out, leave the pointers where they were.
  if (!eUnaProva(passo.azione) && passo.azione != Azione::copiato) {
    aggiorna(passo);
  }
  // Only a walk's steps can be held back or dropped; the others become frames at once.
  if (passo.azione == Azione::avanza || passo.azione == Azione::contatorePiuUno ||
      provaDelCammino(passo.azione)) {
    passoDelCammino(passo);
    return;
  }
  aggiungi(passo, stato_, passo.azione, passo.esito, passo.riga);
  if (passo.azione == Azione::camminoDallaTesta) {
    mosse_ = 0;
  }
}

// The state a step that is not a test leaves.
void Passi::aggiorna(const Passo& passo) {
  // Built from scratch, so nothing of an earlier step lingers. After the release aParte is null
  // but conAParte stays true: the node is still drawn, without its word.
  Stato stato;
  stato.puntatori = passo.puntatori;
  stato.conAParte = passo.aParte != nullptr || passo.rilasciato;
  if (passo.aParte != nullptr) {
    stato.parolaAParte = passo.aParte->substr(0, byteMostrati);
  }
  stato.nomeAParte = passo.nomeAParte;
  stato.seguitoAParte = passo.seguitoAParte;
  stato.rilasciato = passo.rilasciato;
  stato.contatore = passo.contatore;
  stato.cercata = passo.cercata;
  stato_ = std::move(stato);
}

// A walk: its tests and moves one by one, up to mosseIntere moves. Beyond,
// only the first two moves stay, and once the walk stops the moves between
// them and the last are summed up in one frame, before the last move.
void Passi::passoDelCammino(const Passo& passo) {
  // Read before the move is counted: the avanza that takes mosse_ from 7 to 8 still gets its
  // frame, the one from 8 to 9 is held.
  const bool lungo = mosse_ >= mosseIntere;
  if (provaDelCammino(passo.azione) && passo.esito) {
    if (mosse_ == mossePrimaDelSalto) {
      // The third move's test has no frame yet, so this size covers just what was recorded through
      // the second move.
      dopoDueMosse_ = fotogrammi_.size();
    }
    if (mosse_ == mosseIntere) {
      // Too long to show whole: the moves after the first two go.
      fotogrammi_.resize(dopoDueMosse_);
    }
    if (lungo) {
      // Each further true test starts a new candidate for the last move: the state before it is
      // saved and the previous candidate dropped, so memory does not grow with the walk.
      primaDellUltima_ = stato_;
      ultimaMossa_.clear();
    }
  }
  if (passo.azione == Azione::avanza) {
    ++mosse_;
  }
  if (!provaDelCammino(passo.azione) || passo.esito) {
    if (lungo) {
      ultimaMossa_.push_back({stato_, passo.azione, passo.esito, passo.riga});
    } else {
      aggiungi(passo, stato_, passo.azione, passo.esito, passo.riga);
    }
    return;
  }
  // The walk stops.
  if (lungo && !ultimaMossa_.empty()) {
    // With 12 moves, two are shown first and one last: 12 - 2 - 1 = 9, "... avanza di 9 nodi ...".
    const std::int32_t saltate = mosse_ - mossePrimaDelSalto - 1;
    const PassoTenuto& mossa = ultimaMossa_.size() > 1 ? ultimaMossa_[1] : ultimaMossa_.front();
    // Drawn with the state before the last move, so the frames that follow mark only what that
    // move changed.
    aggiungi(
        passo, primaDellUltima_, Azione::avanza, false, mossa.riga,
        "... avanza di " + std::to_string(saltate) + (saltate == 1 ? " nodo ..." : " nodi ..."));
    // The held steps bring their own pointers, action, result and line; the list, its count and
    // the operation come from the test that stopped the walk.
    for (const PassoTenuto& tenuto : ultimaMossa_) {
      aggiungi(passo, tenuto.stato, tenuto.azione, tenuto.esito, tenuto.riga);
    }
  }
  aggiungi(passo, stato_, passo.azione, false, passo.riga);
}

// A frame of the step: the list as passo shows it, the pointers of stato.
void Passi::aggiungi(const Passo& passo, const Stato& stato, Azione azione, bool esito,
                     std::uint_least32_t riga, std::string riassunto) {
  // A summary carries its own text and gets no explanation.
  const bool riassuntivo = !riassunto.empty();
  Fotogramma fotogramma;
  fotogramma.tipo = passo.operazione;
  fotogramma.posto = codiceDellaLista().posto(riga);
  // A line not found in the listing gives an empty statement, and the frame is still made.
  const std::string linea =
      fotogramma.posto ? fotogramma.posto->funzione->righe[fotogramma.posto->indice].testo : "";
  if (riassuntivo) {
    fotogramma.codice = std::move(riassunto);
  } else if (eUnaProva(azione)) {
    fotogramma.codice = std::string(condizioneDi(linea)) + " : " + (esito ? "vero" : "falso");
    fotogramma.spiegazione = spiegazioneDi(passo, stato, azione, esito);
  } else {
    fotogramma.codice = istruzioneDi(linea);
    fotogramma.spiegazione = spiegazioneDi(passo, stato, azione, esito);
  }
  fotogramma.nodi = passo.nodi;
  fotogramma.lunghezza = passo.lunghezza;

  Segni& segni = fotogramma.segni;
  for (const auto& puntatore : stato.puntatori) {
    // A null pointer has no node to stand under; it appears only in the row of variables, as
    // "null".
    if (puntatore.nome != nullptr && puntatore.posizione >= 0) {
      segni.nomi.emplace_back(puntatore.posizione, puntatore.nome);
    }
  }
  if (stato.conAParte) {
    segni.aParte = NodoAParte{.parola = stato.parolaAParte,
                              .nome = stato.nomeAParte,
                              .seguito = stato.seguitoAParte,
                              .rilasciato = stato.rilasciato,
                              .nuovo = azione == Azione::nuovoNodo,
                              .seguitoCambiato = azione == Azione::nuovoNextTesta};
  }
  const std::int32_t primo = stato.puntatori[0].posizione;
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
  // leggiNodi is given the marks, so they must be complete by here.
  for (const Letto& letto : leggiNodi(passo.lista.begin(), passo.lista.end(), passo.nodi, segni)) {
    fotogramma.parole.emplace_back(letto.posizione,
                                   std::string(letto.parola.substr(0, byteMostrati)));
  }

  auto& variabili = fotogramma.variabili;
  variabili.push_back({"lunghezza", std::to_string(passo.lunghezza)});
  // Negative means the operation has no counter; otherwise it is shown with the position sought.
  if (stato.contatore >= 0) {
    variabili.push_back({"contatore", std::to_string(stato.contatore)});
    variabili.push_back({"posizione", std::to_string(stato.cercata)});
  }
  for (const auto& puntatore : stato.puntatori) {
    if (puntatore.nome != nullptr) {
      variabili.push_back({puntatore.nome, posizioneMostrata(puntatore.posizione), true});
    }
  }
  if (stato.conAParte) {
    variabili.push_back({stato.nomeAParte, stato.rilasciato ? "rilasciato" : "a parte", true});
  }
  // An operation's first frame has nothing to compare with and marks nothing. Later, a variable is
  // unchanged only if the previous frame has the same name and value: contatore going from 2 to 3
  // is marked, and so is a name that has just appeared.
  if (!fotogrammi_.empty()) {
    const auto& prima = fotogrammi_.back().variabili;
    for (Variabile& variabile : variabili) {
      const auto uguale = std::find_if(prima.begin(), prima.end(), [&](const Variabile& v) {
        return v.nome == variabile.nome && v.valore == variabile.valore;
      });
      variabile.cambiata = uguale == prima.end();
    }
  }
  fotogrammi_.push_back(std::move(fotogramma));
}
