#include "tracciato_posix.h"

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <iostream>
#include <streambuf>

#include "sostituto.h"
#include "visibile.h"

namespace console::tracciato {
namespace {

// The last line the program has written on the terminal, from its start:
// what a prompt's line holds, which readline takes as its prompt. Fed with
// every byte that reaches the terminal through the standard streams.
class UltimaRiga {
 public:
  void scritto(std::string_view byte) {
    for (const char c : byte) {
      aggiungi(c);
    }
  }
  void svuota() { *this = UltimaRiga{}; }

  // The line as the terminal shows it, tabs as the blanks up to the next
  // multiple of 8 columns; empty when it grew too long to keep.
  std::string comeMostrata() const {
    std::string mostrata;
    std::size_t colonna = 0;
    std::mbstate_t stato{};
    for (std::size_t i = 0; i < testo_.size();) {
      if (testo_[i] == '\t') {
        const std::size_t fino = (colonna / 8 + 1) * 8;
        mostrata.append(fino - colonna, ' ');
        colonna = fino;
        ++i;
        continue;
      }
      wchar_t carattere = 0;
      const std::size_t quanti = std::mbrtowc(&carattere, &testo_[i], testo_.size() - i, &stato);
      const bool valido = quanti != 0 && quanti < static_cast<std::size_t>(-2);
      const std::size_t lunghezza = valido ? quanti : 1;
      const int larghezza = valido ? wcwidth(carattere) : 1;
      if (!valido) {
        stato = std::mbstate_t{};
      }
      colonna += static_cast<std::size_t>(std::max(larghezza, 0));
      mostrata.append(testo_, i, lunghezza);
      i += lunghezza;
    }
    return mostrata;
  }

 private:
  static constexpr std::size_t massimo = 512;  // a prompt's line is far shorter

  void aggiungi(char byte) {
    if (inSequenza_) {
      inSequenza_ = !(byte >= '@' && byte <= '~' && byte != '[');
    } else if (byte == '\x1b') {
      inSequenza_ = true;
    } else if (byte == '\n' || byte == '\r') {
      svuota();
    } else if (!troppoLunga_) {
      testo_ += byte;
      troppoLunga_ = testo_.size() > massimo;
      if (troppoLunga_) {
        testo_.clear();
      }
    }
  }

  std::string testo_;
  bool troppoLunga_ = false;
  bool inSequenza_ = false;  // within ESC [ ... final
};

UltimaRiga rigaInCorso;

Cursore posizione;

void scritto(std::string_view byte) {
  rigaInCorso.scritto(byte);
  posizione.scritto(byte);
}

// Passes every byte on to a stream buffer of the terminal, following it.
class Tracciato : public std::streambuf {
 public:
  explicit Tracciato(std::streambuf* destinazione) : destinazione_(destinazione) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    const char byte = traits_type::to_char_type(c);
    scritto(std::string_view(&byte, 1));
    return destinazione_->sputc(byte);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    scritto(std::string_view(s, static_cast<std::size_t>(n)));
    return destinazione_->sputn(s, n);
  }
  int sync() override { return destinazione_->pubsync(); }

 private:
  std::streambuf* destinazione_;
};

// Takes standard input's bytes one at a time from its buffer, following
// each as the terminal echoed it when it was typed.
class Eco : public std::streambuf {
 public:
  explicit Eco(std::streambuf* sorgente) : sorgente_(sorgente) {}

 protected:
  int_type underflow() override {
    const int_type letto = sorgente_->sbumpc();
    if (traits_type::eq_int_type(letto, traits_type::eof())) {
      return letto;
    }
    byte_ = traits_type::to_char_type(letto);
    scritto(inFormaVisibile(std::string_view(&byte_, 1)));
    setg(&byte_, &byte_, &byte_ + 1);
    return letto;
  }

 private:
  std::streambuf* sorgente_;
  char byte_ = 0;
};

}  // namespace

void tracciaUscita() { static const Sostituto<Tracciato> uscita(std::cout, std::cout.rdbuf()); }

void tracciaErrori() { static const Sostituto<Tracciato> errori(std::cerr, std::cerr.rdbuf()); }

void tracciaEco() { static const Sostituto<Eco> eco(std::cin, std::cin.rdbuf()); }

void ecoDiReadline(std::string_view byte) { posizione.scritto(byte); }

void rigaLetta() { rigaInCorso.svuota(); }

std::string ultimaRiga() { return rigaInCorso.comeMostrata(); }

void nuovaSchermata(int colonne) { posizione.nuovaSchermata(colonne); }

const Cursore& cursore() { return posizione; }

}  // namespace console::tracciato
