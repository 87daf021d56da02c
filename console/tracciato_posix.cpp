/*
 * Each byte written goes first to three trackers shared by every Tracciato, then on to the
 * stream's own buffer, so several streams build one record in the order of their writes. Echoed
 * input skips the last-line tracker, which rigaLetta empties once the line is read.
 */
#include "tracciato_posix.h"

#include "schermo_scritto.h"
#include "ultima_riga.h"

namespace console::tracciato {
namespace {

UltimaRiga rigaInCorso;
Cursore posizione;
SchermoScritto schermata;

void scritto(std::string_view byte) {
  rigaInCorso.scritto(byte);
  posizione.scritto(byte);
  schermata.scritto(byte);
}

}  // namespace

// An eof argument carries no byte: nothing is followed or passed on, and the result still means
// success.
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

void eco(std::string_view byte) {
  posizione.scritto(byte);
  schermata.eco(byte);
}

void rigaLetta() {
  rigaInCorso.svuota();
  schermata.fineEco();
}

std::string ultimaRiga() { return rigaInCorso.comeMostrata(); }

void nuovaSchermata(int colonne, int righe) {
  posizione.nuovaSchermata(colonne);
  schermata.nuovo(colonne, righe);
}

const std::string& schermataScritta() { return schermata.testo(); }

const Cursore& cursore() { return posizione; }

}  // namespace console::tracciato
