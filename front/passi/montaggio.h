// The frames of an operation (fotogramma.h), made from its record
// (registrazione.h) when they are about to be shown: each step's line of
// code and its words, the variables of every call with what the step
// wrote marked, the chain's pointers by their places, the node held outside
// it at its place.
#ifndef FRONT_PASSI_MONTAGGIO_H
#define FRONT_PASSI_MONTAGGIO_H

#include "fotogramma.h"
#include "registrazione.h"

Fotogrammi montaFotogrammi(const Registrazione& registrazione);

#endif  // FRONT_PASSI_MONTAGGIO_H
