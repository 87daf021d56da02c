// A standard stream's buffer replaced for the rest of the run. Made after
// the stream, the object ends before it: it flushes the new buffer and gives
// the stream its own buffer back, so that the stream's last flush at exit
// finds a live buffer.
#ifndef CONSOLE_SOSTITUTO_H
#define CONSOLE_SOSTITUTO_H

#include <ios>
#include <streambuf>
#include <utility>

namespace console {

template <typename Buffer>
class Sostituto {
 public:
  // The new buffer is made from argomenti, then put in place.
  template <typename... Argomenti>
  explicit Sostituto(std::ios& flusso, Argomenti&&... argomenti)
      : flusso_(flusso), originale_(flusso.rdbuf()), nuovo_(std::forward<Argomenti>(argomenti)...) {
    flusso_.rdbuf(&nuovo_);
  }
  ~Sostituto() {
    nuovo_.pubsync();
    flusso_.rdbuf(originale_);
  }
  Sostituto(const Sostituto&) = delete;
  Sostituto& operator=(const Sostituto&) = delete;
  Sostituto(Sostituto&&) = delete;
  Sostituto& operator=(Sostituto&&) = delete;

  Buffer& buffer() { return nuovo_; }

 private:
  std::ios& flusso_;
  std::streambuf* originale_;
  Buffer nuovo_;
};

}  // namespace console

#endif  // CONSOLE_SOSTITUTO_H
