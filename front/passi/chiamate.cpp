/*
 * Keeps a stack of calls in a fixed array, each call holding its values in one array of eight:
 * parameters, then counters, then pointers, with three counts marking where each group ends. What
 * a step names is written into the last call, so a call must have been entered first; a released
 * node is instead looked for in every call. Values that find the array full are dropped.
 */
#include "chiamate.h"

#include <algorithm>

namespace {

using Tipo = Valore::Tipo;

}  // namespace

// The result points into valori, so a later step may overwrite it.
const Valore* Chiamate::Chiamata::nellaCatena() const {
  const auto tenuti = tutti();
  const auto trovato = std::find_if(tenuti.begin(), tenuti.end(), [](const Valore& v) {
    return v.tipo == Tipo::puntatore && !v.aParte;
  });
  return trovato == tenuti.end() ? nullptr : &*trovato;
}

const Valore* Chiamate::Chiamata::fuori() const {
  const auto tenuti = tutti();
  const auto trovato = std::find_if(tenuti.begin(), tenuti.end(), [](const Valore& v) {
    return v.tipo == Tipo::puntatore && v.aParte;
  });
  return trovato == tenuti.end() ? nullptr : &*trovato;
}

const Valore* Chiamate::Chiamata::contatore() const {
  return numeri > 0 ? &valori[parametri] : nullptr;
}

// After false nothing was pushed, so a matching esce would take off the calling function instead.
bool Chiamate::entra(const char* funzione) noexcept {
  if (quante_ == chiamate_.size()) {
    return false;
  }
  chiamate_[quante_++] = Chiamata{.funzione = funzione};
  return true;
}

void Chiamate::esce() noexcept {
  if (quante_ > 0) {
    --quante_;
  }
}

// Must come before the call's counters and pointers: it writes right after the parameters and
// moves nothing.
void Chiamate::parametro(const Valore& valore) noexcept {
  Chiamata& chiamata = ultima();
  if (chiamata.parametri < chiamata.valori.size()) {
    chiamata.valori[chiamata.parametri++] = valore;
    chiamata.valori[chiamata.parametri - 1].parametro = true;
  }
}

void Chiamate::puntatori(std::span<const Valore> nominati) noexcept {
  Chiamata& chiamata = ultima();
  const auto parametri = std::span(chiamata.valori).first(chiamata.parametri);
  // Forgets the old pointers; with 2 parameters and 1 counter, the new ones fill from index 3.
  chiamata.puntatori = 0;
  for (const Valore& nominato : nominati) {
    const auto suo = std::find_if(parametri.begin(), parametri.end(),
                                  [&](const Valore& p) { return p.nome == nominato.nome; });
    if (suo != parametri.end()) {
      *suo = nominato;
      // The copy has overwritten the mark, so it is set again.
      suo->parametro = true;
      continue;
    }
    const std::size_t dove = chiamata.parametri + chiamata.numeri + chiamata.puntatori;
    if (dove < chiamata.valori.size()) {
      chiamata.valori[dove] = nominato;
      ++chiamata.puntatori;
    }
  }
}

// A known name has its number updated in place. With 1 parameter, 1 counter and 2 pointers, a new
// one goes to index 2 and the pointers move to 3 and 4.
void Chiamate::numero(std::string_view nome, std::int32_t valore) noexcept {
  Chiamata& chiamata = ultima();
  const auto numeri = std::span(chiamata.valori).subspan(0, chiamata.parametri + chiamata.numeri);
  const auto suo =
      std::find_if(numeri.begin(), numeri.end(), [&](const Valore& v) { return v.nome == nome; });
  if (suo != numeri.end()) {
    suo->numero = valore;
    return;
  }
  const std::size_t dove = chiamata.parametri + chiamata.numeri;
  if (dove + chiamata.puntatori >= chiamata.valori.size()) {
    return;
  }
  // Before the pointers, which move one on.
  std::copy_backward(
      chiamata.valori.begin() + static_cast<std::ptrdiff_t>(dove),
      chiamata.valori.begin() + static_cast<std::ptrdiff_t>(dove + chiamata.puntatori),
      chiamata.valori.begin() + static_cast<std::ptrdiff_t>(dove + chiamata.puntatori + 1));
  chiamata.valori[dove] = Valore{.nome = nome, .tipo = Tipo::numero, .numero = valore};
  ++chiamata.numeri;
}

void Chiamate::rilasciato(Nodo nodo) noexcept {
  for (std::size_t i = 0; i < quante_; ++i) {
    Chiamata& chiamata = chiamate_[i];
    // tutti() is read-only, so only its length is used here.
    for (Valore& valore : std::span(chiamata.valori).first(chiamata.tutti().size())) {
      if (valore.tipo == Tipo::puntatore && valore.aParte && valore.nodo == nodo) {
        valore.rilasciato = true;
      }
    }
  }
}

void Chiamate::paroleSpostate() noexcept {
  Chiamata& chiamata = ultima();
  for (Valore& valore : std::span(chiamata.valori).first(chiamata.tutti().size())) {
    if (valore.tipo == Tipo::parola) {
      valore.spostata = true;
    }
  }
}
