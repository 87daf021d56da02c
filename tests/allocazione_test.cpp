// The program's operator new: while step mode works, small blocks come from
// a heap of their own, so that what its frames make and free never falls
// between the list's nodes; everything else comes from malloc as usual.
// This program links the program's operator new in place of the standard.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <set>
#include <vector>

#include "memoria_dei_passi.h"

namespace {

using memoriaDeiPassi::nelMucchio;

// The size of a node of Lista<std::string>, and about as many blocks as
// the layout of one operation's frames makes.
constexpr std::size_t taglia = 40;
constexpr std::size_t blocchiDiUnFotogramma = 64;

std::vector<void*> prendi(std::size_t quanti, std::size_t byte) {
  std::vector<void*> blocchi;
  blocchi.reserve(quanti);
  for (std::size_t i = 0; i < quanti; ++i) {
    blocchi.push_back(::operator new(byte));
  }
  return blocchi;
}

void rendi(const std::vector<void*>& blocchi) {
  for (void* blocco : blocchi) {
    ::operator delete(blocco);
  }
}

// False where the heap is not there: a sanitizer's build, or valgrind's
// operator new in place of the program's.
bool conIlMucchio() {
  const memoriaDeiPassi::Ambito ambito;
  void* prova = ::operator new(taglia);
  const bool si = nelMucchio(prova);
  ::operator delete(prova);
  return si;
}

class Allocazione : public testing::Test {
 protected:
  void SetUp() override {
    if (!conIlMucchio()) {
      GTEST_SKIP() << "operator new non è quello del programma (sanitizer o valgrind)";
    }
  }
};

// Step mode's small blocks, and only those, are the heap's: what is
// allocated outside it, and what is too large, comes from malloc. The
// standard library's other forms (nothrow, arrays) go through it too.
TEST_F(Allocazione, SoloIBlocchiPiccoliDeiPassi) {
  void* fuori = ::operator new(taglia);
  EXPECT_FALSE(nelMucchio(fuori));
  {
    const memoriaDeiPassi::Ambito ambito;
    void* piccolo = ::operator new(taglia);
    void* ilPiuGrande = ::operator new(1024);
    void* troppo = ::operator new(1025);
    auto* senzaEccezioni = new (std::nothrow) char[taglia];
    auto* vettore = new char[taglia];
    EXPECT_TRUE(nelMucchio(piccolo));
    EXPECT_TRUE(nelMucchio(ilPiuGrande));
    EXPECT_FALSE(nelMucchio(troppo));
    EXPECT_TRUE(nelMucchio(senzaEccezioni));
    EXPECT_TRUE(nelMucchio(vettore));
    delete[] vettore;
    delete[] senzaEccezioni;
    ::operator delete(troppo);
    ::operator delete(ilPiuGrande);
    ::operator delete(piccolo);
  }
  ::operator delete(fuori);
}

// Each block is aligned as malloc's are and holds its whole size apart
// from every other: a byte written in one is found again after all are
// written.
TEST_F(Allocazione, BlocchiAllineatiESeparati) {
  const memoriaDeiPassi::Ambito ambito;
  std::vector<void*> blocchi;
  std::vector<std::size_t> misure;
  for (std::size_t byte = 1; byte <= 1024; byte += 7) {
    misure.push_back(byte);
    blocchi.push_back(::operator new(byte));
    std::memset(blocchi.back(), static_cast<int>(byte % 251), byte);
  }
  for (std::size_t i = 0; i < blocchi.size(); ++i) {
    EXPECT_EQ(std::bit_cast<std::uintptr_t>(blocchi[i]) % alignof(std::max_align_t), 0U)
        << misure[i] << " byte";
    const auto* byte = static_cast<const unsigned char*>(blocchi[i]);
    const auto atteso = static_cast<unsigned char>(misure[i] % 251);
    EXPECT_TRUE(std::all_of(byte, byte + misure[i], [&](unsigned char b) { return b == atteso; }))
        << "il blocco di " << misure[i] << " byte è stato sovrascritto";
  }
  rendi(blocchi);
}

// What the frames free is never handed to a node made between two
// operations, whether it was freed within step mode or after it; with
// malloc alone, the node would get one of those blocks back at once.
TEST_F(Allocazione, INodiNonCadonoTraIFotogrammi) {
  std::vector<void*> deiFotogrammi;
  std::vector<void*> tenuti;
  {
    const memoriaDeiPassi::Ambito ambito;
    deiFotogrammi = prendi(blocchiDiUnFotogramma, taglia);
    tenuti = prendi(blocchiDiUnFotogramma, taglia);
    rendi(deiFotogrammi);
  }
  rendi(tenuti);  // freed outside step mode, still the heap's
  const std::vector<void*> nodi = prendi(2 * blocchiDiUnFotogramma, taglia);
  const std::set<void*> liberati(deiFotogrammi.begin(), deiFotogrammi.end());
  const std::set<void*> liberatiDopo(tenuti.begin(), tenuti.end());
  for (void* nodo : nodi) {
    EXPECT_FALSE(nelMucchio(nodo));
    EXPECT_EQ(liberati.count(nodo), 0U);
    EXPECT_EQ(liberatiDopo.count(nodo), 0U);
  }
  rendi(nodi);
}

// What step mode frees it uses again: the blocks of ten thousand
// operations' frames take the room of one.
TEST_F(Allocazione, IlMucchioNonCresce) {
  std::set<void*> dati;
  for (int operazione = 0; operazione < 10'000; ++operazione) {
    const memoriaDeiPassi::Ambito ambito;
    const std::vector<void*> blocchi = prendi(blocchiDiUnFotogramma, taglia);
    dati.insert(blocchi.begin(), blocchi.end());
    rendi(blocchi);
  }
  EXPECT_LE(dati.size(), blocchiDiUnFotogramma);
}

}  // namespace
