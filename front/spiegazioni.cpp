/*
 * Chooses the Italian sentence for a step of a list operation, or for a call of one of the list's
 * helpers. spiegazioneDi switches on the action, then lets esito or the values in Contesto pick
 * between variants, so that the words fit the list at that step. Nothing is kept between calls: a
 * Contesto taken at another step can select the wrong variant.
 */
#include "spiegazioni.h"

using passi::Azione;

// These seven are the actions for which spiegazioneDi reads esito; a new test has to be added to
// both switches.
bool eUnaProva(Azione azione) {
  switch (azione) {
    case Azione::provaVuota:
    case Azione::provaUnico:
    case Azione::provaSeguito:
    case Azione::provaPenultimo:
    case Azione::provaCerca:
    case Azione::provaTrovato:
    case Azione::provaScorri:
      return true;
    default:
      return false;
  }
}

std::string spiegazioneDi(Azione azione, bool esito, const Contesto& contesto) {
  const std::int32_t primo = contesto.primo;
  switch (azione) {
    case Azione::inizio:
    case Azione::fine:
      return {};
    case Azione::nuovoNodo:
      return "nodo nuovo, fuori dalla catena: il suo next è nullptr";
    case Azione::nuovoNextTesta:
      // A negative position stands for a null next: no node follows the new one, so it will be the
      // last.
      return contesto.seguitoAParte < 0 ? "lista vuota: sarà l'ultimo" : "punta al primo nodo";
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
      // The count still includes the node being taken away, so 1 means it is the only one.
      return contesto.lunghezza == 1 ? "si toglie l'unico nodo" : "si toglie il primo nodo";
    case Azione::testaAvanti:
      return contesto.seguitoAParte < 0 ? "era l'unico: la catena è vuota"
                                        : "il secondo diventa il primo";
    case Azione::testaNulla:
      return "la catena resta vuota";
    case Azione::toltoDopo:
      return "si toglie l'ultimo nodo";
    case Azione::staccaUltimo:
      return "penultimo ora è l'ultimo";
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
                   : "dopo penultimo c'è l'ultimo: ci si ferma";
    case Azione::provaCerca:
      if (esito) {
        return "si avanza";
      }
      // A failed test has two causes, told apart by primo: -1 means the walk ran past the last
      // node, while 2, say, means it stopped on the node at position 2.
      return primo < 0 ? "fine della lista: ci si ferma" : "posizione raggiunta: ci si ferma";
    case Azione::provaTrovato:
      return esito ? "nessun nodo alla posizione" : "il nodo c'è";
    case Azione::provaScorri:
      return esito ? "corrente è su un nodo: lo si scrive"
                   : "oltre l'ultimo nodo: il ciclo finisce";
    case Azione::parolaScritta:
      return "si scrivono la posizione e la parola del nodo [" + std::to_string(primo) + "]";
    case Azione::posizionePiuUno:
      return "posizione segue corrente";
  }
  // Reached when azione matches no case; as the switch has no default, compilers can warn about an
  // enumerator left out.
  return {};
}

std::string spiegazioneDellaChiamata(std::string_view funzione) {
  if (funzione == "rilascia") {
    return "si chiama rilascia: libera il nodo tolto e conta un nodo in meno";
  }
  if (funzione == "cerca") {
    return "si chiama cerca: cammina dalla testa fino alla posizione";
  }
  // Other helpers are announced by their bare name, so a new one works before it has a sentence of
  // its own.
  return "si chiama " + std::string(funzione);
}
