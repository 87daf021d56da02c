#include "parole.h"

#include <algorithm>
#include <iterator>

#include "segni.h"

void ParoleDeiPosti::inizia() noexcept {
  usate_ = 0;
  lette_.clear();
}

std::int32_t ParoleDeiPosti::finoA(std::int32_t posto) const {
  const auto letta = std::find_if(lette_.begin(), lette_.end(), [posto](const auto& corsa) {
    return corsa.first <= posto && posto < corsa.second;
  });
  return letta == lette_.end() ? posto : letta->second;
}

// The place joins the runs that end at it and start after it.
void ParoleDeiPosti::segnaLetto(std::int32_t posto) {
  std::pair corsa(posto, posto + 1);
  std::erase_if(lette_, [&](const auto& accanto) {
    if (accanto.second == posto) {
      corsa.first = accanto.first;
      return true;
    }
    if (accanto.first == posto + 1) {
      corsa.second = accanto.second;
      return true;
    }
    return false;
  });
  lette_.push_back(corsa);
}

// The words are kept in order, by place, then by frame: most come after
// those read before them. A word's storage is one an earlier operation
// left, where there is one.
void ParoleDeiPosti::scrivi(std::int32_t posto, std::string_view parola, std::size_t da) {
  if (usate_ == parole_.size()) {
    parole_.emplace_back();
  }
  const auto fine = parole_.begin() + static_cast<std::ptrdiff_t>(usate_);
  const auto dove = std::upper_bound(
      parole_.begin(), fine, std::pair(posto, da), [](const auto& chiave, const ParolaDelPosto& p) {
        return chiave.first != p.posto ? chiave.first < p.posto : chiave.second < p.da;
      });
  std::rotate(dove, fine, fine + 1);
  dove->posto = posto;
  dove->da = da;
  dove->parola.assign(parola.substr(0, byteMostrati));
  ++usate_;
}

const std::string* parolaAl(std::span<const ParolaDelPosto> parole, std::int32_t posto,
                            std::size_t i) {
  const auto dopo = std::upper_bound(
      parole.begin(), parole.end(), std::pair(posto, i), [](const auto& chiave, const auto& p) {
        return chiave.first != p.posto ? chiave.first < p.posto : chiave.second < p.da;
      });
  if (dopo == parole.begin() || std::prev(dopo)->posto != posto) {
    return nullptr;
  }
  return &std::prev(dopo)->parola;
}
