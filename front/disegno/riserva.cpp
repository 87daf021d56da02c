#include "riserva.h"

#include <algorithm>
#include <new>

void* Riserva::Oltre::do_allocate(std::size_t byte, std::size_t allineamento) {
  void* p = std::pmr::new_delete_resource()->allocate(byte, allineamento);
  chiesti += byte;
  return p;
}

void Riserva::Oltre::do_deallocate(void* p, std::size_t byte, std::size_t allineamento) {
  std::pmr::new_delete_resource()->deallocate(p, byte, allineamento);
}

// The block is made at the first use, and made larger after a use it was
// too small for: where there is no memory for it, the use goes on in the
// ordinary allocation, and the next tries again.
Riserva::Uso::Uso(Riserva& riserva) : riserva_(riserva) {
  std::vector<std::byte>& blocco = riserva.blocco_;
  if (blocco.size() < riserva.byte_) {
    try {
      blocco.resize(riserva.byte_);
    } catch (const std::bad_alloc&) {
      blocco.clear();
      blocco.shrink_to_fit();
    }
  }
  if (blocco.empty()) {
    arena_.emplace(&oltre_);
  } else {
    arena_.emplace(blocco.data(), blocco.size(), &oltre_);
  }
  prima_ = std::pmr::set_default_resource(&*arena_);
}

Riserva::Uso::~Uso() {
  std::pmr::set_default_resource(prima_);
  if (oltre_.chiesti > 0) {
    riserva_.byte_ = std::max(riserva_.byte_, riserva_.blocco_.size() + oltre_.chiesti);
  }
}
