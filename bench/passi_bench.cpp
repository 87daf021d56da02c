// What step mode adds to an operation, without a terminal: on a list of
// 1,000, 20,000 and 100,000 nodes, an insertion at the head (and a removal
// at the head, so the list keeps its size), and an insertion at the tail
// (and the same removal), each with no observer (the list's own cost), with
// the recorder keeping its frames, and with each frame laid out for an
// output of 80 by 24, as a redirected output gets them; and how the list's
// nodes lie in memory once it is filled so.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "blocchi.h"
#include "impaginazione.h"
#include "lista.h"
#include "lista_di_parole.h"
#include "montaggio.h"
#include "registratore.h"
#include "riserva.h"

namespace {

const console::Aspetto uscitaRediretta{80, 24, false, false};

template <typename L>
void riempi(L& lista, std::int64_t nodi) {
  for (std::int64_t i = 0; i < nodi; ++i) {
    lista.push_Testa("p" + std::to_string(i));
  }
}

// Each run: one insertion, at the head or at the tail, then a removal at
// the head, so the list keeps its size. What the list writes goes into a
// stream that keeps nothing.
template <typename L>
void inserisciETogli(L& lista, bool inCoda) {
  if (inCoda) {
    lista.push_Coda("nuova");
  } else {
    lista.push_Testa("nuova");
  }
  lista.pop_Testa();
}

// Of the list's nodes, the share that lies where the one before it, in
// memory, plus the distance most nodes keep: 1 where the nodes lie one
// after another, as the allocation makes them in a row.
template <typename L>
double seguiti(const L& lista) {
  std::map<std::intptr_t, std::int64_t> distanze;
  std::int64_t coppie = 0;
  const void* prima = nullptr;
  for (const auto& parola : lista) {
    const void* qui = &parola;
    if (prima != nullptr) {
      ++distanze[reinterpret_cast<std::intptr_t>(qui) -    // NOLINT: addresses, compared
                 reinterpret_cast<std::intptr_t>(prima)];  // NOLINT
      ++coppie;
    }
    prima = qui;
  }
  std::int64_t piu = 0;
  for (const auto& [distanza, quante] : distanze) {
    piu = std::max(piu, quante);
  }
  return coppie == 0 ? 1.0 : static_cast<double>(piu) / static_cast<double>(coppie);
}

// The benchmark's runs on a list of stato.range(0) nodes, what it writes
// kept from std::cout; the list emptied afterwards. The counter "seguiti"
// says how the nodes lie after the list has been filled.
template <typename L>
void misura(benchmark::State& stato, L& lista, bool inCoda) {
  riempi(lista, stato.range(0));
  stato.counters["seguiti"] = seguiti(lista);
  std::ostringstream nulla;
  auto* prima = std::cout.rdbuf(nulla.rdbuf());
  for (auto _ : stato) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
    inserisciETogli(lista, inCoda);
    nulla.str({});
  }
  while (lista.pop_Testa() == 1) {
  }
  std::cout.rdbuf(prima);
}

void senzaOsservatore(benchmark::State& stato, bool inCoda) {
  Lista<std::string> lista;
  misura(stato, lista, inCoda);
}

// The frames laid out as the program's viewer lays them out for a
// redirected output (sfoglia.h), in memory of their own.
void conIlRegistratore(benchmark::State& stato, bool inCoda, bool disposti) {
  std::size_t righe = 0;
  Riserva perLOperazione(std::size_t{256} * 1024);
  Riserva perIlFotogramma(std::size_t{64} * 1024);
  Registratore registratore([&](const Registrazione& registrazione) {
    if (!disposti) {
      return;
    }
    perLOperazione.usa([&] {
      const Fotogrammi operazione = montaFotogrammi(registrazione);
      const Impaginazione impaginazione(operazione, uscitaRediretta, uscitaRediretta.righe - 1);
      for (std::size_t i = 0; i < operazione.fotogrammi.size(); ++i) {
        perIlFotogramma.usa([&] { righe += impaginazione.righe(i).size(); });
      }
    });
  });
  ListaDiParole lista(registratore.osservatore());
  misura(stato, lista, inCoda);
  benchmark::DoNotOptimize(righe);
}

void testaSenzaOsservatore(benchmark::State& stato) { senzaOsservatore(stato, false); }
void testaRegistrata(benchmark::State& stato) { conIlRegistratore(stato, false, false); }
void testaDisposta(benchmark::State& stato) { conIlRegistratore(stato, false, true); }
void codaSenzaOsservatore(benchmark::State& stato) { senzaOsservatore(stato, true); }
void codaRegistrata(benchmark::State& stato) { conIlRegistratore(stato, true, false); }
void codaDisposta(benchmark::State& stato) { conIlRegistratore(stato, true, true); }

}  // namespace

BENCHMARK(testaSenzaOsservatore)->Arg(1000)->Arg(20000)->Arg(100000);
BENCHMARK(testaRegistrata)->Arg(1000)->Arg(20000)->Arg(100000);
BENCHMARK(testaDisposta)->Arg(1000)->Arg(20000)->Arg(100000);
BENCHMARK(codaSenzaOsservatore)->Arg(1000)->Arg(20000)->Arg(100000);
BENCHMARK(codaRegistrata)->Arg(1000)->Arg(20000)->Arg(100000);
BENCHMARK(codaDisposta)->Arg(1000)->Arg(20000)->Arg(100000);
BENCHMARK_MAIN();
