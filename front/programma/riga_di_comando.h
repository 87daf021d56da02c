// The command line:
//
//   lista [-d | --disegno] [-p | --passo]
//                              the program, with the list's drawing or not,
//                              and each operation step by step or not
//   lista -h | --help          what the program is, its keys, options and exit statuses
//   lista --version            the program's name and version
//
// The arguments are read in order; the first one that is not an option of
// the program is an error, with exit status 2.
#ifndef FRONT_RIGA_DI_COMANDO_H
#define FRONT_RIGA_DI_COMANDO_H

#include <span>
#include <string>

#include "vista.h"

struct RigaDiComando {
  enum class Azione { avvia, aiuto, versione, errore };
  Azione azione = Azione::avvia;
  Vista vista;         // what is shown besides the screens
  std::string errore;  // with errore: the line for standard error
};

// Reads the arguments that follow the program's name, in UTF-8.
RigaDiComando leggiRigaDiComando(std::span<const std::string> argomenti);

// What --help and --version write on standard output.
std::string testoAiuto();
std::string testoVersione();

#endif  // FRONT_RIGA_DI_COMANDO_H
