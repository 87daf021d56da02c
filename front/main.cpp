#include <iostream>
#include <span>
#include <string>

#include "console.h"
#include "disegno.h"
#include "lista.h"
#include "menu.h"
#include "riga_di_comando.h"

int main(int argc, char* argv[]) {
  // std::cout gets a buffer of its own, so that a screen reaches the terminal
  // in one write at each point where it must be seen (a prompt, an end of
  // line, a key wait) rather than one write per line. The tie of std::cin to
  // std::cout and the unit buffering of std::cerr stay as they are.
  std::ios::sync_with_stdio(false);
  const std::span<const char* const> argomenti(argv, static_cast<std::size_t>(argc));
  const RigaDiComando comando = leggiRigaDiComando(argomenti.subspan(argc > 0 ? 1 : 0));
  switch (comando.azione) {
    case RigaDiComando::Azione::aiuto:
      std::cout << testoAiuto();
      return 0;
    case RigaDiComando::Azione::versione:
      std::cout << testoVersione();
      return 0;
    case RigaDiComando::Azione::errore:
      std::cerr << comando.errore;
      return 2;
    case RigaDiComando::Azione::avvia:
      break;
  }
  if (!console::apri()) {
    return 2;
  }
  if (comando.disegno) {
    attivaDisegno();
  }
  Lista<std::string> lista;
  return cicloMenu(lista);
}
