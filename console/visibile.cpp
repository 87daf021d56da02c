#include "visibile.h"

#include <array>
#include <cstddef>
#include <sstream>

#include "sostituto.h"

namespace console {
namespace {

constexpr unsigned char c2 = 0xC2;

bool controlloC0(unsigned char byte) {
  return (byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F;
}

bool secondoDiC1(unsigned char byte) { return byte >= 0x80 && byte <= 0x9F; }

// ^@ to ^_ for 0x00-0x1F, ^? for DEL.
std::array<char, 2> caret(unsigned char byte) {
  return {'^', static_cast<char>(byte == 0x7F ? '?' : byte + '@')};
}

// \u0080 to \u009f.
std::array<char, 6> codiceC1(unsigned char secondo) {
  constexpr char cifre[] = "0123456789abcdef";
  return {'\\', 'u', '0', '0', cifre[secondo >> 4U], cifre[secondo & 0xFU]};
}

}  // namespace

std::string inFormaVisibile(std::string_view testo) {
  std::stringbuf visibile;
  FiltroVisibile filtro(&visibile);
  filtro.sputn(testo.data(), static_cast<std::streamsize>(testo.size()));
  filtro.pubsync();
  return visibile.str();
}

// Runs of bytes that pass as they are go out whole; each control goes out
// in its visible form. A C2 at the end is held back until the next byte
// shows whether it starts a C1 control.
void FiltroVisibile::scrivi(std::string_view testo) {
  std::size_t inizio = 0;
  const auto emetti = [this](std::string_view pezzo) {
    destinazione_->sputn(pezzo.data(), static_cast<std::streamsize>(pezzo.size()));
  };
  for (std::size_t i = 0; i < testo.size(); ++i) {
    const auto byte = static_cast<unsigned char>(testo[i]);
    if (c2Sospeso_) {
      c2Sospeso_ = false;
      if (secondoDiC1(byte)) {
        const auto visibile = codiceC1(byte);
        emetti(std::string_view(visibile.data(), visibile.size()));
        inizio = i + 1;
        continue;
      }
      emetti(std::string_view("\xC2", 1));
    }
    if (byte == c2 || controlloC0(byte)) {
      emetti(testo.substr(inizio, i - inizio));
      inizio = i + 1;
      if (byte == c2) {
        c2Sospeso_ = true;
      } else {
        const auto visibile = caret(byte);
        emetti(std::string_view(visibile.data(), visibile.size()));
      }
    }
  }
  emetti(testo.substr(inizio));
}

void FiltroVisibile::emettiSospeso() {
  if (c2Sospeso_) {
    c2Sospeso_ = false;
    destinazione_->sputc(static_cast<char>(c2));
  }
}

void FiltroVisibile::scriviGrezzo(std::string_view byte) {
  emettiSospeso();
  destinazione_->sputn(byte.data(), static_cast<std::streamsize>(byte.size()));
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

// A flush ends what was written so far: a C2 still held back goes out as it
// is, since nothing written later can belong to the same word.
int FiltroVisibile::sync() {
  emettiSospeso();
  return destinazione_->pubsync();
}

FiltroVisibile& filtra(std::ostream& flusso) {
  static Sostituto<FiltroVisibile> filtrato(flusso, flusso.rdbuf());
  return filtrato.buffer();
}

}  // namespace console
