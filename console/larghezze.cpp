#include "larghezze.h"

#include <algorithm>
#include <iterator>

namespace console {
namespace {

struct Intervallo {
  char32_t da;
  char32_t a;
  int larghezza;
};

// Sorted and apart; every code point not in them takes one column.
constexpr Intervallo intervalli[] = {
#include "larghezze_tabella.inc"
};

}  // namespace

int larghezzaDallaTabella(char32_t codice) {
  const auto* const dopo =
      std::upper_bound(std::begin(intervalli), std::end(intervalli), codice,
                       [](char32_t c, const Intervallo& intervallo) { return c < intervallo.da; });
  if (dopo == std::begin(intervalli)) {
    return 1;
  }
  const Intervallo& candidato = *std::prev(dopo);
  return codice <= candidato.a ? candidato.larghezza : 1;
}

}  // namespace console
