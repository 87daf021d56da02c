#include "tracciato_posix.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>

#include "colonne.h"
#include "sequenze.h"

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
    for (std::size_t i = 0; i < testo_.size();) {
      if (testo_[i] == '\t') {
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

 private:
  static constexpr std::size_t massimo = 512;  // a prompt's line is far shorter

  void aggiungi(char byte) {
    if (sequenze_.leggi(static_cast<unsigned char>(byte))) {
      return;
    }
    if (byte == '\n' || byte == '\r') {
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
  Sequenze sequenze_;
};

UltimaRiga rigaInCorso;

Cursore posizione;

// What reached the terminal since the screen began, up to a limit: a screen
// is a few lines, but a line typed at a prompt may be long.
class Schermata {
 public:
  void scritto(std::string_view byte) {
    if (intera_ && testo_.size() + byte.size() > massimo) {
      intera_ = false;
      testo_ = std::string();
    }
    if (intera_) {
      testo_ += byte;
    }
  }
  void nuova() {
    testo_.clear();
    intera_ = true;
  }
  const std::string& testo() const { return testo_; }
  bool intera() const { return intera_; }

 private:
  static constexpr std::size_t massimo = std::size_t{4} << 20U;
  std::string testo_;
  bool intera_ = true;
};

Schermata schermata;

void scritto(std::string_view byte) {
  rigaInCorso.scritto(byte);
  posizione.scritto(byte);
  schermata.scritto(byte);
}

// The terminal's own line mode echoes a control character as ^ and a
// letter (DEL as ^?), every other byte as it is.
std::string comeEcheggiato(std::string_view riga) {
  std::string eco;
  for (const char c : riga) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7F) {
      eco += '^';
      eco += static_cast<char>(byte ^ 0x40U);
    } else {
      eco += c;
    }
  }
  return eco;
}

}  // namespace

Tracciato::int_type Tracciato::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return traits_type::not_eof(c);
  }
  const char byte = traits_type::to_char_type(c);
  scritto(std::string_view(&byte, 1));
  return destinazione_->sputc(byte);
}

std::streamsize Tracciato::xsputn(const char* s, std::streamsize n) {
  scritto(std::string_view(s, static_cast<std::size_t>(n)));
  return destinazione_->sputn(s, n);
}

int Tracciato::sync() { return destinazione_->pubsync(); }

// In line mode a read gives a whole line, as the terminal echoed it when
// Enter was pressed.
Eco::int_type Eco::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  ssize_t letti = 0;
  do {
    letti = read(STDIN_FILENO, blocco_.data(), blocco_.size());
  } while (letti < 0 && errno == EINTR);
  if (letti <= 0) {
    return traits_type::eof();
  }
  const std::string_view riga(blocco_.data(), static_cast<std::size_t>(letti));
  scritto(comeEcheggiato(riga));
  setg(blocco_.data(), blocco_.data(), blocco_.data() + letti);
  return traits_type::to_int_type(*gptr());
}

void ecoDiReadline(std::string_view byte) {
  posizione.scritto(byte);
  schermata.scritto(byte);
}

void rigaLetta() { rigaInCorso.svuota(); }

std::string ultimaRiga() { return rigaInCorso.comeMostrata(); }

void nuovaSchermata(int colonne) {
  posizione.nuovaSchermata(colonne);
  schermata.nuova();
}

const std::string* schermataScritta() { return schermata.intera() ? &schermata.testo() : nullptr; }

const Cursore& cursore() { return posizione; }

}  // namespace console::tracciato
