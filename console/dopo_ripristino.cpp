/*
 * Defines a hook with an empty body: calling it changes nothing.
 */
#include "terminale_posix.h"

namespace console::terminale {

void dopoIlRipristino() {}

}  // namespace console::terminale
