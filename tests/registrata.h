// One operation of the list, recorded as step mode records it: the list
// filled with these words first (the frames of the filling left out), then
// the operation; what the list writes meanwhile is kept off the standard
// output. For the tests of the recorder, of the drawing of the frames and
// of their layout, without a terminal.
#ifndef TESTS_REGISTRATA_H
#define TESTS_REGISTRATA_H

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "cattura.h"
#include "montaggio.h"
#include "registratore.h"

// What prendi makes of the operation's frames.
template <typename T>
std::vector<T> dallaRegistrazione(const std::vector<std::string>& parole,
                                  const std::function<void(ListaDiParole&)>& operazione,
                                  const std::function<std::vector<T>(const Fotogrammi&)>& prendi) {
  const Cattura silenzio(std::cout);
  std::vector<T> presi;
  Registratore registratore([&](const Registrazione& registrazione) {
    std::vector<T> questi = prendi(montaFotogrammi(registrazione));
    presi.insert(presi.end(), questi.begin(), questi.end());
  });
  ListaDiParole lista(registratore.osservatore());
  for (const auto& parola : parole) {
    lista.push_Coda(parola);
  }
  presi.clear();
  operazione(lista);
  std::vector<T> fatti = std::move(presi);
  while (lista.pop_Testa() == 1) {
  }
  return fatti;
}

#endif  // TESTS_REGISTRATA_H
