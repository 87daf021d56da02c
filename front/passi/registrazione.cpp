/*
 * Keeps one operation's record in vectors that clear or recount without giving up their storage,
 * so the next operation writes into the same memory. Moments own consecutive runs of one shared
 * value array, and kept strings are reached by index.
 */
#include "registrazione.h"

void Registro::svuota() noexcept {
  istanti_.clear();
  valori_.clear();
  usateAParte_ = 0;
  usatiScritti_ = 0;
  parolaNuova_.clear();
}

Istante& Registro::aggiungi() {
  Istante& istante = istanti_.emplace_back();
  istante.daValore = valori_.size();
  istante.aValore = valori_.size();
  return istante;
}

void Registro::aggiungi(const Valore& valore) {
  valori_.push_back(valore);
  // Needs a moment already added; the value joins the last one, whose run grows by one.
  istanti_.back().aValore = valori_.size();
}

std::size_t Registro::aParte(std::string_view parola) {
  if (usateAParte_ == paroleAParte_.size()) {
    paroleAParte_.emplace_back();
  }
  paroleAParte_[usateAParte_].assign(parola);
  return usateAParte_++;
}

std::size_t Registro::scritto(std::string_view testo) {
  if (usatiScritti_ == scritti_.size()) {
    scritti_.emplace_back();
  }
  scritti_[usatiScritti_].assign(testo);
  // Incremented first, so indices start at 1 and 0 is left to mean nothing written.
  return ++usatiScritti_;
}

void Registro::tornaA(Segno segno) {
  istanti_.resize(segno.istanti);
  valori_.resize(segno.valori);
}

Registrazione Registro::registrazione(std::span<const ParolaDelPosto> parole,
                                      const Codice& codice) const {
  // The result only views this storage: svuota or a new step can invalidate it.
  return {.istanti = istanti_,
          .valori = valori_,
          .parole = parole,
          .paroleAParte = std::span(paroleAParte_).first(usateAParte_),
          .scritti = std::span(scritti_).first(usatiScritti_),
          .parolaNuova = parolaNuova_,
          .codice = &codice};
}
