#include <iostream>
#include <string>

#include "console.h"
#include "lista.h"
#include "menu.h"

int main() {
  // std::cout gets a buffer of its own, so that a screen reaches the terminal
  // in one write at each point where it must be seen (a prompt, an end of
  // line, a key wait) rather than one write per line. The tie of std::cin to
  // std::cout and the unit buffering of std::cerr stay as they are.
  std::ios::sync_with_stdio(false);
  if (!console::apri()) {
    return 2;
  }
  Lista<std::string> lista;
  return cicloMenu(lista);
}
