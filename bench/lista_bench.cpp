// Lista<std::string> side by side with std::forward_list<std::string>: the
// same operations at 10, 1,000 and 100,000 elements, with short values
// (inside the small-string buffer) and long ones (64 bytes). Wherever a
// Lista operation writes a message, its forward_list twin writes the same
// bytes to the same stream; the stream discards them, so what is timed is
// the list, not a terminal.
//
// After the runs it prints, for each pair, the ratio Lista / forward_list of
// the medians over the repetitions, and the bytes allocated per element.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <forward_list>
#include <iostream>
#include <iterator>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "lista.h"
#include "mediane.h"
#include "testi.h"

// Every allocation of the binary is counted, to measure bytes per element.
namespace {
// The total only grows, since neither operator delete subtracts from it. A difference between two
// loads is therefore the bytes requested in between, not the bytes still held.
std::atomic<std::size_t> byteAllocati{0};
}  // namespace

// Counts the size asked for, without what malloc adds for itself. A request of 0 becomes
// malloc(1), because malloc(0) may return null and that would be taken here for a failure.
void* operator new(std::size_t quanti) {
  byteAllocati.fetch_add(quanti, std::memory_order_relaxed);
  // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): the replaced operator new itself
  if (void* p = std::malloc(quanti == 0 ? 1 : quanti)) {
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }  // NOLINT(cppcoreguidelines-no-malloc)
void operator delete(void* p, std::size_t /*quanti*/) noexcept {
  std::free(p);  // NOLINT(cppcoreguidelines-no-malloc)
}

namespace {

// A short value is "v" and at most three digits, so the cut at 8 never shortens it: i = 1007 gives
// "v7". A long one has 64 characters whatever i is.
std::string valore(bool lungo, std::size_t i) {
  std::string testo = lungo ? std::string(64, 'x') : std::string("v");
  testo += std::to_string(i % 1000);
  return testo.substr(0, lungo ? 64 : 8);
}

// The operations under test, on Lista.
class SuLista {
 public:
  void inserisciTesta(const std::string& v) { lista_.push_Testa(v); }
  void togliTesta() { lista_.pop_Testa(); }
  void inserisciCoda(const std::string& v) { lista_.push_Coda(v); }
  void togliCoda() { lista_.pop_Coda(); }
  std::string leggi(std::int32_t posizione) { return lista_.elementAt(posizione); }
  void modifica(std::int32_t posizione, const std::string& v) { lista_.modificaAt(posizione, v); }
  void mostra() { lista_.visualizzaLista(); }
  // Relies on pop_Testa returning 1 for each node removed and another value once the list is
  // empty.
  void svuota() {
    while (lista_.pop_Testa() == 1) {
    }
  }

 private:
  Lista<std::string> lista_;
};

// The same operations on std::forward_list, writing the same bytes.
class SuForwardList {
 public:
  void inserisciTesta(const std::string& v) { lista_.push_front(v); }
  void togliTesta() {
    lista_.pop_front();
    std::cout << testi::eliminato;
  }
  // forward_list keeps no pointer to its tail, so each insertion here first walks the whole list.
  void inserisciCoda(const std::string& v) { lista_.insert_after(ultimo(), v); }
  void togliCoda() {
    // Assumes two or more elements, as the benchmarks do.
    auto penultimo = lista_.begin();
    // Stops at the node whose second successor is the end. With a, b, c it moves from a to b, and
    // erase_after then removes c.
    while (std::next(penultimo, 2) != lista_.end()) {
      ++penultimo;
    }
    lista_.erase_after(penultimo);
    std::cout << testi::eliminatoInCoda;
  }
  std::string leggi(std::int32_t posizione) { return *std::next(lista_.begin(), posizione); }
  void modifica(std::int32_t posizione, const std::string& v) {
    *std::next(lista_.begin(), posizione) = v;
    std::cout << testi::modificato;
  }
  void mostra() {
    std::int32_t posizione = 0;
    for (const auto& v : lista_) {
      std::cout << testi::elementoN << posizione << testi::valore << v;
      ++posizione;
    }
  }
  void svuota() { lista_.clear(); }

 private:
  // On an empty list this returns before_begin(), which insert_after accepts, so the new value
  // becomes the first element.
  std::forward_list<std::string>::iterator ultimo() {
    auto corrente = lista_.before_begin();
    for (auto dopo = std::next(corrente); dopo != lista_.end(); ++dopo) {
      corrente = dopo;
    }
    return corrente;
  }
  std::forward_list<std::string> lista_;
};

// A list of range(0) elements, long values when range(1) is 1.
template <typename Contenitore>
class Banco {
 public:
  // The initializer of precedente_ redirects std::cout before the body fills the list, so messages
  // written while filling are discarded too. scarico_ must stay declared before precedente_, so
  // that the buffer is constructed before the stream gets it.
  explicit Banco(const benchmark::State& stato)
      : elementi_(static_cast<std::int32_t>(stato.range(0))),
        lungo_(stato.range(1) != 0),
        precedente_(std::cout.rdbuf(&scarico_)) {
    // Inserting at the head reverses the order: with 10 short elements the head holds "v9" and the
    // last node "v0".
    for (std::int32_t i = 0; i < elementi_; ++i) {
      lista_.inserisciTesta(valore(lungo_, static_cast<std::size_t>(i)));
    }
  }
  ~Banco() {
    // The list is emptied while std::cout still discards. The old buffer must be back before
    // scarico_ is destroyed, or the stream would keep a pointer to a dead object.
    lista_.svuota();
    std::cout.rdbuf(precedente_);
  }
  // std::cout points at the scarico_ inside this very object, so a copied or moved Banco would
  // restore the stream at the wrong time.
  Banco(const Banco&) = delete;
  Banco& operator=(const Banco&) = delete;
  Banco(Banco&&) = delete;
  Banco& operator=(Banco&&) = delete;

  std::int32_t elementi() const { return elementi_; }
  std::string nuovo() const { return valore(lungo_, 7); }

  Contenitore& lista() { return lista_; }

 private:
  Contenitore lista_;
  std::int32_t elementi_;
  bool lungo_;
  Scarico scarico_;
  std::streambuf* precedente_;
};

template <typename C>
void testa(benchmark::State& stato) {
  Banco<C> banco(stato);
  const std::string v = banco.nuovo();
  for (auto _ : stato) {
    // Insertion and removal are timed together, so each iteration starts from the same number of
    // elements.
    banco.lista().inserisciTesta(v);
    banco.lista().togliTesta();
  }
}

template <typename C>
void coda(benchmark::State& stato) {
  Banco<C> banco(stato);
  const std::string v = banco.nuovo();
  for (auto _ : stato) {
    // Inserting first leaves n + 1 elements, at least 11 with the sizes used here, which meets
    // togliCoda's need for two.
    banco.lista().inserisciCoda(v);
    banco.lista().togliCoda();
  }
}

template <typename C>
void leggiMezzo(benchmark::State& stato) {
  Banco<C> banco(stato);
  for (auto _ : stato) {
    // DoNotOptimize keeps the compiler from dropping a read whose result nobody uses. With 10
    // elements the position is 5.
    benchmark::DoNotOptimize(banco.lista().leggi(banco.elementi() / 2));
  }
}

template <typename C>
void leggiUltimo(benchmark::State& stato) {
  Banco<C> banco(stato);
  for (auto _ : stato) {
    benchmark::DoNotOptimize(banco.lista().leggi(banco.elementi() - 1));
  }
}

template <typename C>
void modificaMezzo(benchmark::State& stato) {
  Banco<C> banco(stato);
  const std::string v = banco.nuovo();
  for (auto _ : stato) {
    banco.lista().modifica(banco.elementi() / 2, v);
  }
}

template <typename C>
void modificaUltimo(benchmark::State& stato) {
  Banco<C> banco(stato);
  const std::string v = banco.nuovo();
  for (auto _ : stato) {
    banco.lista().modifica(banco.elementi() - 1, v);
  }
}

template <typename C>
void mostra(benchmark::State& stato) {
  Banco<C> banco(stato);
  for (auto _ : stato) {
    banco.lista().mostra();
  }
}

// Three sizes by two lengths give six runs for each operation and container. The order in Args
// must match Banco, which reads range(0) as the size and range(1) as the length flag.
void dimensioni(benchmark::internal::Benchmark* b) {
  for (const std::int64_t elementi : {10, 1'000, 100'000}) {
    for (const std::int64_t lungo : {0, 1}) {
      b->Args({elementi, lungo});
    }
  }
  b->ArgNames({"n", "lungo"});
}

// Google Benchmark registers benchmarks through macros.
#define COPPIA(operazione) /* NOLINT(cppcoreguidelines-macro-usage) */                    \
  BENCHMARK_TEMPLATE(operazione, SuLista)->Apply(dimensioni)->Name("Lista/" #operazione); \
  BENCHMARK_TEMPLATE(operazione, SuForwardList)                                           \
      ->Apply(dimensioni)                                                                 \
      ->Name("forward_list/" #operazione)

// Each pair shares its name after the prefix "Lista/" or "forward_list/", and stampaRapporti
// matches the twins by that.
COPPIA(testa);
COPPIA(coda);
COPPIA(leggiMezzo);
COPPIA(leggiUltimo);
COPPIA(modificaMezzo);
COPPIA(modificaUltimo);
COPPIA(mostra);

// The values are built before the first load, so only what the insertions allocate is counted: a
// rise of 48,000 bytes over 1,000 elements would give 48.0.
template <typename C>
double bytePerElemento(bool lungo) {
  constexpr std::size_t elementi = 1000;
  std::vector<std::string> valori;
  valori.reserve(elementi);
  for (std::size_t i = 0; i < elementi; ++i) {
    valori.push_back(valore(lungo, i));
  }
  C lista;
  const std::size_t prima = byteAllocati.load();
  for (const auto& v : valori) {
    lista.inserisciTesta(v);
  }
  const std::size_t dopo = byteAllocati.load();
  // Only emptying needs the redirection, to keep its messages out of the printed table. The buffer
  // is put back before scarico goes out of scope.
  Scarico scarico;
  auto* precedente = std::cout.rdbuf(&scarico);
  lista.svuota();
  std::cout.rdbuf(precedente);
  return static_cast<double>(dopo - prima) / static_cast<double>(elementi);
}

void stampaRapporti(const std::map<std::string, double>& mediane) {
  std::printf("\n%-40s %14s %14s %8s\n", "Lista / forward_list (mediane)", "Lista ns", "forward ns",
              "rapporto");
  for (const auto& [nome, tempo] : mediane) {
    if (!nome.starts_with("Lista/")) {
      continue;
    }
    // 6 is the length of "Lista/": "Lista/testa/n:10/lungo:0" looks for
    // "forward_list/testa/n:10/lungo:0".
    const auto gemello = mediane.find("forward_list/" + nome.substr(6));
    // A command-line filter may have run only one of the twins; such a row is skipped.
    if (gemello == mediane.end()) {
      continue;
    }
    // A ratio below 1 means Lista was faster: 30 ns against 20 ns prints 1.500.
    std::printf("%-40s %14.1f %14.1f %8.3f\n", nome.substr(6).c_str(), tempo, gemello->second,
                tempo / gemello->second);
  }
  std::printf("\nbyte allocati per elemento       Lista  forward_list\n");
  for (const bool lungo : {false, true}) {
    // The two calls may run in either order but never interleave, so each difference of the shared
    // counter belongs to one container.
    std::printf("  valori %-6s              %8.1f  %12.1f\n", lungo ? "lunghi" : "corti",
                bytePerElemento<SuLista>(lungo), bytePerElemento<SuForwardList>(lungo));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto mediane = eseguiTutti(argc, argv);
  if (!mediane) {
    return 1;
  }
  // Medians exist only for runs with repetitions. Without them the first table has just its
  // heading, while the bytes per element are still measured and printed.
  stampaRapporti(*mediane);
  return 0;
}
