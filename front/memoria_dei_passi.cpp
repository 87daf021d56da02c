#include "memoria_dei_passi.h"

namespace memoriaDeiPassi {

namespace {

int ambiti = 0;  // the program has one thread

}  // namespace

Ambito::Ambito() noexcept { ++ambiti; }

Ambito::~Ambito() { --ambiti; }

bool inAmbito() noexcept { return ambiti > 0; }

}  // namespace memoriaDeiPassi
