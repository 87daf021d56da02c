/*
 * Follows escape sequences with a small state machine whose state lasts between calls, so a
 * sequence may arrive in pieces.
 */
#include "sequenze.h"

#include <algorithm>

namespace console {

bool Sequenze::leggi(unsigned char byte) {
  finale_ = 0;
  switch (stato_) {
    case Stato::testo:
      if (byte != 0x1b) {
        return false;
      }
      stato_ = Stato::dopoEsc;
      return true;
    case Stato::dopoEsc:
      if (byte == '[') {
        stato_ = Stato::csi;
        parametro_ = 0;
        primoParametro_ = true;
      } else if (byte < 0x20 || byte > 0x2F) {
        stato_ = Stato::testo;  // the final byte of a two-byte escape
        finale_ = static_cast<char>(byte);
        csi_ = false;
      }
      // An intermediate byte leaves the state alone, still waiting for the final one.
      return true;
    case Stato::csi:
      if (byte >= '0' && byte <= '9' && primoParametro_) {
        // ESC [ 12;5H leaves 12, as digits after a semicolon are skipped; capping at each digit
        // keeps the next multiplication within int.
        parametro_ = std::min(parametro_ * 10 + (byte - '0'), 1 << 20);
      } else if (byte == ';') {
        primoParametro_ = false;
      } else if (byte >= '@' && byte <= '~') {
        finale_ = static_cast<char>(byte);
        csi_ = true;
        stato_ = Stato::testo;
      }
      return true;
  }
  return false;
}

}  // namespace console
