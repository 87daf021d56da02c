// Memory kept for the drawings of the list from one use to the next (the
// drawing below a screen, an operation's frames in step mode). While a
// Riserva is in use (usa), every std::pmr container made without an
// allocator of its own (the drawing's text and rows, righe.h; its canvas
// and layout) takes its memory from a block the Riserva keeps, and all of
// it is given back at once when the use ends; the block grows to what the
// largest use has needed. So the list's nodes, each made between two
// drawings, never fall among the memory a drawing has freed: they lie one
// after another in memory as they would without drawings, and a walk over
// them keeps its pace.
#ifndef FRONT_DISEGNO_RISERVA_H
#define FRONT_DISEGNO_RISERVA_H

#include <cstddef>
#include <memory_resource>
#include <optional>
#include <utility>
#include <vector>

class Riserva {
 public:
  explicit Riserva(std::size_t byte) : byte_(byte) {}

  // Runs fai with this memory as the default for pmr containers, and
  // returns what it returns. Uses may nest: the inner one's memory is given
  // back first.
  template <typename Fai>
  decltype(auto) usa(Fai&& fai) {
    const Uso uso(*this);
    return std::forward<Fai>(fai)();
  }

 private:
  // What the block could not hold, asked of the ordinary allocation and
  // counted, so that the block is made larger for the next use.
  class Oltre : public std::pmr::memory_resource {
   public:
    std::size_t chiesti = 0;

   private:
    void* do_allocate(std::size_t byte, std::size_t allineamento) override;
    void do_deallocate(void* p, std::size_t byte, std::size_t allineamento) override;
    bool do_is_equal(const std::pmr::memory_resource& altra) const noexcept override {
      return this == &altra;
    }
  };

  // One use: the block as the default memory, then the previous default
  // back, and the block larger where it ran short.
  class Uso {
   public:
    explicit Uso(Riserva& riserva);
    ~Uso();
    Uso(const Uso&) = delete;
    Uso& operator=(const Uso&) = delete;
    Uso(Uso&&) = delete;
    Uso& operator=(Uso&&) = delete;

   private:
    Riserva& riserva_;
    Oltre oltre_;
    std::optional<std::pmr::monotonic_buffer_resource> arena_;
    std::pmr::memory_resource* prima_ = nullptr;
  };

  std::size_t byte_;                 // what the block holds, once made
  std::vector<std::byte> blocco_{};  // made at the first use
};

#endif  // FRONT_DISEGNO_RISERVA_H
