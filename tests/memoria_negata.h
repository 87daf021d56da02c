// Memory that runs out on demand: the test programs that link this replace
// operator new with one that refuses, with std::bad_alloc, the allocation a
// test names, as when memory runs out there.
#ifndef TESTS_MEMORIA_NEGATA_H
#define TESTS_MEMORIA_NEGATA_H

#include <cstddef>

namespace memoria {

// Refuses the n-th allocation from now (0: none).
void negaLaNesima(std::size_t n);
// Refuses the next allocation of this size (0: none).
void negaLaDimensione(std::size_t dimensione);
// Whether the refusal asked for has happened; none is asked for afterwards.
bool negataEFinita();
// False where something else has replaced operator new over ours, as
// valgrind does: allocations cannot then be refused on demand.
bool siPuoNegare();

// The size of the last allocation fai makes, as operator new sees it.
void registra(bool si);
std::size_t ultimaAllocazione();
template <typename Fai>
std::size_t dimensioneDi(Fai fai) {
  registra(true);
  fai();
  registra(false);
  return ultimaAllocazione();
}

}  // namespace memoria

#endif  // TESTS_MEMORIA_NEGATA_H
