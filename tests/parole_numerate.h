// Words for a list of many nodes, each telling its place: "p0", "p1", ...
#ifndef TESTS_PAROLE_NUMERATE_H
#define TESTS_PAROLE_NUMERATE_H

#include <cstddef>
#include <string>
#include <vector>

inline std::vector<std::string> paroleNumerate(int quante) {
  std::vector<std::string> parole;
  parole.reserve(static_cast<std::size_t>(quante));
  for (int i = 0; i < quante; ++i) {
    parole.push_back("p" + std::to_string(i));
  }
  return parole;
}

#endif  // TESTS_PAROLE_NUMERATE_H
