// Lista<T>: a singly linked list that also writes its own short messages.
// Lista<T, Osservatore> also reports each step of its operations to the
// observer (see "Steps" below); the default observer does nothing.
//
//   Lista();                               an empty list
//   explicit Lista(Osservatore o);         an empty list whose steps go to o
//   void push_Testa(T valore);             insert before the first element
//   void push_Coda(T valore);              insert after the last element
//   int32_t pop_Testa();                   remove the first element: 1, or 0 if empty
//   int32_t pop_Coda();                    remove the last element: 1, or 0 if empty
//   T       elementAt(int32_t posizione);  a copy of the element at a position
//                                          (std::out_of_range where there is none)
//   void    modificaAt(int32_t posizione, T valore);  replace the element at a position
//   void    visualizzaLista();             write every element with its position
//   int32_t length();                      the number of elements
//   begin(), end()                         read-only forward iteration, as
//                                          std::forward_list's const_iterator
//
// Positions count from 0 at the head. Messages go to std::cout, without a
// flush. They are the program's own words, written once in testiLista below,
// and stay exactly as they are, typos included: "ddato eliminato" when a
// removal at the tail leaves nodes behind, "Lista vuota!!" from the removals
// and "Lista vuota" from reading, replacing and showing.
//
// Lista deliberately has no destructor, copy constructor or assignment: a
// copy shares the nodes of the list it was made from, and the screens that
// only read the list receive such a copy by value. A destructor that freed
// the nodes would free them under the list that main still holds. The list
// that owns the nodes frees each one as it removes it.
//
// Steps: every insertion, removal, look-up and replacement calls
// passo(const Passo&) on its observer after each step of its algorithm, in
// order: the node made, each link set, each move of a walking pointer, the
// node released, the count changed, the word copied or replaced; and each
// test (of an if or a while) as it is evaluated, with its value. A Passo
// names the step and the line of this file that reported it (a statement's
// report is the call just after it; a test's, the line of the test), and
// shows the list as the step leaves it, the pointers the algorithm holds (by
// their names in the code below and the positions they point to), a node
// held outside the chain (or released, with the pointer still at it), and a
// walk's counter with the position it looks for. A test reports no
// pointers: they are those of the step before it. The observer must not
// throw; it may read the list (begin, end) and nothing else. The list holds
// its observer, and a copy of the list a copy of it; the default one takes
// no room. Lines marked "for the steps only" and the calls that report are
// there for the observer alone.
#ifndef LISTA_LISTA_H
#define LISTA_LISTA_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace testiLista {
inline constexpr char vuotaRimozione[] = "\n\tLista vuota!!";
inline constexpr char vuota[] = "\n\tLista vuota";
inline constexpr char eliminato[] = "\n\tdato eliminato";
inline constexpr char eliminatoInCoda[] = "\n\tddato eliminato";
inline constexpr char modificato[] = "\n\tElemento modificato!!\n";
inline constexpr char nonModificabile[] = "\n\tImpossibile modificare l'elemento!!\n";
inline constexpr char elemento[] = "\n\telemento n. ";
inline constexpr char valore[] = "\n\t\t";
}  // namespace testiLista

namespace passiLista {

enum class Operazione { pushTesta, pushCoda, popTesta, popCoda, elementAt, modificaAt };

enum class Azione {
  nuovoNodo,          // nuovo = new nodo{valore, nullptr}
  nuovoNextTesta,     // nuovo->next = testa
  testaSulNuovo,      // testa = nuovo
  camminoDallaTesta,  // a walking pointer = testa
  avanza,             // the walking pointer = its next
  contatorePiuUno,    // ++contatore, in a walk to a position
  collegaInCoda,      // corrente->next = nuovo
  lunghezzaPiuUno,    // ++lunghezza
  lunghezzaMenoUno,   // --lunghezza
  toltoLaTesta,       // tolto = testa
  testaAvanti,        // testa = testa->next
  testaNulla,         // testa = nullptr
  toltoDopo,          // tolto = penultimo->next
  staccaUltimo,       // penultimo->next = nullptr
  rilasciato,         // delete tolto
  trovatoDaCerca,     // trovato = the node the walk reached
  copiato,            // return trovato->dato: the word is copied out
  modificato,         // trovato->dato = valore
  // The tests, each reported with its value as it is evaluated:
  provaVuota,      // testa == nullptr
  provaUnico,      // testa->next == nullptr
  provaSeguito,    // corrente->next != nullptr
  provaPenultimo,  // penultimo->next->next != nullptr
  provaCerca,      // corrente != nullptr && contatore != posizione
  provaTrovato,    // trovato == nullptr
};

// A pointer the algorithm holds, by its name in the code, and the position
// of the node it points to in the chain (-1: null).
struct Puntatore {
  const char* nome = nullptr;
  std::int32_t posizione = -1;
};

}  // namespace passiLista

// The observer of a list that has none: every step is left unseen, and
// costs nothing.
struct NessunOsservatore {
  template <typename Passo>
  void passo(const Passo& /*passo*/) const noexcept {}
};

template <typename T, typename Osservatore = NessunOsservatore>
class Lista {
  struct nodo;

 public:
  // One step of an operation, as reported to the observer.
  struct Passo {
    passiLista::Operazione operazione{};
    passiLista::Azione azione{};
    const Lista& lista;          // as the step leaves it
    std::int32_t lunghezza = 0;  // the count, as the step leaves it
    std::int32_t nodi = 0;       // the nodes reached from testa now
    std::array<passiLista::Puntatore, 2> puntatori{};
    const T* aParte = nullptr;  // the word of a node outside the chain
    const char* nomeAParte = nullptr;
    std::int32_t seguitoAParte = -1;  // where its next points in the chain; -1: null
    bool rilasciato = false;          // nomeAParte points at a node already released
    std::int32_t contatore = -1;      // the walk's counter, in a walk to a position
    std::int32_t cercata = -1;        // and the position it walks to
    bool esito = false;               // the value of a test
    std::uint_least32_t riga = 0;     // the line of this file that reported the step
  };

  // Reads the elements from the head, one node at a time; it changes
  // nothing, and no message is written.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    const_iterator() = default;
    reference operator*() const { return corrente_->dato; }
    pointer operator->() const { return &corrente_->dato; }
    const_iterator& operator++() {
      corrente_ = corrente_->next;
      return *this;
    }
    // A plain (not const) copy, as std::forward_iterator requires of it++.
    const_iterator operator++(int) {  // NOLINT(cert-dcl21-cpp)
      const_iterator prima = *this;
      corrente_ = corrente_->next;
      return prima;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.corrente_ == b.corrente_;
    }

   private:
    friend class Lista;
    explicit const_iterator(const nodo* corrente) : corrente_(corrente) {}
    const nodo* corrente_ = nullptr;
  };

  Lista() = default;
  explicit Lista(Osservatore osservatore) : osservatore_(std::move(osservatore)) {}

  // Insertions build each node whole, its value moved in from the argument,
  // before anyone links it: a copy that throws leaves the list as it was, and
  // the new-expression gives the node's storage back.
  void push_Testa(T valore) {
    using enum passiLista::Azione;
    constexpr auto op = passiLista::Operazione::pushTesta;
    nodo* nuovo = new nodo{std::move(valore), nullptr};
    riferisci(op, nuovoNodo, lunghezza, {.aParte = nuovo, .nomeAParte = "nuovo"});
    nuovo->next = testa;
    riferisci(op, nuovoNextTesta, lunghezza,
              {.aParte = nuovo, .nomeAParte = "nuovo", .seguitoAParte = testa == nullptr ? -1 : 0});
    testa = nuovo;
    riferisci(op, testaSulNuovo, lunghezza + 1, {.puntatori = {{{"nuovo", 0}}}});
    ++lunghezza;
    riferisci(op, lunghezzaPiuUno, lunghezza, {.puntatori = {{{"nuovo", 0}}}});
  }

  void push_Coda(T valore) {
    using enum passiLista::Azione;
    constexpr auto op = passiLista::Operazione::pushCoda;
    nodo* nuovo = new nodo{std::move(valore), nullptr};
    riferisci(op, nuovoNodo, lunghezza, {.aParte = nuovo, .nomeAParte = "nuovo"});
    if (prova(op, provaVuota, testa == nullptr)) {
      testa = nuovo;
      riferisci(op, testaSulNuovo, 1, {.puntatori = {{{"nuovo", 0}}}});
    } else {
      nodo* corrente = testa;
      std::int32_t posizione = 0;  // for the steps only
      riferisci(op, camminoDallaTesta, lunghezza,
                {.puntatori = {{{"corrente", 0}}}, .aParte = nuovo, .nomeAParte = "nuovo"});
      while (prova(op, provaSeguito, corrente->next != nullptr)) {
        corrente = corrente->next;
        ++posizione;  // for the steps only
        riferisci(
            op, avanza, lunghezza,
            {.puntatori = {{{"corrente", posizione}}}, .aParte = nuovo, .nomeAParte = "nuovo"});
      }
      corrente->next = nuovo;
      riferisci(op, collegaInCoda, lunghezza + 1,
                {.puntatori = {{{"corrente", posizione}, {"nuovo", posizione + 1}}}});
    }
    ++lunghezza;
    riferisci(op, lunghezzaPiuUno, lunghezza, {.puntatori = {{{"nuovo", lunghezza - 1}}}});
  }

  std::int32_t pop_Testa() {
    using enum passiLista::Azione;
    constexpr auto op = passiLista::Operazione::popTesta;
    if (prova(op, provaVuota, testa == nullptr)) {
      std::cout << testiLista::vuotaRimozione;
      return 0;
    }
    nodo* tolto = testa;
    riferisci(op, toltoLaTesta, lunghezza, {.puntatori = {{{"tolto", 0}}}});
    testa = testa->next;
    riferisci(op, testaAvanti, lunghezza - 1,
              {.aParte = tolto, .nomeAParte = "tolto", .seguitoAParte = testa == nullptr ? -1 : 0});
    return rilascia(op, tolto, testiLista::eliminato);
  }

  std::int32_t pop_Coda() {
    using enum passiLista::Azione;
    constexpr auto op = passiLista::Operazione::popCoda;
    if (prova(op, provaVuota, testa == nullptr)) {
      std::cout << testiLista::vuotaRimozione;
      return 0;
    }
    if (prova(op, provaUnico, testa->next == nullptr)) {
      nodo* tolto = testa;
      riferisci(op, toltoLaTesta, 1, {.puntatori = {{{"tolto", 0}}}});
      testa = nullptr;
      riferisci(op, testaNulla, 0, {.aParte = tolto, .nomeAParte = "tolto"});
      return rilascia(op, tolto, testiLista::eliminato);
    }
    nodo* penultimo = testa;
    std::int32_t posizione = 0;  // for the steps only
    riferisci(op, camminoDallaTesta, lunghezza, {.puntatori = {{{"penultimo", 0}}}});
    while (prova(op, provaPenultimo, penultimo->next->next != nullptr)) {
      penultimo = penultimo->next;
      ++posizione;  // for the steps only
      riferisci(op, avanza, lunghezza, {.puntatori = {{{"penultimo", posizione}}}});
    }
    nodo* tolto = penultimo->next;
    riferisci(op, toltoDopo, lunghezza,
              {.puntatori = {{{"penultimo", posizione}, {"tolto", posizione + 1}}}});
    penultimo->next = nullptr;
    riferisci(op, staccaUltimo, lunghezza - 1,
              {.puntatori = {{{"penultimo", posizione}}}, .aParte = tolto, .nomeAParte = "tolto"});
    return rilascia(op, tolto, testiLista::eliminatoInCoda);
  }

  // Throws std::out_of_range when no node has the position; on an empty
  // list it first says so.
  T elementAt(std::int32_t posizione) {
    using enum passiLista::Azione;
    constexpr auto op = passiLista::Operazione::elementAt;
    if (prova(op, provaVuota, testa == nullptr)) {
      std::cout << testiLista::vuota;
      throw std::out_of_range("Lista::elementAt: lista vuota");
    }
    const nodo* trovato = cerca(op, posizione);
    riferisci(op, trovatoDaCerca, lunghezza,
              {.puntatori = {{{"trovato", trovato == nullptr ? -1 : posizione}}}});
    if (prova(op, provaTrovato, trovato == nullptr)) {
      throw std::out_of_range("Lista::elementAt: posizione senza elemento");
    }
    return daCopiare(op, trovato->dato);
  }

  void modificaAt(std::int32_t posizione, T valore) {
    using enum passiLista::Azione;
    constexpr auto op = passiLista::Operazione::modificaAt;
    if (prova(op, provaVuota, testa == nullptr)) {
      std::cout << testiLista::vuota;
      return;
    }
    nodo* trovato = cerca(op, posizione);
    riferisci(op, trovatoDaCerca, lunghezza,
              {.puntatori = {{{"trovato", trovato == nullptr ? -1 : posizione}}}});
    if (prova(op, provaTrovato, trovato == nullptr)) {
      std::cout << testiLista::nonModificabile;
      return;
    }
    trovato->dato = std::move(valore);
    riferisci(op, modificato, lunghezza, {.puntatori = {{{"trovato", posizione}}}});
    std::cout << testiLista::modificato;
  }

  void visualizzaLista() {
    if (testa == nullptr) {
      std::cout << testiLista::vuota;
      return;
    }
    std::int32_t posizione = 0;
    for (const nodo* corrente = testa; corrente != nullptr; corrente = corrente->next) {
      std::cout << testiLista::elemento << posizione << testiLista::valore << corrente->dato;
      ++posizione;
    }
  }

  std::int32_t length() { return lunghezza; }

  const_iterator begin() const { return const_iterator(testa); }
  const_iterator end() const { return const_iterator(); }

 private:
  // The node holds the value, then the link, and nothing else; only the list
  // sees it.
  struct nodo {
    T dato{};
    nodo* next = nullptr;
  };

  // What the algorithm holds at a step, besides the list: its pointers, a
  // node outside the chain, the counter of a walk to a position.
  struct Stato {
    std::array<passiLista::Puntatore, 2> puntatori{};
    const nodo* aParte = nullptr;
    const char* nomeAParte = nullptr;
    std::int32_t seguitoAParte = -1;
    bool rilasciato = false;
    std::int32_t contatore = -1;
    std::int32_t cercata = -1;
  };

  // Tells the observer of the statement just before the call, with the line
  // of the call. The caller's line is __builtin_LINE() as a default
  // argument: what std::source_location::current() rests on in GCC, Clang
  // and MSVC, and there with Clang 14 and libstdc++ 12, where
  // <source_location> is not.
  void riferisci(passiLista::Operazione operazione, passiLista::Azione azione, std::int32_t nodi,
                 const Stato& stato = {},
                 std::uint_least32_t riga = __builtin_LINE()) const noexcept {
    osservatore_.passo(Passo{.operazione = operazione,
                             .azione = azione,
                             .lista = *this,
                             .lunghezza = lunghezza,
                             .nodi = nodi,
                             .puntatori = stato.puntatori,
                             .aParte = stato.aParte == nullptr ? nullptr : &stato.aParte->dato,
                             .nomeAParte = stato.nomeAParte,
                             .seguitoAParte = stato.seguitoAParte,
                             .rilasciato = stato.rilasciato,
                             .contatore = stato.contatore,
                             .cercata = stato.cercata,
                             .riga = riga});
  }

  // A test, told to the observer with its value and the line it is on, then
  // given back. A test changes nothing: the pointers are those of the step
  // before.
  bool prova(passiLista::Operazione operazione, passiLista::Azione azione, bool esito,
             std::uint_least32_t riga = __builtin_LINE()) const noexcept {
    osservatore_.passo(Passo{.operazione = operazione,
                             .azione = azione,
                             .lista = *this,
                             .lunghezza = lunghezza,
                             .nodi = lunghezza,
                             .esito = esito,
                             .riga = riga});
    return esito;
  }

  // The word of the node found, about to be copied out by the return on
  // the caller's line: a step that changes nothing, told as a test is.
  const T& daCopiare(passiLista::Operazione operazione, const T& dato,
                     std::uint_least32_t riga = __builtin_LINE()) const noexcept {
    prova(operazione, passiLista::Azione::copiato, false, riga);
    return dato;
  }

  // Releases a node the caller has just unlinked, and reports the removal;
  // tolto still points where the node was, until the function returns.
  std::int32_t rilascia(passiLista::Operazione operazione, nodo* tolto, const char* messaggio) {
    using enum passiLista::Azione;
    delete tolto;
    riferisci(operazione, rilasciato, lunghezza - 1, {.nomeAParte = "tolto", .rilasciato = true});
    --lunghezza;
    riferisci(operazione, lunghezzaMenoUno, lunghezza, {.nomeAParte = "tolto", .rilasciato = true});
    std::cout << messaggio;
    return 1;
  }

  // The walk from the head to a position. It compares for equality only, so
  // a negative position or one past the end runs off the last node and
  // finds nothing.
  nodo* cerca(passiLista::Operazione operazione, std::int32_t posizione) {
    using enum passiLista::Azione;
    std::int32_t contatore = 0;
    nodo* corrente = testa;
    riferisci(operazione, camminoDallaTesta, lunghezza,
              {.puntatori = {{{"corrente", 0}}}, .contatore = 0, .cercata = posizione});
    while (prova(operazione, provaCerca, corrente != nullptr && contatore != posizione)) {
      corrente = corrente->next;
      riferisci(operazione, avanza, lunghezza,
                {.puntatori = {{{"corrente", corrente == nullptr ? -1 : contatore + 1}}},
                 .contatore = contatore,
                 .cercata = posizione});
      ++contatore;
      riferisci(operazione, contatorePiuUno, lunghezza,
                {.puntatori = {{{"corrente", corrente == nullptr ? -1 : contatore}}},
                 .contatore = contatore,
                 .cercata = posizione});
    }
    return corrente;
  }

  std::int32_t lunghezza = 0;
  nodo* testa = nullptr;
  [[no_unique_address]] Osservatore osservatore_{};
};

#endif  // LISTA_LISTA_H
