// The list's drawing against a plain walk over the same list: one drawing
// of a list of 1,000, 10,000 and 100,000 nodes, on consoles of 80x24 and
// 200x60 (in the rows a look-up leaves free there, with the node looked up
// in the middle), divided by one walk from the head to the last node that
// reads every word. The drawing reads the list once, so the ratio tells
// what drawing adds to the walk it cannot avoid.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "disegno.h"
#include "lista.h"
#include "mediane.h"

namespace {

// The lists, built once for all runs and left to the end of the program.
Lista<std::string>& listaDi(std::int64_t nodi) {
  static std::map<std::int64_t, Lista<std::string>> liste;
  auto [voce, nuova] = liste.try_emplace(nodi);
  if (nuova) {
    for (std::int64_t i = 0; i < nodi; ++i) {
      voce->second.push_Coda("p" + std::to_string(i));
    }
  }
  return voce->second;
}

struct Console {
  console::Aspetto aspetto;
  int righeLibere = 0;  // below a look-up's answer: its text takes the first six rows
};
const Console console80{{80, 24, true}, 18};
const Console console200{{200, 60, true}, 54};

void camminata(benchmark::State& stato) {
  const Lista<std::string>& lista = listaDi(stato.range(0));
  while (stato.KeepRunning()) {
    std::size_t lettere = 0;
    for (const std::string& parola : lista) {
      lettere += parola.size();
    }
    benchmark::DoNotOptimize(lettere);
  }
}

void disegnoSu(benchmark::State& stato, const Console& console) {
  Lista<std::string>& lista = listaDi(stato.range(0));
  const std::int32_t lunghezza = lista.length();
  Segni segni;
  segni.toccato = lunghezza / 2;
  while (stato.KeepRunning()) {
    auto righe = disegno(lista, lunghezza, segni, console.aspetto, console.righeLibere);
    benchmark::DoNotOptimize(righe);
  }
}

void disegno80(benchmark::State& stato) { disegnoSu(stato, console80); }
void disegno200(benchmark::State& stato) { disegnoSu(stato, console200); }

void dimensioni(benchmark::internal::Benchmark* b) {
  for (const std::int64_t nodi : {1000, 10000, 100000}) {
    b->Arg(nodi);
  }
}

BENCHMARK(camminata)->Apply(dimensioni);
BENCHMARK(disegno80)->Apply(dimensioni);
BENCHMARK(disegno200)->Apply(dimensioni);

void stampaRapporti(const std::map<std::string, double>& mediane) {
  std::printf("\n%-28s %14s %14s %8s\n", "disegno / camminata (mediane)", "disegno ns",
              "camminata ns", "rapporto");
  for (const char* console : {"disegno80", "disegno200"}) {
    for (const char* nodi : {"1000", "10000", "100000"}) {
      const auto disegno = mediane.find(std::string(console) + "/" + nodi);
      const auto camminata = mediane.find(std::string("camminata/") + nodi);
      if (disegno == mediane.end() || camminata == mediane.end()) {
        continue;
      }
      std::printf("%-28s %14.1f %14.1f %8.3f\n",
                  (std::string(console == std::string("disegno80") ? "80x24" : "200x60") + " " +
                   nodi + " nodi")
                      .c_str(),
                  disegno->second, camminata->second, disegno->second / camminata->second);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Widths as on the program's terminal.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  {
    // The lists built before the runs, without their own messages.
    Scarico scarico;
    auto* const uscita = std::cout.rdbuf(&scarico);
    for (const std::int64_t nodi : {1000, 10000, 100000}) {
      listaDi(nodi);
    }
    std::cout.rdbuf(uscita);
  }
  const auto mediane = eseguiTutti(argc, argv);
  if (!mediane) {
    return 1;
  }
  stampaRapporti(*mediane);
  return 0;
}
