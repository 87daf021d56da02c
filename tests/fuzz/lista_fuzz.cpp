// Differential fuzzing of Lista against std::list: a byte string becomes a
// sequence of operations, run on both, and after every step the two must
// hold the same elements, have written the same message and thrown the same
// exception.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <list>
#include <sstream>
#include <stdexcept>
#include <string>

#include "lista.h"
#include "testi.h"

namespace {

// Reads the fuzzer's bytes one at a time; past the end, zeros.
class Lettore {
 public:
  Lettore(const std::uint8_t* dati, std::size_t quanti) : dati_(dati), quanti_(quanti) {}
  bool finito() const { return letti_ >= quanti_; }
  std::uint8_t byte() { return finito() ? 0 : dati_[letti_++]; }
  // A value: up to 40 bytes, beyond the small-string buffer at times.
  std::string testo() {
    const std::size_t lunghezza = byte() % 41U;
    std::string valore;
    for (std::size_t i = 0; i < lunghezza && !finito(); ++i) {
      valore += static_cast<char>(byte());
    }
    return valore;
  }
  // A position around the list: -2 up to two past its end.
  std::int32_t posizione(std::size_t elementi) {
    return static_cast<std::int32_t>(byte() % (elementi + 5)) - 2;
  }

 private:
  const std::uint8_t* dati_;
  std::size_t quanti_;
  std::size_t letti_ = 0;
};

void controlla(bool vero) {
  if (!vero) {
    std::abort();
  }
}

std::string elenco(const std::list<std::string>& modello) {
  if (modello.empty()) {
    return testi::vuota;
  }
  std::string scritto;
  int posizione = 0;
  for (const auto& valore : modello) {
    scritto += testi::elemento(posizione++, valore);
  }
  return scritto;
}

void stessiElementi(Lista<std::string>& lista, const std::list<std::string>& modello,
                    std::ostringstream& uscita) {
  controlla(lista.length() == static_cast<std::int32_t>(modello.size()));
  uscita.str({});
  lista.visualizzaLista();
  controlla(uscita.str() == elenco(modello));
  uscita.str({});
}

void passo(Lettore& dati, Lista<std::string>& lista, std::list<std::string>& modello,
           std::ostringstream& uscita) {
  std::string atteso;
  switch (dati.byte() % 8) {
    case 0: {
      auto valore = dati.testo();
      lista.push_Testa(valore);
      modello.push_front(valore);
      break;
    }
    case 1: {
      auto valore = dati.testo();
      lista.push_Coda(valore);
      modello.push_back(valore);
      break;
    }
    case 2:
      controlla(lista.pop_Testa() == (modello.empty() ? 0 : 1));
      atteso = modello.empty() ? testi::vuotaRimozione : testi::eliminato;
      if (!modello.empty()) {
        modello.pop_front();
      }
      break;
    case 3:
      controlla(lista.pop_Coda() == (modello.empty() ? 0 : 1));
      atteso = modello.empty()        ? testi::vuotaRimozione
               : modello.size() == 1U ? testi::eliminato
                                      : testi::eliminatoInCoda;
      if (!modello.empty()) {
        modello.pop_back();
      }
      break;
    case 4: {
      const auto posizione = dati.posizione(modello.size());
      const bool dentro = posizione >= 0 && posizione < static_cast<std::int32_t>(modello.size());
      try {
        const std::string valore = lista.elementAt(posizione);
        controlla(dentro && valore == *std::next(modello.begin(), posizione));
      } catch (const std::out_of_range&) {
        controlla(!dentro);
      }
      atteso = modello.empty() ? testi::vuota : "";
      break;
    }
    case 5: {
      const auto posizione = dati.posizione(modello.size());
      auto valore = dati.testo();
      lista.modificaAt(posizione, valore);
      if (modello.empty()) {
        atteso = testi::vuota;
      } else if (posizione < 0 || posizione >= static_cast<std::int32_t>(modello.size())) {
        atteso = testi::nonModificabile;
      } else {
        *std::next(modello.begin(), posizione) = valore;
        atteso = testi::modificato;
      }
      break;
    }
    case 6:
      lista.visualizzaLista();
      atteso = elenco(modello);
      break;
    default: {
      // A copy that reads and ends, as the screens that take the list by value.
      Lista<std::string> copia = lista;
      copia.visualizzaLista();
      atteso = elenco(modello);
      break;
    }
  }
  controlla(uscita.str() == atteso);
  stessiElementi(lista, modello, uscita);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
  std::ostringstream uscita;
  std::streambuf* precedente = std::cout.rdbuf(uscita.rdbuf());
  Lettore lettore(dati, quanti);
  Lista<std::string> lista;
  std::list<std::string> modello;
  while (!lettore.finito()) {
    passo(lettore, lista, modello, uscita);
  }
  while (lista.pop_Testa() == 1) {
  }
  std::cout.rdbuf(precedente);
  return 0;
}
