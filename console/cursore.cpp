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
      sospesi_[quantiSospesi_++] = c;
      const std::string_view tenuti(sospesi_.data(), quantiSospesi_);
      switch (comeInizia(tenuti)) {
        case InizioUtf8::incompleto:
          continue;
        case InizioUtf8::intero: {
          std::size_t i = 0;
          quantiSospesi_ = 0;
          carattere(larghezzaCarattere(*leggiCarattere(tenuti, i)));
          continue;
        }
        case InizioUtf8::malformato:
          quantiSospesi_ = 0;
          carattere(1);  // a character cut short: the terminal shows one cell for it
          break;
      }
    }
    byteSolo(b);
  }
}

void Cursore::byteSolo(unsigned char byte) {
  if (sequenze_.leggi(byte)) {
    sequenza();
    return;
  }
  switch (byte) {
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
  sospesi_[0] = static_cast<char>(byte);
  if (comeInizia(std::string_view(sospesi_.data(), 1)) == InizioUtf8::incompleto) {
    quantiSospesi_ = 1;
  } else {
    carattere(1);  // ASCII, or a byte that starts no character
  }
}

// The end of a sequence that moves the cursor: a CSI n rows up, n columns
// right or left (1 where n is 0 or missing), never past the screen's edges;
// ESC M, one row up, which is how readline moves up on a terminal whose
// terminfo says so (screen, tmux).
void Cursore::sequenza() {
  if (sequenze_.finaleEsc() == 'M') {
    riga_ = std::max(riga_ - 1, 0);
    return;
  }
  const int quanti = std::max(sequenze_.parametro(), 1);
  const int colonna = std::min(colonna_, larghezza_ - 1);  // a pending wrap is undone
  switch (sequenze_.finaleCsi()) {
    case 'A':
      riga_ = std::max(riga_ - quanti, 0);
      return;
    case 'C':
      colonna_ = std::min(colonna + quanti, larghezza_ - 1);
      return;
    case 'D':
      colonna_ = std::max(colonna - quanti, 0);
      return;
    default:
      return;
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
