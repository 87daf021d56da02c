#include "schermo_scritto.h"

#include <algorithm>

#include "colonne.h"

namespace console {

void SchermoScritto::nuovo(int colonne, int righe) {
  *this = SchermoScritto{};
  perRiga_ = static_cast<std::size_t>(std::max(colonne, 1)) *
             static_cast<std::size_t>(std::max(righe / 4, 1));
}

void SchermoScritto::scritto(std::string_view byte) {
  for (const char c : byte) {
    aggiungi(c);
  }
}

void SchermoScritto::eco(std::string_view byte) {
  if (!inEco_) {
    inEco_ = true;
    caratteri_ = 0;
    tagliata_ = false;
  }
  scritto(byte);
}

// A cut echo has lost the new line that ended it.
void SchermoScritto::fineEco() {
  if (inEco_ && tagliata_) {
    tieni("\n");
  }
  inEco_ = false;
  caratteri_ = 0;
  tagliata_ = false;
}

void SchermoScritto::tieni(std::string_view byte) {
  if (testo_.size() + byte.size() <= massimo) {
    testo_ += byte;
  }
}

// A character counts at its first byte, and the cut comes before one: never
// inside a character or an escape sequence.
void SchermoScritto::aggiungi(char c) {
  const auto byte = static_cast<unsigned char>(c);
  const bool diSequenza = sequenze_.leggi(byte);
  if (c == '\n' && !inEco_) {
    caratteri_ = 0;
    tagliata_ = false;
    sequenza_.clear();
    tieni("\n");
    return;
  }
  if (tagliata_) {
    if (diSequenza) {
      sequenza_ += c;
      if (!sequenze_.inCorso()) {
        if (sequenze_.finaleCsi() == 'm') {
          tieni(sequenza_);
        }
        sequenza_.clear();
      }
    }
    return;
  }
  if (!diSequenza && byte >= 0x20 && byte != 0x7F && !continuazione(byte)) {
    if (caratteri_ >= perRiga_) {
      tagliata_ = true;
      tieni("...");
      return;
    }
    ++caratteri_;
  }
  tieni(std::string_view(&c, 1));
}

}  // namespace console
