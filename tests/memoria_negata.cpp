/*
 * Replaces the global operator new and delete with versions over malloc and free that can refuse a
 * chosen allocation. A test arms a refusal by count or by size, daNegare uses it up as allocations
 * arrive, and negataEFinita reports whether it was used and disarms both.
 */
#include "memoria_negata.h"

#include <cstdlib>
#include <memory>
#include <new>

namespace {

std::size_t nesimaNegata = 0;      // counted down at each allocation
std::size_t dimensioneNegata = 0;  // 0: none
bool registrando = false;
std::size_t ultima = 0;

bool daNegare(std::size_t dimensione) {
  // With 3 armed, two allocations pass and the third brings the counter to 0 and is refused. The
  // first test keeps an unarmed 0 from wrapping round.
  if (nesimaNegata > 0 && --nesimaNegata == 0) {
    return true;
  }
  if (dimensione != 0 && dimensione == dimensioneNegata) {
    dimensioneNegata = 0;
    return true;
  }
  return false;
}

}  // namespace

void* operator new(std::size_t dimensione) {
  if (registrando) {
    ultima = dimensione;
  }
  if (daNegare(dimensione)) {
    throw std::bad_alloc();
  }
  // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): this is the allocator
  if (void* memoria = std::malloc(dimensione == 0 ? 1 : dimensione)) {
    return memoria;
  }
  throw std::bad_alloc();
}

// NOLINTBEGIN(cppcoreguidelines-no-malloc): the allocator's other half
void operator delete(void* memoria) noexcept { std::free(memoria); }
void operator delete(void* memoria, std::size_t /*dimensione*/) noexcept { std::free(memoria); }
// NOLINTEND(cppcoreguidelines-no-malloc)

namespace memoria {

void negaLaNesima(std::size_t n) { nesimaNegata = n; }
void negaLaDimensione(std::size_t dimensione) { dimensioneNegata = dimensione; }

bool negataEFinita() {
  const bool negata = nesimaNegata == 0 && dimensioneNegata == 0;
  nesimaNegata = 0;
  dimensioneNegata = 0;
  return negata;
}

bool siPuoNegare() {
  negaLaNesima(1);
  try {
    const auto prova = std::make_unique<char[]>(8);
  } catch (const std::bad_alloc&) {
    return true;
  }
  // No refusal came, so the request is still armed and is withdrawn here.
  negaLaNesima(0);
  return false;
}

void registra(bool si) { registrando = si; }
std::size_t ultimaAllocazione() { return ultima; }

}  // namespace memoria
