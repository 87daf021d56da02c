/*
 * Turns a refused position into an operation of a single frame, so that it can be shown like the
 * recorded ones. The reason and the valid range are put into words first, then the frame gets two
 * variables, the list's count and the position as typed or read. The list's words go into the
 * caller's vector, numbered from place 0.
 */
#include "rifiuto.h"

#include <string_view>

#include "segni.h"

namespace {

// The positions the list has, in words.
std::string posizioniDi(std::int32_t lunghezza) {
  if (lunghezza <= 0) {
    return "la lista è vuota: non ha posizioni";
  }
  if (lunghezza == 1) {
    return "la lista ha 1 nodo: solo la posizione 0";
  }
  return "la lista ha " + std::to_string(lunghezza) + " nodi: posizioni da 0 a " +
         std::to_string(lunghezza - 1);
}

// Why the position is refused, and the positions there are.
std::string perche(const PosizioneRifiutata& rifiuto) {
  // Order matters: digits past the limit are told apart before the missing number is taken to mean
  // text. A number not below 0 on an empty list adds no reason, since posizioniDi already says
  // there are no positions.
  std::string motivo;
  if (rifiuto.fuoriLimiti) {
    motivo = "numero troppo lungo per una posizione; ";
  } else if (!rifiuto.numero) {
    motivo = "non è un numero; ";
  } else if (*rifiuto.numero < 0) {
    motivo = "le posizioni partono da 0; ";
  } else if (rifiuto.lunghezza > 0) {
    motivo = "oltre l'ultimo nodo; ";
  }
  return motivo + posizioniDi(rifiuto.lunghezza);
}

}  // namespace

Fotogrammi fotogrammaDelRifiuto(const PosizioneRifiutata& rifiuto,
                                std::vector<ParolaDelPosto>& parole) {
  Fotogramma fotogramma;
  fotogramma.chiamate.push_back("controllaPosizione");
  Variabile posizione;
  posizione.nome = "posizione";
  if (rifiuto.numero) {
    posizione.valore = std::to_string(*rifiuto.numero);
  } else if (rifiuto.fuoriLimiti) {
    posizione.valore = "fuori dai limiti";
  } else {
    posizione.valore = rifiuto.letta;
    // Marks typed text, which the code line below puts in quotes; numbers stay bare.
    posizione.parola = true;
  }
  fotogramma.codice = "posizione " +
                      (posizione.parola ? '"' + posizione.valore + '"' : posizione.valore) +
                      " : rifiutata";
  fotogramma.spiegazione = perche(rifiuto);
  Variabile lunghezza;
  lunghezza.nome = "lista.length()";
  lunghezza.valore = std::to_string(rifiuto.lunghezza);
  lunghezza.funzione = -1;  // the list's, as the screen asks it
  fotogramma.variabili.push_back(std::move(lunghezza));
  fotogramma.variabili.push_back(std::move(posizione));
  fotogramma.nodi = rifiuto.lunghezza;
  fotogramma.lunghezza = rifiuto.lunghezza;

  parole.clear();
  for (const std::string& parola : rifiuto.parole) {
    // The size before the push is the place: 0, then 1, then 2.
    parole.push_back({.posto = static_cast<std::int32_t>(parole.size()),
                      .da = 0,
                      .parola = parola.substr(0, byteMostrati)});
  }
  Fotogrammi fatti;
  fatti.fotogrammi.push_back(std::move(fotogramma));
  fatti.parole = parole;
  // Three nodes end at place 2; an empty list gives -1.
  fatti.ultimoPosto = rifiuto.lunghezza - 1;
  return fatti;
}
