#include "riga_di_comando.h"

#include <getopt.h>

#include <string_view>
#include <vector>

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

constexpr int opzioneVersione = 'V';

// The options as getopt_long reads them: short ones grouped (-dh), long ones
// abbreviated where no other begins the same way (--dis), -- ending them.
// The leading '+' stops at the first argument that is not an option, and
// ':' tells a missing argument apart (no option takes one).
constexpr char corte[] = "+:dph";
constexpr option lunghe[] = {
    {"disegno", no_argument, nullptr, 'd'},
    {"passo", no_argument, nullptr, 'p'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, opzioneVersione},
    {nullptr, 0, nullptr, 0},
};

// The option getopt_long refused, as the user wrote it: the short option's
// letter, or the whole word of a long one (--disegno=x as typed).
std::string rifiutata(const std::vector<char*>& argv) {
  const std::string_view scritta = argv[static_cast<std::size_t>(optind) - 1];
  if (optopt != 0 && !scritta.starts_with("--")) {
    return std::string("-") + static_cast<char>(optopt);
  }
  return std::string(scritta);
}

}  // namespace

RigaDiComando leggiRigaDiComando(std::span<const std::string> argomenti) {
  // getopt_long takes argv as main has it, its name first; the copies are
  // its to reorder.
  std::vector<std::string> copie{"lista"};
  copie.insert(copie.end(), argomenti.begin(), argomenti.end());
  std::vector<char*> argv;
  argv.reserve(copie.size() + 1);
  for (auto& copia : copie) {
    argv.push_back(copia.data());
  }
  argv.push_back(nullptr);
  const int argc = static_cast<int>(copie.size());

  RigaDiComando riga;
  opterr = 0;  // the messages are ours
  optind = 0;  // a fresh scan, also on a second call
  for (int opzione = 0; (opzione = getopt_long(argc, argv.data(), corte, lunghe, nullptr)) != -1;) {
    switch (opzione) {
      case 'd':
        riga.vista.disegno = true;
        break;
      case 'p':
        riga.vista.passoPasso = true;
        riga.vista.disegno = true;
        break;
      case 'h':
        riga.azione = RigaDiComando::Azione::aiuto;
        return riga;
      case opzioneVersione:
        riga.azione = RigaDiComando::Azione::versione;
        return riga;
      default: {
        const std::string scritta = rifiutata(argv);
        const bool conArgomento = optopt != 0 && scritta.find('=') != std::string::npos;
        return errore(conArgomento ? "l'opzione non accetta argomenti" : "opzione sconosciuta",
                      scritta);
      }
    }
  }
  if (optind < argc) {
    return errore("argomento inatteso", argv[static_cast<std::size_t>(optind)]);
  }
  return riga;
}

std::string testoAiuto() {
  return "Uso: lista [-d | --disegno] [-p | --passo]\n"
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
         "standard input, che pu\xc3\xb2 anche essere un file.\n"
         "\n"
         "Opzioni:\n"
         "  -d, --disegno   dopo ogni schermata disegna i nodi della lista\n"
         "  -p, --passo     mostra passo per passo ogni operazione sulla lista, con il\n"
         "                  suo codice, ogni test, le chiamate e i puntatori (con il\n"
         "                  disegno):\n"
         "                  Spazio, Invio o Destra avanti, Sinistra o b indietro,\n"
         "                  Inizio e Fine, un numero e Invio per quel passo,\n"
         "                  a automatico (+ e - la velocit\xc3\xa0), q, Esc o Invio\n"
         "                  sull'ultimo passo per andare oltre\n"
         "  -h, --help      mostra questo aiuto ed esce\n"
         "      --version   mostra la versione ed esce\n"
         "Le opzioni brevi si possono unire (-dh), quelle lunghe abbreviare (--dis);\n"
         "-- chiude le opzioni.\n"
         "\n"
         "Stato di uscita:\n"
         "  0  aiuto o versione mostrati\n"
         "  1  uscita dal menu con 'e'\n"
         "  2  opzione non valida, oppure nessun terminale disponibile\n"
         "  3  errore di scrittura dell'aiuto o della versione\n";
}

std::string testoVersione() { return std::string("lista ") + LISTA_VERSIONE + "\n"; }
