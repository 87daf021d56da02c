// The program's list: words, each operation's steps reported to step mode
// (passi.h), which leaves them unseen unless `lista --passo` asked for them.
#ifndef FRONT_LISTA_DI_PAROLE_H
#define FRONT_LISTA_DI_PAROLE_H

#include <string>

#include "lista.h"

struct OsservatorePassi {
  static void passo(const Lista<std::string, OsservatorePassi>::Passo& passo) noexcept;
};

using ListaDiParole = Lista<std::string, OsservatorePassi>;

#endif  // FRONT_LISTA_DI_PAROLE_H
