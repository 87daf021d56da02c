#include "eco_posix.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "tracciato_posix.h"
#include "visibile.h"

namespace console {
namespace {

// The terminal's own line mode echoes a control character in caret form
// (DEL as ^?), every other byte as it is.
std::string comeEcheggiato(std::string_view riga) {
  std::string eco;
  for (const char c : riga) {
    const auto byte = static_cast<unsigned char>(c);
    if (controlloC0(byte)) {
      const auto visibile = formaCaret(byte);
      eco.append(visibile.data(), visibile.size());
    } else {
      eco += c;
    }
  }
  return eco;
}

}  // namespace

// In line mode a read gives a whole line, as the terminal echoed it when
// Enter was pressed.
Eco::int_type Eco::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  ssize_t letti = 0;
  do {
    letti = read(STDIN_FILENO, blocco_.data(), blocco_.size());
  } while (letti < 0 && errno == EINTR);
  if (letti <= 0) {
    return traits_type::eof();
  }
  const std::string_view riga(blocco_.data(), static_cast<std::size_t>(letti));
  tracciato::eco(comeEcheggiato(riga));
  tracciato::rigaLetta();
  setg(blocco_.data(), blocco_.data(), blocco_.data() + letti);
  return traits_type::to_int_type(*gptr());
}

}  // namespace console
