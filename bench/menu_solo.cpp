// The least a program can do to show the menu: write the same bytes and
// wait for one key in non-canonical mode. The start-up script times lista
// against it.
#include <termios.h>
#include <unistd.h>

#include <iostream>

#include "testi.h"

int main() {
  std::ios::sync_with_stdio(false);
  std::cout << testi::menu(testi::puliziaTerminale) << std::flush;
  termios salvato{};
  tcgetattr(STDIN_FILENO, &salvato);
  termios grezzo = salvato;
  grezzo.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
  tcsetattr(STDIN_FILENO, TCSANOW, &grezzo);
  char tasto = 0;
  const auto letti = read(STDIN_FILENO, &tasto, 1);
  tcsetattr(STDIN_FILENO, TCSANOW, &salvato);
  return letti == 1 ? 1 : 0;
}
