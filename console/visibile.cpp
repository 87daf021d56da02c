#include "visibile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <sstream>

#include "colonne.h"
#include "sostituto.h"

namespace console {
namespace {

constexpr char cifre[] = "0123456789abcdef";

// \u0080 to \u009f.
std::array<char, 6> codiceC1(unsigned char secondo) {
  return {'\\', 'u', '0', '0', cifre[secondo >> 4U], cifre[secondo & 0xFU]};
}

// \x00 to \xff.
std::array<char, 4> byteEsadecimale(unsigned char byte) {
  return {'\\', 'x', cifre[byte >> 4U], cifre[byte & 0xFU]};
}

}  // namespace

bool controlloC0(unsigned char byte) {
  return (byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F;
}

std::array<char, 2> formaCaret(unsigned char byte) {
  return {'^', static_cast<char>(byte == 0x7F ? '?' : byte + '@')};
}

std::string inFormaVisibile(std::string_view testo) {
  if (std::all_of(testo.begin(), testo.end(),
                  [](char c) { return asciiStampabile(static_cast<unsigned char>(c)); })) {
    return std::string(testo);  // nothing to show otherwise
  }
  std::stringbuf visibile;
  FiltroVisibile filtro(&visibile);
  filtro.sputn(testo.data(), static_cast<std::streamsize>(testo.size()));
  filtro.pubsync();
  return visibile.str();
}

void FiltroVisibile::emetti(std::string_view byte) {
  destinazione_->sputn(byte.data(), static_cast<std::streamsize>(byte.size()));
}

// Runs of printable ASCII go out whole; every other byte is looked at on
// its own. A character cut at the end of a write is held back until the
// next bytes show whether it is whole.
void FiltroVisibile::scrivi(std::string_view testo) {
  std::size_t inizio = 0;
  for (std::size_t i = 0; i < testo.size(); ++i) {
    const auto byte = static_cast<unsigned char>(testo[i]);
    if (quantiSospesi_ == 0 && byte < 0x80 && !controlloC0(byte)) {
      continue;
    }
    emetti(testo.substr(inizio, i - inizio));
    inizio = i + 1;
    if (quantiSospesi_ > 0) {
      continua(byte);
    } else {
      comincia(byte);
    }
  }
  emetti(testo.substr(inizio));
}

void FiltroVisibile::comincia(unsigned char byte) {
  if (byte < 0x80 && !controlloC0(byte)) {
    const char testo = static_cast<char>(byte);
    emetti(std::string_view(&testo, 1));
    return;
  }
  if (controlloC0(byte)) {
    const auto visibile = formaCaret(byte);
    emetti(std::string_view(visibile.data(), visibile.size()));
    return;
  }
  sospesi_[0] = static_cast<char>(byte);
  quantiSospesi_ = 1;
  esamina();
}

void FiltroVisibile::continua(unsigned char byte) {
  sospesi_[quantiSospesi_++] = static_cast<char>(byte);
  esamina();
}

// What the bytes held back make: a character still short of bytes waits; a
// whole one goes out (a C1 control in visible form); a start that is no
// character goes out byte by byte in visible form, and the byte that broke
// it starts afresh.
void FiltroVisibile::esamina() {
  const std::string_view tenuti(sospesi_.data(), quantiSospesi_);
  switch (comeInizia(tenuti)) {
    case InizioUtf8::incompleto:
      return;
    case InizioUtf8::intero:
      quantiSospesi_ = 0;
      if (primoSospeso() == 0xC2 && static_cast<unsigned char>(tenuti[1]) <= 0x9F) {
        const auto visibile = codiceC1(static_cast<unsigned char>(tenuti[1]));
        emetti(std::string_view(visibile.data(), visibile.size()));
      } else {
        emetti(tenuti);
      }
      return;
    case InizioUtf8::malformato:
      if (quantiSospesi_ == 1) {
        emettiSospesi();
        return;
      }
      const auto ultimo = static_cast<unsigned char>(tenuti.back());
      --quantiSospesi_;
      emettiSospesi();
      comincia(ultimo);
      return;
  }
}

// The start of a character that never came whole: each of its bytes in
// visible form.
void FiltroVisibile::emettiSospesi() {
  for (std::size_t i = 0; i < quantiSospesi_; ++i) {
    const auto visibile = byteEsadecimale(static_cast<unsigned char>(sospesi_[i]));
    emetti(std::string_view(visibile.data(), visibile.size()));
  }
  quantiSospesi_ = 0;
}

void FiltroVisibile::scriviGrezzo(std::string_view byte) {
  emettiSospesi();
  emetti(byte);
}

FiltroVisibile::int_type FiltroVisibile::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    const char byte = traits_type::to_char_type(c);
    scrivi(std::string_view(&byte, 1));
  }
  return traits_type::not_eof(c);
}

std::streamsize FiltroVisibile::xsputn(const char* s, std::streamsize n) {
  scrivi(std::string_view(s, static_cast<std::size_t>(n)));
  return n;
}

// A flush ends what was written so far: a character still held back is cut
// short, since nothing written later can belong to the same word.
int FiltroVisibile::sync() {
  emettiSospesi();
  return destinazione_->pubsync();
}

FiltroVisibile& filtra(std::ostream& flusso) {
  static Sostituto<FiltroVisibile> filtrato(flusso, flusso.rdbuf());
  return filtrato.buffer();
}

}  // namespace console
