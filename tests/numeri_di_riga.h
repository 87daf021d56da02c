// The listing rows of step mode's frames name lines of lista/lista.h by
// number: ">> 218    while (corrente->next != nullptr) {". A test checks
// each number against the file, then writes '#' in its place, so that what
// the tests keep (tests/passi, README's example) holds no line number of
// lista.h, and a line added to lista.h changes none of it.
#ifndef TESTS_NUMERI_DI_RIGA_H
#define TESTS_NUMERI_DI_RIGA_H

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace numeri {

// The lines of lista/lista.h, the first at index 0.
inline std::vector<std::string> righeDiListaH() {
  std::ifstream file(LISTA_H);
  std::vector<std::string> righe;
  for (std::string riga; std::getline(file, riga);) {
    righe.push_back(riga);
  }
  return righe;
}

// A line of lista.h as a listing shows it: without the class's indent, and
// with what it tells the observer unwrapped, traccia.prova(azione, test) as
// the test, traccia.copia(x) and traccia.restituisce(x) as x. (The
// program's own listing is made by another route: front/codice.cpp.)
inline std::string comeNelListato(std::string riga) {
  static const std::regex prova(R"(traccia\.prova\(\w+, ([^()]*)\))");
  static const std::regex copia(R"(traccia\.(?:copia|restituisce)\(([^()]*)\))");
  riga = std::regex_replace(riga, prova, "$1");
  riga = std::regex_replace(riga, copia, "$1");
  return riga.starts_with("  ") ? riga.substr(2) : riga;
}

// The text with each listing row's number checked against lista.h (the
// line holds the text shown, or its start where the row is cut with
// "...") and then replaced by '#'; a number that names another line fails
// the test that asks.
inline std::string senzaNumeri(const std::string& testo) {
  static const std::vector<std::string> righe = righeDiListaH();
  static const std::regex rigaDelListato(R"(^(>> |   ) *(\d+)  (.*)$)");
  std::istringstream dentro(testo);
  std::string fuori;
  for (std::string riga; std::getline(dentro, riga);) {
    std::smatch parti;
    if (std::regex_match(riga, parti, rigaDelListato)) {
      const auto numero = std::stoul(parti[2]);
      std::string mostrata = parti[3];
      const bool tagliata = mostrata.ends_with("...");
      if (tagliata) {
        mostrata.erase(mostrata.size() - 3);
      }
      const std::string nelFile =
          numero >= 1 && numero <= righe.size() ? comeNelListato(righe[numero - 1]) : "";
      const bool giusta = tagliata ? nelFile.starts_with(mostrata) : nelFile == mostrata;
      EXPECT_TRUE(giusta) << "la riga " << numero << " di lista.h non è «" << mostrata << "»";
      riga = std::string(parti[1]) + "#  " + std::string(parti[3]);
    }
    fuori += riga;
    if (!dentro.eof()) {
      fuori += '\n';
    }
  }
  return fuori;
}

}  // namespace numeri

#endif  // TESTS_NUMERI_DI_RIGA_H
