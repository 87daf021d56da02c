/*
 * Puts itself in a stream's place as its buffer, gathers the writes in one string, then gives the
 * earlier buffer back. The stream must outlive the holding.
 */
#include "uscita_trattenuta.h"

#include <algorithm>
#include <new>

void UscitaTrattenuta::trattieni(std::ostream& flusso) {
  // Without this, a second call on the same stream would save this object as prima_ and lose the
  // real buffer.
  restituisci();
  testo_.clear();
  letto_ = 0;
  flusso_ = &flusso;
  prima_ = flusso.rdbuf(this);
  trattiene_ = true;
}

void UscitaTrattenuta::restituisci() noexcept {
  if (trattiene_) {
    flusso_->rdbuf(prima_);  // and its state is good again
    trattiene_ = false;
  }
}

void UscitaTrattenuta::scrivi() noexcept {
  // Comes first, or the write below would go back into testo_.
  restituisci();
  if (flusso_ == nullptr) {
    return;
  }
  try {
    flusso_->write(testo_.data(), static_cast<std::streamsize>(testo_.size()));
  } catch (...) {
    // A stream set to throw: its failure is its state.
  }
  testo_.clear();
  letto_ = 0;
}

std::string_view UscitaTrattenuta::nuovo() noexcept {
  const std::string_view tutto(testo_);
  const std::string_view dopo = tutto.substr(std::min(letto_, tutto.size()));
  letto_ = tutto.size();
  // Points into testo_: read it before more text arrives.
  return dopo;
}

UscitaTrattenuta::int_type UscitaTrattenuta::overflow(int_type carattere) {
  if (traits_type::eq_int_type(carattere, traits_type::eof())) {
    return traits_type::not_eof(carattere);
  }
  try {
    testo_.push_back(traits_type::to_char_type(carattere));
  } catch (const std::bad_alloc&) {
    return traits_type::eof();
  }
  return carattere;
}

std::streamsize UscitaTrattenuta::xsputn(const char* testo, std::streamsize quanti) {
  try {
    // Appends all or nothing, so a failure reports 0.
    testo_.append(testo, static_cast<std::size_t>(quanti));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return quanti;
}
