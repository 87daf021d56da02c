#include "riga_di_comando.h"

#include <getopt.h>

#include <algorithm>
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

// The words of an argument as a prompt reads them: separated by blanks,
// none of them empty, so that the command line makes no node that typing
// could not ("uno due" is two).
void aggiungiParole(std::vector<std::string>& parole, std::string_view argomento) {
  constexpr std::string_view spazi = " \t\n\v\f\r";
  for (std::size_t inizio = argomento.find_first_not_of(spazi); inizio != std::string_view::npos;) {
    const std::size_t fine = std::min(argomento.find_first_of(spazi, inizio), argomento.size());
    parole.emplace_back(argomento.substr(inizio, fine - inizio));
    inizio = argomento.find_first_not_of(spazi, fine);
  }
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
  for (int i = optind; i < argc; ++i) {
    aggiungiParole(riga.parole, argv[static_cast<std::size_t>(i)]);
  }
  return riga;
}

std::string testoAiuto() {
  return "Uso: lista [-d | --disegno] [-p | --passo] [PAROLA...]\n"
         "     lista -h | --help\n"
         "     lista --version\n"
         "\n"
         "Esercitazione di laboratorio : Oggetto Lista. Mostra al lavoro una lista\n"
         "concatenata semplice di stringhe: inserimento e rimozione in testa e in coda,\n"
         "ricerca e modifica per posizione, visualizzazione dell'intera lista.\n"
         "Le parole date dopo le opzioni sono i primi nodi della lista, nell'ordine,\n"
         "prima del menu (lista --passo uno due tre), senza schermate n\xc3\xa9 passi.\n"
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
         "-- chiude le opzioni (lista -- -d ha la parola -d), come la prima parola.\n"
         "\n"
         "Stato di uscita:\n"
         "  0  aiuto o versione mostrati\n"
         "  1  uscita dal menu con 'e'\n"
         "  2  opzione non valida, oppure nessun terminale disponibile\n"
         "  3  errore di scrittura dell'aiuto o della versione\n";
}

std::string testoVersione() { return std::string("lista ") + LISTA_VERSIONE + "\n"; }
