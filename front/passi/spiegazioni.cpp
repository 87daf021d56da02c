/*
 * Chooses the Italian sentence for a step from its action, the outcome of its test and the context
 * of its call. Both functions are plain look-ups with no state: spiegazioneDi speaks of the step
 * itself, cosaFa of the whole helper call that the step belongs to. An empty string means there is
 * nothing to say here. Positions below 0 stand for null throughout, which is how one action gets
 * different words at the end of the chain.
 */
#include "spiegazioni.h"

using passi::Azione;

namespace {

// Makes a string of the view, so that it can be joined with + to the literals around it.
std::string nome(std::string_view nome) { return std::string(nome); }

}  // namespace

std::string spiegazioneDi(Azione azione, bool esito, const Contesto& contesto) {
  // The position of the call's pointer, not of the chain's head; -1 when that pointer is null.
  const std::int32_t primo = contesto.posizione;
  switch (azione) {
    case Azione::inizio:
    case Azione::fine:
      return {};
    case Azione::nuovoNodo:
      return "nodo nuovo, fuori dalla catena: il suo next è nullptr";
    case Azione::nuovoNextTesta:
      // A null next on the new node means that there was no head to point to, so the node will
      // also be the last.
      return contesto.seguitoAParte < 0 ? "lista vuota: sarà l'ultimo" : "punta al primo nodo";
    case Azione::testaSulNuovo:
      return "il nodo nuovo è il primo";
    case Azione::camminoDallaTesta:
      return "si parte dal primo nodo";
    case Azione::avanza:
      return primo < 0 ? "oltre l'ultimo nodo: nullptr" : "un nodo più avanti";
    // With the pointer at position 2, a counter of 3 is already that of the next node, while a
    // counter of 2 is in step with it.
    case Azione::contatorePiuUno:
      // Counted before the move (visualizzaLista) it runs a node ahead.
      return contesto.valoreDelContatore == primo + 1
                 ? nome(contesto.contatore) + " vale già per il nodo dopo " +
                       nome(contesto.puntatore)
                 : nome(contesto.contatore) + " segue " + nome(contesto.puntatore);
    case Azione::collegaInCoda:
      return "l'ultimo punta al nuovo";
    case Azione::lunghezzaPiuUno:
      return "un nodo in più";
    case Azione::lunghezzaMenoUno:
      return "un nodo in meno";
    case Azione::primoDaTogliere:
      // Relies on the count from before the removal: 1 means the only node, and a count already
      // lowered would pick the wrong words.
      return contesto.lunghezza == 1 ? "si toglie l'unico nodo" : "si toglie il primo nodo";
    case Azione::testaAvanti:
      // Here the node outside the chain is the one being removed, so its null next tells that
      // nothing followed it.
      return contesto.seguitoAParte < 0 ? "era l'unico: la catena è vuota"
                                        : "il secondo diventa il primo";
    case Azione::testaNulla:
      return "la catena resta vuota";
    case Azione::ultimoDaTogliere:
      return "si toglie l'ultimo nodo";
    case Azione::staccaUltimo:
      return nome(contesto.puntatore) + " ora è l'ultimo";
    case Azione::rilasciato:
      return "memoria rilasciata: " + nome(contesto.aParte) + " punta ancora dov'era il nodo";
    case Azione::dallaChiamata:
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
      return esito ? "c'è un nodo dopo: si avanza"
                   : nome(contesto.puntatore) + " è l'ultimo: ci si ferma";
    case Azione::provaPenultimo:
      return esito ? "dopo il prossimo c'è un altro nodo: si avanza"
                   : "dopo " + nome(contesto.puntatore) + " c'è l'ultimo: ci si ferma";
    case Azione::provaPosizione:
      // A false test has two causes, told apart by the pointer: null means the chain ran out,
      // otherwise the position was reached.
      if (esito) {
        return "si avanza";
      }
      return primo < 0 ? "fine della lista: ci si ferma" : "posizione raggiunta: ci si ferma";
    case Azione::provaNullo:
      return esito ? "nessun nodo alla posizione" : "il nodo c'è";
    case Azione::provaScorri:
      return esito ? nome(contesto.puntatore) + " è su un nodo: lo si scrive"
                   : "oltre l'ultimo nodo: il ciclo finisce";
    case Azione::parolaScritta:
      return "si scrivono la posizione e la parola del nodo [" + std::to_string(primo) + "]";
    case Azione::scritto:
      return "la lista scrive il suo messaggio";
    case Azione::restituito:
      return {};  // said with the value and the caller (montaggio.cpp)
  }
  // Reached only by a value that no case names; without a default, compilers can warn when a new
  // action is left out.
  return {};
}

std::string cosaFa(Azione azione, const Contesto& contesto) {
  switch (azione) {
    case Azione::rilasciato:
      return "libera il nodo " + nome(contesto.aParte);
    case Azione::lunghezzaMenoUno:
      return "conta un nodo in meno";
    case Azione::provaPosizione:
      return "cammina dalla testa fino alla posizione";
    // Other steps don't sum up a helper, so the caller gets an empty string.
    default:
      return {};
  }
}
