#include <cerrno>
#include <csignal>
#include <cstddef>
#include <iostream>
#include <string>

#include "console.h"
#include "lista_di_parole.h"
#include "menu.h"
#include "registratore.h"
#include "riga_di_comando.h"
#include "sfoglia.h"

namespace {

// Why a write failed, in the program's words.
std::string perche(int codice) {
  switch (codice) {
    case ENOSPC:
      return "spazio esaurito sul dispositivo";
    case EBADF:
      return "standard output chiuso";
    case EPIPE:
      return "nessuno legge dall'altra parte della pipe";
    case EIO:
      return "errore di ingresso/uscita";
    case EFBIG:
      return "file troppo grande";
    case EACCES:
    case EPERM:
      return "permesso negato";
    case EROFS:
      return "file system in sola lettura";
    default:
      return "errore di sistema " + std::to_string(codice);
  }
}

// Writes the help or the version on standard output. A write that fails
// (standard output closed, a full device, a pipe nobody reads) says so on
// standard error and ends with status 3, not with the 0 of a text written.
int scriviEdEsci(const std::string& testo) {
#ifdef SIGPIPE
  std::signal(SIGPIPE, SIG_IGN);  // a pipe nobody reads: EPIPE, then the message
#endif
  errno = 0;
  if (std::cout << testo << std::flush) {
    return 0;
  }
  const std::string causa = perche(console::erroreDiScrittura(errno != 0 ? errno : EIO));
  std::cerr << "lista: errore di scrittura: " << causa << '\n';
  return 3;
}

}  // namespace

int main(int argc, char* argv[]) {
  // std::cout gets a buffer of its own, so that a screen reaches the terminal
  // in one write at each point where it must be seen (a prompt, an end of
  // line, a key wait) rather than one write per line. The tie of std::cin to
  // std::cout and the unit buffering of std::cerr stay as they are.
  std::ios::sync_with_stdio(false);
  console::preparaUscite();
  const RigaDiComando comando = leggiRigaDiComando(console::argomenti(argc, argv));
  switch (comando.azione) {
    case RigaDiComando::Azione::aiuto:
      return scriviEdEsci(testoAiuto());
    case RigaDiComando::Azione::versione:
      return scriviEdEsci(testoVersione());
    case RigaDiComando::Azione::errore:
      std::cerr << comando.errore;
      return 2;
    case RigaDiComando::Azione::avvia:
      break;
  }
  if (!console::apri()) {
    return 2;
  }
  // In step mode the list tells its steps to the recorder, which shows
  // each operation's frames as it ends: those of the menu's operations,
  // not those that put the command line's words in.
  Visore visore;
  bool dalMenu = false;
  Registratore registratore([&](const Registrazione& registrazione) {
    if (dalMenu) {
      visore.mostra(registrazione);
    }
  });
  ListaDiParole lista(comando.vista.passoPasso ? registratore.osservatore() : AlRegistratore{});
  // At the head from the last word back: each insertion costs the same
  // however many words there are.
  for (std::size_t i = comando.parole.size(); i > 0; --i) {
    lista.push_Testa(comando.parole[i - 1]);
  }
  dalMenu = true;
  Vista vista = comando.vista;
  if (vista.passoPasso) {
    vista.rifiuto = [&visore](const PosizioneRifiutata& rifiuto) { visore.mostraRifiuto(rifiuto); };
    vista.ricopia = !console::aspetto().console;
  }
  const int stato = cicloMenu(lista, vista);
  console::congeda();
  return stato;
}
