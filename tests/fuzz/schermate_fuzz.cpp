// Fuzzing of the real menu loop and screens, with a scripted console and
// the list's drawing on, and step mode too where the first byte is odd: the
// bytes before the first zero are keys, the rest is standard input. After
// the run, every display screen must show as many elements as the count
// last shown, every drawing on a screen with a count the same length, and
// standard error may hold nothing but the position error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "console_finta.h"
#include "menu.h"
#include "registratore.h"
#include "schermate.h"
#include "sfoglia.h"
#include "testi.h"

namespace {

constexpr std::size_t tastiMassimi = 200;
const std::string& erroreUno = testi::erroreUno;

void controlla(bool vero) {
  if (!vero) {
    std::abort();
  }
}

// Bytes below 0xC0 pick a menu key or a pause key; 0xC0 to 0xF7 become the
// keys from 'A' on, none of them a menu key; 0xF8 and above, a key of
// several bytes.
int tastoDa(std::uint8_t byte) {
  constexpr std::string_view scelte = "123456vxe";
  if (byte < 0xC0) {
    return scelte[byte % scelte.size()];
  }
  return byte >= 0xF8 ? 0x100 : byte - 0xC0 + 'A';
}

std::size_t occorrenze(std::string_view testo, std::string_view cosa) {
  std::size_t quante = 0;
  for (auto dove = testo.find(cosa); dove != std::string_view::npos;
       dove = testo.find(cosa, dove + cosa.size())) {
    ++quante;
  }
  return quante;
}

// Splits the output at each clear and checks every screen against the count
// shown before it.
void controllaSchermate(std::string_view uscita, long& conteggio) {
  const std::string_view pulisci = console_finta::segnoPulisci;
  std::size_t inizio = 0;
  while (inizio < uscita.size()) {
    auto fine = uscita.find(pulisci, inizio + 1);
    if (fine == std::string_view::npos) {
      fine = uscita.size();
    }
    const std::string_view schermo = uscita.substr(inizio, fine - inizio);
    const auto totale = schermo.find(testi::totali);
    if (totale != std::string_view::npos) {
      conteggio = std::strtol(std::string(schermo.substr(totale + 16)).c_str(), nullptr, 10);
      const std::string_view lunghezza = "lunghezza : ";
      const auto disegnata = schermo.find(lunghezza, totale);
      controlla(disegnata != std::string_view::npos);
      controlla(std::strtol(std::string(schermo.substr(disegnata + lunghezza.size())).c_str(),
                            nullptr, 10) == conteggio);
    }
    if (schermo.find(testi::intestazioneMostra) != std::string_view::npos) {
      controlla(static_cast<long>(occorrenze(schermo, testi::elementoN)) == conteggio);
    }
    inizio = fine;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
  const std::string_view tutto(reinterpret_cast<const char*>(dati),  // NOLINT: bytes as text
                               quanti);
  const auto separatore = tutto.find('\0');
  const std::string_view tasti = tutto.substr(0, separatore);
  std::string ingresso(separatore == std::string_view::npos ? "" : tutto.substr(separatore + 1));
  // The screens' marks start with '['; words must not forge them, neither
  // as they are nor in their visible form, which shows ESC as "^[".
  std::erase(ingresso, '[');
  std::erase(ingresso, '\x1b');

  auto& coda = console_finta::tasti();
  coda.clear();
  for (std::size_t i = 0; i < tasti.size() && i < tastiMassimi; ++i) {
    coda.push_back(tastoDa(static_cast<std::uint8_t>(tasti[i])));
  }
  coda.push_back('v');  // a last look at the list
  coda.push_back('x');

  std::istringstream in(ingresso);
  std::ostringstream out;
  std::ostringstream err;
  auto* cinPrima = std::cin.rdbuf(in.rdbuf());
  auto* coutPrima = std::cout.rdbuf(out.rdbuf());
  auto* cerrPrima = std::cerr.rdbuf(err.rdbuf());
  std::cin.clear();

  // Step mode's frames go where the screens go: the scripted console
  // cannot be cleared.
  const bool passoPasso = !tasti.empty() && (static_cast<std::uint8_t>(tasti.front()) & 1U) != 0;
  Visore visore;
  Registratore registratore(
      [&visore](const Registrazione& registrazione) { visore.mostra(registrazione); });
  ListaDiParole lista(passoPasso ? registratore.osservatore() : AlRegistratore{});
  controlla(cicloMenu(lista, Vista{.disegno = true, .passoPasso = passoPasso}) == 1);
  long conteggio = 0;
  controllaSchermate(out.str(), conteggio);
  controlla(conteggio == lista.length() ||
            out.str().find(testi::intestazioneMostra) == std::string::npos);

  const std::string errori = err.str();
  controlla(errori.size() == occorrenze(errori, erroreUno) * erroreUno.size());

  while (lista.pop_Testa() == 1) {
  }
  std::cin.rdbuf(cinPrima);
  std::cout.rdbuf(coutPrima);
  std::cerr.rdbuf(cerrPrima);
  return 0;
}
