// The standard streams on a POSIX terminal. At start each stream that
// meets the terminal gets a buffer in front of its own, for the whole run:
//
//   std::cout -> FiltroVisibile -> Tracciato -> its own buffer -> terminal
//                (visibile.h: a    (tracciato_posix.h: each byte
//                word's controls   feeds the cursor model and
//                shown, not        the last line, where a prompt
//                obeyed)           ends)
//   std::cerr ------------------> Tracciato -> its own buffer -> terminal
//   std::cin  <- RigheDaReadline <- readline <- terminal (its echo -> cursor model)
//             or Eco             <- terminal in its own line mode (each
//                (eco_posix.h)      line read -> cursor model, as echoed)
//
// Each link only where it applies: the filter where standard output is a
// terminal; Tracciato where a stream is the program's own terminal, the one
// the cursor model follows (righeSottoIlCursore, console_posix.cpp);
// readline where standard input is that terminal and TERM has sequences,
// Eco where it is that terminal without them (or readline cannot start).
// Anything else is left as it was: a redirected stream carries its bytes
// unchanged.
#include "flussi_posix.h"

#include <iostream>

#include "eco_posix.h"
#include "prompt_posix.h"
#include "sostituto.h"
#include "tracciato_posix.h"

namespace console::flussi {

FiltroVisibile* collega(const Terminali& terminali) {
  if (terminali.uscitaNostra) {
    static const Sostituto<tracciato::Tracciato> uscita(std::cout, std::cout.rdbuf());
  }
  if (terminali.erroriNostri) {
    static const Sostituto<tracciato::Tracciato> errori(std::cerr, std::cerr.rdbuf());
  }
  FiltroVisibile* filtro = terminali.uscitaTerminale ? &filtra(std::cout) : nullptr;
  if (terminali.ingressoNostro) {
    if (terminali.conSequenze && prompt::preparaReadline(terminali.erroriNostri)) {
      static const Sostituto<prompt::RigheDaReadline> righe(std::cin);
    } else {
      static const Sostituto<Eco> eco(std::cin);
    }
  }
  return filtro;
}

}  // namespace console::flussi
