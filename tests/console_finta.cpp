#include "console_finta.h"

#include <iostream>
#include <optional>

#include "console.h"

std::deque<int>& console_finta::tasti() {
  static std::deque<int> coda;
  return coda;
}

bool console::apri() { return true; }

void console::pulisci() { std::cout << console_finta::segnoPulisci; }

int console::leggiTasto() {
  std::cout << console_finta::segnoTasto;
  auto& coda = console_finta::tasti();
  if (coda.empty()) {
    return fineTasti;
  }
  const int tasto = coda.front();
  coda.pop_front();
  return tasto;
}

console::Aspetto console::aspetto() { return {}; }

void console::scriviInverso(std::string_view testo) { std::cout << testo; }

std::optional<int> console::righeSottoIlCursore() { return std::nullopt; }

// Step mode's keys, where a test shows its frames on the whole console (this
// console cannot be cleared: sfoglia writes them one after another instead).
int console::attendiTasto(int /*attesaMs*/) { return leggiTasto(); }

struct console::SchermataTenuta::Contenuto {};
console::SchermataTenuta::SchermataTenuta() = default;
console::SchermataTenuta::~SchermataTenuta() = default;
