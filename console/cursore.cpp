#include "cursore.h"

#include <algorithm>
#include <optional>

#include "colonne.h"

namespace console {

void Cursore::nuovaSchermata(int colonne) {
  *this = Cursore{};
  larghezza_ = std::max(colonne, 1);
}

void Cursore::scritto(std::string_view byte) {
  for (const char c : byte) {
    const auto b = static_cast<unsigned char>(c);
    if (quantiSospesi_ > 0) {
      if (continuazione(b)) {
        sospesi_[quantiSospesi_++] = c;
        if (quantiSospesi_ < lunghezzaUtf8(static_cast<unsigned char>(sospesi_[0]))) {
          continue;
        }
        std::size_t i = 0;
        const auto letto = leggiCarattere(std::string_view(sospesi_.data(), quantiSospesi_), i);
        quantiSospesi_ = 0;
        carattere(letto ? larghezzaCarattere(*letto) : 1);
        continue;
      }
      quantiSospesi_ = 0;
      carattere(1);  // a character cut short: the terminal shows one cell for it
    }
    byteSolo(b);
  }
}

void Cursore::byteSolo(unsigned char byte) {
  if (inSequenza_) {
    if (!inCsi_ && byte == '[') {
      inCsi_ = true;
      parametro_ = 0;
    } else if (inCsi_ && byte >= '0' && byte <= '9') {
      parametro_ = std::min(parametro_ * 10 + (byte - '0'), 1 << 20);
    } else if (byte >= '@' && byte <= '~') {
      if (inCsi_ && byte == 'A') {
        riga_ = std::max(riga_ - std::max(parametro_, 1), 0);
      }
      inSequenza_ = false;
      inCsi_ = false;
    }
    return;
  }
  switch (byte) {
    case '\x1b':
      inSequenza_ = true;
      return;
    case '\n':
      ++riga_;
      colonna_ = 0;
      return;
    case '\r':
      colonna_ = 0;
      return;
    case '\b':
      colonna_ = std::max(std::min(colonna_, larghezza_ - 1) - 1, 0);
      return;
    case '\t':
      colonna_ = std::min((colonna_ / 8 + 1) * 8, larghezza_ - 1);
      return;
    default:
      break;
  }
  if (byte < 0x20 || byte == 0x7F) {
    return;
  }
  if (lunghezzaUtf8(byte) > 1) {
    sospesi_[0] = static_cast<char>(byte);
    quantiSospesi_ = 1;
  } else {
    carattere(1);  // ASCII, or a byte that starts no character
  }
}

// A character of this many columns; one that is not printable takes one, as
// most terminals give it a cell.
void Cursore::carattere(int colonne) {
  const int larghezza = colonne < 0 ? 1 : colonne;
  if (larghezza == 0) {
    return;
  }
  if (colonna_ + larghezza > larghezza_) {
    ++riga_;
    colonna_ = 0;
  }
  colonna_ += larghezza;
}

}  // namespace console
