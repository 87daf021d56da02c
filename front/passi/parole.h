// The words of an operation's nodes, as step mode keeps them for its
// frames: each place's word from the frame at which it was read (a
// replacement gives a place a new word from its frame on), cut to what a
// box shows. Only the words a drawing may show are read: from the head,
// and ahead of each pointer, as many as a page holds; a place already read
// is not read again. The storage is kept from one operation to the next.
#ifndef FRONT_PASSI_PAROLE_H
#define FRONT_PASSI_PAROLE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The word of a place, from a frame on.
struct ParolaDelPosto {
  std::int32_t posto = 0;
  std::size_t da = 0;
  std::string parola;  // cut to byteMostrati (segni.h)
};

// The most nodes a drawing shows of an operation at once, and so the most
// read ahead of a pointer.
inline constexpr std::int32_t nodiPerPagina = 64;

class ParoleDeiPosti {
 public:
  // A new operation: nothing read.
  void inizia() noexcept;

  // Reads the words from nodo, at place posto, on (up to the end, fine):
  // as many as a page holds, but those read already.
  template <typename Nodo>
  void leggiDa(Nodo nodo, Nodo fine, std::int32_t posto);

  // The word of a place from frame da on.
  void scrivi(std::int32_t posto, std::string_view parola, std::size_t da);

  // In order, by place, then by frame.
  std::span<const ParolaDelPosto> tutte() const {
    return std::span<const ParolaDelPosto>(parole_).first(usate_);
  }

 private:
  // True where the place was read; past the run that holds it, where to
  // go on from.
  std::int32_t finoA(std::int32_t posto) const;
  void segnaLetto(std::int32_t posto);

  std::vector<ParolaDelPosto> parole_;  // the first usate_ are this operation's
  std::size_t usate_ = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> lette_;  // the places read, as runs [da, a)
};

// The word of a place at frame i, among these; nothing where none was read.
const std::string* parolaAl(std::span<const ParolaDelPosto> parole, std::int32_t posto,
                            std::size_t i);

template <typename Nodo>
void ParoleDeiPosti::leggiDa(Nodo nodo, Nodo fine, std::int32_t posto) {
  const std::int32_t ultimo = posto + nodiPerPagina;
  for (std::int32_t p = posto; p < ultimo && nodo != fine;) {
    const std::int32_t dopo = std::min(finoA(p), ultimo);
    if (dopo > p) {
      // Past the run read already, without a copy.
      for (; p < dopo && nodo != fine; ++p, ++nodo) {
      }
      continue;
    }
    scrivi(p, *nodo, 0);
    segnaLetto(p);
    ++p;
    ++nodo;
  }
}

#endif  // FRONT_PASSI_PAROLE_H
