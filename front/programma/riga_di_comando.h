// The command line:
//
//   lista [-d | --disegno] [-p | --passo] [PAROLA...]
//                              the program, with the list's drawing or not,
//                              and each operation step by step or not; the
//                              words, in order, the list's first nodes
//   lista -h | --help          what the program is, its keys, options and exit statuses
//   lista --version            the program's name and version
//
// The arguments are read in order: the options, then the words, from the
// first argument that is not an option (or the one after --) to the last.
// An option the program does not have is an error, with exit status 2.
#ifndef FRONT_RIGA_DI_COMANDO_H
#define FRONT_RIGA_DI_COMANDO_H

#include <span>
#include <string>
#include <vector>

#include "vista.h"

struct RigaDiComando {
  enum class Azione { avvia, aiuto, versione, errore };
  Azione azione = Azione::avvia;
  Vista vista;                      // what is shown besides the screens
  std::vector<std::string> parole;  // the list's first nodes, in order
  std::string errore;               // with errore: the line for standard error
};

// Reads the arguments that follow the program's name, in UTF-8.
RigaDiComando leggiRigaDiComando(std::span<const std::string> argomenti);

// What --help and --version write on standard output.
std::string testoAiuto();
std::string testoVersione();

#endif  // FRONT_RIGA_DI_COMANDO_H
