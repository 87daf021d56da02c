/*
 * Turns the command-line arguments into a RigaDiComando and builds the texts for help, version and
 * errors, leaving it to the caller to print them. Arguments are read left to right, and the first
 * one that asks for help, asks for the version or is rejected settles the result. The option names
 * are compared in leggiRigaDiComando and described again in testoAiuto, so a new option has to be
 * added in both.
 */
#include "riga_di_comando.h"

#include <string_view>

#ifndef LISTA_VERSIONE
#error "LISTA_VERSIONE: la versione del progetto, data da CMake"
#endif

namespace {

RigaDiComando errore(std::string_view motivo, std::string_view argomento) {
  RigaDiComando riga;
  riga.azione = RigaDiComando::Azione::errore;
  riga.errore = "lista: " + std::string(motivo) + " '" + std::string(argomento) +
                "' (lista --help per l'elenco delle opzioni)\n";
  return riga;
}

}  // namespace

// The program's own name must be left out of argomenti: each element is judged as an argument, and
// a plain name comes back as an error. With "-d --help" disegno stays true beside Azione::aiuto,
// while with "-d x" it is lost, because errore starts from a fresh RigaDiComando.
RigaDiComando leggiRigaDiComando(std::span<const char* const> argomenti) {
  RigaDiComando riga;
  for (const std::string_view argomento : argomenti) {
    if (argomento == "-h" || argomento == "--help") {
      riga.azione = RigaDiComando::Azione::aiuto;
      return riga;
    }
    if (argomento == "--version") {
      riga.azione = RigaDiComando::Azione::versione;
      return riga;
    }
    if (argomento == "-d" || argomento == "--disegno") {
      riga.disegno = true;
    } else if (argomento.starts_with('-') && argomento.size() > 1) {
      return errore("opzione sconosciuta", argomento);
    } else {
      // Also reached by a lone "-" and by an empty argument, which are not taken for options.
      return errore("argomento inatteso", argomento);
    }
  }
  return riga;
}

std::string testoAiuto() {
  return "Uso: lista [-d | --disegno]\n"
         "     lista -h | --help\n"
         "     lista --version\n"
         "\n"
         "Esercitazione di laboratorio : Oggetto Lista. Mostra al lavoro una lista\n"
         "concatenata semplice di stringhe: inserimento e rimozione in testa e in coda,\n"
         "ricerca e modifica per posizione, visualizzazione dell'intera lista.\n"
         "\n"
         "Tasti del menu:\n"
         "  1  aggiungi in testa          2  elimina in testa\n"
         "  3  aggiungi in coda           4  elimina in coda\n"
         "  5  cerca per posizione        6  modifica alla posizione\n"
         "  v  visualizza                 e  esci\n"
         "Ogni schermata finisce attendendo un tasto qualsiasi, poi torna al menu.\n"
         "I tasti arrivano sempre dal terminale; parole e posizioni arrivano dallo\n"
         "standard input, che puo' anche essere un file.\n"
         "\n"
         "Opzioni:\n"
         "  -d, --disegno   dopo ogni schermata disegna i nodi della lista\n"
         "  -h, --help      mostra questo aiuto ed esce\n"
         "      --version   mostra la versione ed esce\n"
         "\n"
         "Stato di uscita:\n"
         "  0  aiuto o versione mostrati\n"
         "  1  uscita dal menu con 'e'\n"
         "  2  opzione non valida, oppure nessun terminale disponibile\n";
}

std::string testoVersione() { return std::string("lista ") + LISTA_VERSIONE + "\n"; }
