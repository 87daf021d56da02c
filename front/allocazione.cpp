// The program's operator new and delete: the ordinary allocation (malloc),
// but while step mode's memory is asked for (memoria_dei_passi.h), small
// blocks from a heap of their own, so that what the frames make and free
// never falls between the list's nodes.
//
// That heap is small on purpose: a free list for each size, in steps of 16
// bytes up to a kilobyte, refilled from slabs of 256 KiB taken from malloc
// and kept to the end; a block carries its size just before it. A pointer
// freed is the heap's when it lies in one of its slabs. What step mode asks
// for beyond a kilobyte comes from malloc, as anything else. (The
// standard's pool, std::pmr::unsynchronized_pool_resource, does the same
// job, but searches its pools and chunks at each free, and the frames make
// and free thousands of blocks an operation.)
//
// Where a sanitizer watches the program, its own allocation stays: this
// heap would hide step mode's memory from it.
#if !defined(__SANITIZE_ADDRESS__)

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "memoria_dei_passi.h"

// An allocator: memory from malloc and the addresses of its blocks are its
// very matter.
// NOLINTBEGIN(cppcoreguidelines-no-malloc, cppcoreguidelines-pro-type-reinterpret-cast)
namespace {

constexpr std::size_t passo =
    alignof(std::max_align_t);         // sizes go by it; the size before a block takes one
constexpr std::size_t piccolo = 1024;  // the most a block of the heap holds
constexpr std::size_t lastra = std::size_t{256} * 1024;

// An allocator straight from malloc, for the heap's own list of slabs, so
// that it never comes back through operator new.
template <typename T>
struct DaMalloc {
  using value_type = T;
  DaMalloc() = default;
  template <typename U>
  explicit DaMalloc(const DaMalloc<U>& /*altro*/) noexcept {}
  T* allocate(std::size_t n) {
    if (void* p = std::malloc(n * sizeof(T))) {
      return static_cast<T*>(p);
    }
    throw std::bad_alloc();
  }
  void deallocate(T* p, std::size_t /*n*/) noexcept { std::free(p); }
  friend bool operator==(const DaMalloc& /*a*/, const DaMalloc& /*b*/) noexcept { return true; }
};

class Mucchio {
 public:
  // A block of at least byte bytes, its size kept before it.
  void* prendi(std::size_t byte) {
    const std::size_t misura = (byte + passo - 1) / passo + 1;  // in steps, the size's included
    std::byte* blocco = nullptr;
    if (Libero* libero = liberi_[misura]) {
      liberi_[misura] = libero->prossimo;
      blocco = reinterpret_cast<std::byte*>(libero);
    } else {
      if (static_cast<std::size_t>(fine_ - corrente_) < misura * passo) {
        nuovaLastra();
      }
      blocco = corrente_;
      corrente_ += misura * passo;
    }
    *reinterpret_cast<std::size_t*>(blocco) = misura;
    return blocco + passo;
  }

  void rendi(void* p) noexcept {
    std::byte* blocco = static_cast<std::byte*>(p) - passo;
    const std::size_t misura = *reinterpret_cast<std::size_t*>(blocco);
    auto* libero = reinterpret_cast<Libero*>(blocco);
    libero->prossimo = liberi_[misura];
    liberi_[misura] = libero;
  }

  // True where p lies in one of the heap's slabs.
  bool contiene(const void* p) const noexcept {
    const auto indirizzo = reinterpret_cast<std::uintptr_t>(p);
    const auto dopo = std::upper_bound(lastre_.begin(), lastre_.end(), indirizzo);
    return dopo != lastre_.begin() && indirizzo < *std::prev(dopo) + lastra;
  }

 private:
  struct Libero {
    Libero* prossimo;
  };

  void nuovaLastra() {
    auto* nuova = static_cast<std::byte*>(std::malloc(lastra));  // aligned to passo
    if (nuova == nullptr) {
      throw std::bad_alloc();
    }
    const auto inizio = reinterpret_cast<std::uintptr_t>(nuova);
    try {
      lastre_.insert(std::upper_bound(lastre_.begin(), lastre_.end(), inizio), inizio);
    } catch (...) {
      std::free(nuova);
      throw;
    }
    corrente_ = nuova;
    fine_ = nuova + lastra;
  }

  std::array<Libero*, piccolo / passo + 2> liberi_{};
  std::byte* corrente_ = nullptr;  // what is left of the last slab
  std::byte* fine_ = nullptr;
  std::vector<std::uintptr_t, DaMalloc<std::uintptr_t>> lastre_;  // where each starts, in order
};

// Made at the first block step mode asks for and never destroyed: what it
// holds, the program holds to its end.
Mucchio* mucchio = nullptr;

Mucchio& ilMucchio() {
  if (mucchio == nullptr) {
    alignas(Mucchio) static unsigned char spazio[sizeof(Mucchio)];
    mucchio = new (spazio) Mucchio;
  }
  return *mucchio;
}

}  // namespace

void* operator new(std::size_t byte) {
  if (byte <= piccolo && memoriaDeiPassi::inAmbito()) {
    return ilMucchio().prendi(byte);
  }
  for (;;) {
    if (void* fatto = std::malloc(byte == 0 ? 1 : byte)) {
      return fatto;
    }
    const std::new_handler gestore = std::get_new_handler();
    if (gestore == nullptr) {
      throw std::bad_alloc();
    }
    gestore();
  }
}

void operator delete(void* p) noexcept {
  if (mucchio != nullptr && mucchio->contiene(p)) {
    mucchio->rendi(p);
    return;
  }
  std::free(p);
}

void operator delete(void* p, std::size_t /*byte*/) noexcept { operator delete(p); }

// NOLINTEND(cppcoreguidelines-no-malloc, cppcoreguidelines-pro-type-reinterpret-cast)

bool memoriaDeiPassi::nelMucchio(const void* p) noexcept {
  return mucchio != nullptr && mucchio->contiene(p);
}

#else

#include "memoria_dei_passi.h"

bool memoriaDeiPassi::nelMucchio(const void* /*p*/) noexcept { return false; }

#endif  // !defined(__SANITIZE_ADDRESS__)
