/*
 * Gathers the current line byte by byte without its escape sequences, and expands tabs only when
 * the line is asked for.
 */
#include "ultima_riga.h"

#include "colonne.h"

namespace console {

void UltimaRiga::scritto(std::string_view byte) {
  for (const char c : byte) {
    aggiungi(c);
  }
}

std::string UltimaRiga::comeMostrata() const {
  std::string mostrata;
  std::size_t colonna = 0;
  for (std::size_t i = 0; i < testo_.size();) {
    if (testo_[i] == '\t') {
      // From column 5 this gives 8, so 3 blanks; from column 8 it gives 16.
      const std::size_t fino = (colonna / 8 + 1) * 8;
      mostrata.append(fino - colonna, ' ');
      colonna = fino;
      ++i;
      continue;
    }
    const std::size_t inizio = i;
    leggiCarattere(testo_, i);
    colonna += colonne(std::string_view(testo_).substr(inizio, i - inizio));
    mostrata.append(testo_, inizio, i - inizio);
  }
  return mostrata;
}

void UltimaRiga::aggiungi(char byte) {
  if (sequenze_.leggi(static_cast<unsigned char>(byte))) {
    return;
  }
  if (byte == '\n' || byte == '\r') {
    svuota();
  } else if (!troppoLunga_) {
    testo_ += byte;
    // Past 512 bytes the text is dropped, and the flag keeps it empty until svuota.
    troppoLunga_ = testo_.size() > massimo;
    if (troppoLunga_) {
      testo_.clear();
    }
  }
}

}  // namespace console
