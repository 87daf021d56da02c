#include "colonne.h"

#include <algorithm>
#include <cwchar>

#ifdef _WIN32
#include "larghezze.h"
#endif

namespace console {
namespace {

// What a terminal gives a character, or a byte that starts none: one column
// for anything wcwidth cannot print.
std::size_t colonneDi(std::optional<char32_t> carattere) {
  const int larghezza = carattere ? larghezzaCarattere(*carattere) : -1;
  return larghezza < 0 ? 1 : static_cast<std::size_t>(larghezza);
}

}  // namespace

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

bool seguitoValido(unsigned char primo, std::size_t posizione, unsigned char byte) {
  if (posizione > 1) {
    return continuazione(byte);
  }
  switch (primo) {
    case 0xE0:
      return byte >= 0xA0 && byte <= 0xBF;
    case 0xED:
      return byte >= 0x80 && byte <= 0x9F;
    case 0xF0:
      return byte >= 0x90 && byte <= 0xBF;
    case 0xF4:
      return byte >= 0x80 && byte <= 0x8F;
    default:
      return continuazione(byte);
  }
}

InizioUtf8 comeInizia(std::string_view byte) {
  const auto primo = static_cast<unsigned char>(byte.front());
  const std::size_t lunghezza = lunghezzaUtf8(primo);
  if (lunghezza == 1) {
    return primo < 0x80 ? InizioUtf8::intero : InizioUtf8::malformato;
  }
  for (std::size_t k = 1; k < byte.size() && k < lunghezza; ++k) {
    if (!seguitoValido(primo, k, static_cast<unsigned char>(byte[k]))) {
      return InizioUtf8::malformato;
    }
  }
  return byte.size() < lunghezza ? InizioUtf8::incompleto : InizioUtf8::intero;
}

std::optional<char32_t> leggiCarattere(std::string_view testo, std::size_t& i) {
  const auto primo = static_cast<unsigned char>(testo[i]);
  const std::size_t lunghezza = lunghezzaUtf8(primo);
  if (comeInizia(testo.substr(i, lunghezza)) != InizioUtf8::intero) {
    ++i;
    return std::nullopt;
  }
  char32_t codice = lunghezza == 1 ? primo : primo & (0x7FU >> lunghezza);
  for (std::size_t k = 1; k < lunghezza; ++k) {
    codice = (codice << 6U) | (static_cast<unsigned char>(testo[i + k]) & 0x3FU);
  }
  i += lunghezza;
  return codice;
}

int larghezzaCarattere(char32_t codice) {
#ifdef _WIN32
  return larghezzaDallaTabella(codice);
#else
  return wcwidth(static_cast<wchar_t>(codice));
#endif
}

namespace {

// The columns of the character at i, with i moved past it. Printable ASCII
// takes one column, and is most of what is measured: it goes past the
// decoder.
std::size_t colonneDelProssimo(std::string_view testo, std::size_t& i) {
  if (asciiStampabile(static_cast<unsigned char>(testo[i]))) {
    ++i;
    return 1;
  }
  return colonneDi(leggiCarattere(testo, i));
}

}  // namespace

std::size_t colonne(std::string_view testo) {
  std::size_t totale = 0;
  for (std::size_t i = 0; i < testo.size();) {
    // A run of printable ASCII, a column a byte, then what follows it.
    const std::size_t da = i;
    while (i < testo.size() && asciiStampabile(static_cast<unsigned char>(testo[i]))) {
      ++i;
    }
    totale += i - da;
    if (i < testo.size()) {
      totale += colonneDelProssimo(testo, i);
    }
  }
  return totale;
}

std::string_view inizioEntro(std::string_view testo, std::size_t massimo) {
  std::size_t usate = 0;
  std::size_t i = 0;
  while (i < testo.size()) {
    std::size_t dopo = i;
    const std::size_t larghezza = colonneDelProssimo(testo, dopo);
    if (usate + larghezza > massimo) {
      break;
    }
    usate += larghezza;
    i = dopo;
  }
  return testo.substr(0, i);
}

}  // namespace console
