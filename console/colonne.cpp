#include "colonne.h"

#include <algorithm>
#include <iterator>

namespace console {

std::size_t lunghezzaUtf8(unsigned char primo) {
  if (primo >= 0xF0 && primo <= 0xF4) {
    return 4;
  }
  if (primo >= 0xE0 && primo < 0xF0) {
    return 3;
  }
  if (primo >= 0xC2 && primo < 0xE0) {
    return 2;
  }
  return 1;
}

std::optional<char32_t> leggiCarattere(std::string_view testo, std::size_t& i) {
  constexpr char32_t minimi[] = {0, 0, 0x80, 0x800, 0x10000};  // below: an overlong form
  const auto primo = static_cast<unsigned char>(testo[i]);
  const std::size_t lunghezza = lunghezzaUtf8(primo);
  if (lunghezza == 1) {
    ++i;
    return primo < 0x80 ? std::optional<char32_t>(primo) : std::nullopt;
  }
  if (i + lunghezza > testo.size()) {
    ++i;
    return std::nullopt;
  }
  char32_t codice = primo & (0x7FU >> lunghezza);
  for (std::size_t k = 1; k < lunghezza; ++k) {
    const auto byte = static_cast<unsigned char>(testo[i + k]);
    if (!continuazione(byte)) {
      ++i;
      return std::nullopt;
    }
    codice = (codice << 6U) | (byte & 0x3FU);
  }
  if (codice < minimi[lunghezza] || codice > 0x10FFFF || (codice >= 0xD800 && codice <= 0xDFFF)) {
    ++i;
    return std::nullopt;
  }
  i += lunghezza;
  return codice;
}

// Wide: Hangul Jamo, CJK and its punctuation, Hangul syllables, compatibility
// ideographs, fullwidth forms, and the emoji and ideograph planes. Zero:
// combining marks, zero-width joiners and spaces.
int larghezzaCarattere(char32_t c) {
  struct Intervallo {
    char32_t da;
    char32_t a;
  };
  constexpr Intervallo nulli[] = {{0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD},
                                  {0x0610, 0x061A}, {0x064B, 0x065F}, {0x200B, 0x200F},
                                  {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}};
  constexpr Intervallo larghi[] = {
      {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},  {0x4E00, 0x9FFF},
      {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},  {0xFF00, 0xFF60},
      {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD}};
  const auto dentro = [c](const Intervallo& i) { return c >= i.da && c <= i.a; };
  if (std::any_of(std::begin(nulli), std::end(nulli), dentro)) {
    return 0;
  }
  if (std::any_of(std::begin(larghi), std::end(larghi), dentro)) {
    return 2;
  }
  return 1;
}

std::size_t colonne(std::string_view testo) {
  std::size_t totale = 0;
  for (std::size_t i = 0; i < testo.size();) {
    totale += static_cast<std::size_t>(larghezzaCarattere(leggiCarattere(testo, i).value_or(U'?')));
  }
  return totale;
}

std::string_view inizioEntro(std::string_view testo, std::size_t massimo) {
  std::size_t usate = 0;
  std::size_t i = 0;
  while (i < testo.size()) {
    std::size_t dopo = i;
    const auto larghezza =
        static_cast<std::size_t>(larghezzaCarattere(leggiCarattere(testo, dopo).value_or(U'?')));
    if (usate + larghezza > massimo) {
      break;
    }
    usate += larghezza;
    i = dopo;
  }
  return testo.substr(0, i);
}

}  // namespace console
