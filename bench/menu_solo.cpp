// The least a program can do to show the menu: write the same bytes and
// wait for one key in non-canonical mode. The start-up script times lista
// against it.
#include <termios.h>
#include <unistd.h>

#include <iostream>

int main() {
  std::ios::sync_with_stdio(false);
  std::cout << "\x1b[H\x1b[2J\n\t\tEsercitazione di laboratorio : Oggetto Lista\n\n"
            << "\n\n\t\tMenu'\n\n\t1 - aggiungi in testa\n\n\t2 - elimina in testa\n"
            << "\n\t3 - aggingi in coda\n\n\t4 - elimina in coda\n\n\t5 - cerca per posizione\n"
            << "\n\t6 - modifica alla posizione\n\n\tv - visualizza\n\n\te - esci\n"
            << "\n\tdigita la scelta : " << std::flush;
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
