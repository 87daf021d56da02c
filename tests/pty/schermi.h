// The screens the program writes on a terminal that can clear, as the tests
// that run it expect them, byte for byte.
#ifndef TESTS_PTY_SCHERMI_H
#define TESTS_PTY_SCHERMI_H

#include <string>

namespace schermi {

inline const std::string pulisci = "\x1b[H\x1b[2J";
inline const std::string testoTitolo = "\n\t\tEsercitazione di laboratorio : Oggetto Lista\n\n";
inline const std::string vociMenu =
    "\n\n\t\tMenu'\n\n\t1 - aggiungi in testa\n\n\t2 - elimina in testa\n"
    "\n\t3 - aggingi in coda\n\n\t4 - elimina in coda\n\n\t5 - cerca per posizione\n"
    "\n\t6 - modifica alla posizione\n\n\tv - visualizza\n\n\te - esci\n"
    "\n\tdigita la scelta : ";
inline const std::string titolo = pulisci + testoTitolo;
inline const std::string menu = titolo + vociMenu;

}  // namespace schermi

#endif  // TESTS_PTY_SCHERMI_H
