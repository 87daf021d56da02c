// Lista<T>: a singly linked list that also writes its own short messages.
// Lista<T, Osservatore> also tells an observer each step of its operations
// (see "Steps" below); the default observer does nothing.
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
// Steps: the lines that mention traccia are there for the observer alone,
// and can be read past. Each function that tells its steps makes a Traccia
// first; it tells the observer that the function starts, and, when the
// function returns or throws, that it ends. After each statement of the
// algorithm, traccia(...) tells what was done and the nodes its pointers
// point at; traccia.prova(...) tells a test as it is evaluated, with its
// value, and gives the value back; traccia.copia(...) tells the word about
// to be copied out. Each tells the line of this file it is on. The observer
// reads the list (begin, end) and nothing else, works out the rest (the
// pointers' names, the positions, the counts) and must not throw. The list
// holds its observer, and a copy of the list a copy of it; the default one
// takes no room, and its steps cost nothing.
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

namespace passi {

// What a step tells: a function starts or ends, a statement was done (the
// one just before the report), or a test was evaluated.
enum class Azione {
  inizio,             // the function starts: the position it is asked for, a new word
  fine,               // it returns, or throws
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
  trovatoDaCerca,     // trovato = cerca(posizione)
  copiato,            // return trovato->dato: the word is copied out
  modificato,         // trovato->dato = valore
  provaVuota,         // testa == nullptr
  provaUnico,         // testa->next == nullptr
  provaSeguito,       // corrente->next != nullptr
  provaPenultimo,     // penultimo->next->next != nullptr
  provaCerca,         // corrente != nullptr && contatore != posizione
  provaTrovato,       // trovato == nullptr
  provaScorri,        // corrente != nullptr, in the loop that writes the list
  parolaScritta,      // std::cout << ... << corrente->dato
  posizionePiuUno,    // ++posizione, in the loop that writes the list
};

}  // namespace passi

// The observer of a list that has none: every step is left unseen, and
// costs nothing.
struct NessunOsservatore {
  template <typename Passo>
  void osserva(const Passo& /*passo*/) const noexcept {}
};

template <typename T, typename Osservatore = NessunOsservatore>
class Lista {
  struct nodo;

 public:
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

  // One step, as told to the observer.
  struct Passo {
    const char* funzione = "";  // the function that tells it, by its name here
    passi::Azione azione{};
    const Lista* lista = nullptr;          // as the step leaves it
    std::int32_t lunghezza = 0;            // the count, as the step leaves it
    std::array<const_iterator, 2> nodi{};  // where the statement's pointers point (end: null)
    std::int32_t numero = 0;               // contatore; at the start, the position asked
    const T* parola = nullptr;             // at the start of modificaAt, the new word
    bool esito = false;                    // a test's value
    std::uint_least32_t riga = 0;          // the line of this file that tells it
  };

  Lista() = default;
  explicit Lista(Osservatore osservatore) : osservatore_(std::move(osservatore)) {}

  // Insertions build each node whole, its value moved in from the argument,
  // before anyone links it: a copy that throws leaves the list as it was, and
  // the new-expression gives the node's storage back.
  void push_Testa(T valore) {
    const Traccia traccia(*this);
    nodo* nuovo = new nodo{std::move(valore), nullptr};
    traccia(nuovoNodo, nuovo);
    nuovo->next = testa;
    traccia(nuovoNextTesta, nuovo);
    testa = nuovo;
    traccia(testaSulNuovo, nuovo);
    ++lunghezza;
    traccia(lunghezzaPiuUno, nuovo);
  }

  void push_Coda(T valore) {
    const Traccia traccia(*this);
    nodo* nuovo = new nodo{std::move(valore), nullptr};
    traccia(nuovoNodo, nuovo);
    if (traccia.prova(provaVuota, testa == nullptr)) {
      testa = nuovo;
      traccia(testaSulNuovo, nuovo);
    } else {
      nodo* corrente = testa;
      traccia(camminoDallaTesta, corrente, nuovo);
      while (traccia.prova(provaSeguito, corrente->next != nullptr)) {
        corrente = corrente->next;
        traccia(avanza, corrente, nuovo);
      }
      corrente->next = nuovo;
      traccia(collegaInCoda, corrente, nuovo);
    }
    ++lunghezza;
    traccia(lunghezzaPiuUno, nuovo);
  }

  std::int32_t pop_Testa() {
    const Traccia traccia(*this);
    if (traccia.prova(provaVuota, testa == nullptr)) {
      std::cout << testiLista::vuotaRimozione;
      return 0;
    }
    nodo* tolto = testa;
    traccia(toltoLaTesta, tolto);
    testa = testa->next;
    traccia(testaAvanti, tolto);
    return rilascia(tolto, testiLista::eliminato);
  }

  std::int32_t pop_Coda() {
    const Traccia traccia(*this);
    if (traccia.prova(provaVuota, testa == nullptr)) {
      std::cout << testiLista::vuotaRimozione;
      return 0;
    }
    if (traccia.prova(provaUnico, testa->next == nullptr)) {
      nodo* tolto = testa;
      traccia(toltoLaTesta, tolto);
      testa = nullptr;
      traccia(testaNulla, tolto);
      return rilascia(tolto, testiLista::eliminato);
    }
    nodo* penultimo = testa;
    traccia(camminoDallaTesta, penultimo);
    while (traccia.prova(provaPenultimo, penultimo->next->next != nullptr)) {
      penultimo = penultimo->next;
      traccia(avanza, penultimo);
    }
    nodo* tolto = penultimo->next;
    traccia(toltoDopo, penultimo, tolto);
    penultimo->next = nullptr;
    traccia(staccaUltimo, penultimo, tolto);
    return rilascia(tolto, testiLista::eliminatoInCoda);
  }

  // Throws std::out_of_range when no node has the position; on an empty
  // list it first says so.
  T elementAt(std::int32_t posizione) {
    const Traccia traccia(*this, posizione);
    if (traccia.prova(provaVuota, testa == nullptr)) {
      std::cout << testiLista::vuota;
      throw std::out_of_range("Lista::elementAt: lista vuota");
    }
    const nodo* trovato = cerca(posizione);
    traccia(trovatoDaCerca, trovato);
    if (traccia.prova(provaTrovato, trovato == nullptr)) {
      throw std::out_of_range("Lista::elementAt: posizione senza elemento");
    }
    return traccia.copia(trovato->dato);
  }

  void modificaAt(std::int32_t posizione, T valore) {
    const Traccia traccia(*this, posizione, &valore);
    if (traccia.prova(provaVuota, testa == nullptr)) {
      std::cout << testiLista::vuota;
      return;
    }
    nodo* trovato = cerca(posizione);
    traccia(trovatoDaCerca, trovato);
    if (traccia.prova(provaTrovato, trovato == nullptr)) {
      std::cout << testiLista::nonModificabile;
      return;
    }
    trovato->dato = std::move(valore);
    traccia(modificato, trovato);
    std::cout << testiLista::modificato;
  }

  void visualizzaLista() {
    const Traccia traccia(*this);
    if (traccia.prova(provaVuota, testa == nullptr)) {
      std::cout << testiLista::vuota;
      return;
    }
    std::int32_t posizione = 0;
    for (const nodo* corrente = testa; traccia.prova(provaScorri, corrente != nullptr);
         corrente = corrente->next) {
      std::cout << testiLista::elemento << posizione << testiLista::valore << corrente->dato;
      traccia(parolaScritta, corrente);
      ++posizione;
      traccia(posizionePiuUno, corrente, posizione);
    }
  }

  std::int32_t length() { return lunghezza; }

  const_iterator begin() const { return const_iterator(testa); }
  const_iterator end() const { return const_iterator(); }

 private:
  using enum passi::Azione;

  // The node holds the value, then the link, and nothing else; only the list
  // sees it.
  struct nodo {
    T dato{};
    nodo* next = nullptr;
  };

  // The steps of one call of a function, told to the observer: its start
  // as the object is made (with the function's name, and the position or
  // the word it was given), each step as the function tells it, and its end
  // as the object ends. The line of each call is the step's.
  class Traccia {
   public:
    explicit Traccia(const Lista& lista, std::int32_t numero = 0, const T* parola = nullptr,
                     const char* funzione = __builtin_FUNCTION(),
                     std::uint_least32_t riga = __builtin_LINE()) noexcept
        : lista_(lista), funzione_(funzione) {
      Passo passo = di(inizio, riga);
      passo.numero = numero;
      passo.parola = parola;
      lista_.osservatore_.osserva(passo);
    }
    ~Traccia() { lista_.osservatore_.osserva(di(fine, 0)); }
    Traccia(const Traccia&) = delete;
    Traccia& operator=(const Traccia&) = delete;
    Traccia(Traccia&&) = delete;
    Traccia& operator=(Traccia&&) = delete;

    // A statement just done, and where its pointers point; in a walk to a
    // position, with the counter.
    void operator()(passi::Azione azione, const nodo* primo = nullptr,
                    const nodo* secondo = nullptr,
                    std::uint_least32_t riga = __builtin_LINE()) const noexcept {
      Passo passo = di(azione, riga);
      passo.nodi = {const_iterator(primo), const_iterator(secondo)};
      lista_.osservatore_.osserva(passo);
    }
    void operator()(passi::Azione azione, const nodo* corrente, std::int32_t contatore,
                    std::uint_least32_t riga = __builtin_LINE()) const noexcept {
      Passo passo = di(azione, riga);
      passo.nodi[0] = const_iterator(corrente);
      passo.numero = contatore;
      lista_.osservatore_.osserva(passo);
    }

    // A test, with its value, which it gives back.
    bool prova(passi::Azione azione, bool esito,
               std::uint_least32_t riga = __builtin_LINE()) const noexcept {
      Passo passo = di(azione, riga);
      passo.esito = esito;
      lista_.osservatore_.osserva(passo);
      return esito;
    }

    // The word about to be copied out, which it gives back.
    const T& copia(const T& dato, std::uint_least32_t riga = __builtin_LINE()) const noexcept {
      lista_.osservatore_.osserva(di(copiato, riga));
      return dato;
    }

   private:
    Passo di(passi::Azione azione, std::uint_least32_t riga) const noexcept {
      Passo passo;
      passo.funzione = funzione_;
      passo.azione = azione;
      passo.lista = &lista_;
      passo.lunghezza = lista_.lunghezza;
      passo.riga = riga;
      return passo;
    }

    const Lista& lista_;
    const char* funzione_;
  };

  // Releases a node the caller has just unlinked, and says so.
  std::int32_t rilascia(nodo* tolto, const char* messaggio) {
    const Traccia traccia(*this);
    delete tolto;
    traccia(rilasciato);
    --lunghezza;
    traccia(lunghezzaMenoUno);
    std::cout << messaggio;
    return 1;
  }

  // The walk from the head to a position. It compares for equality only, so
  // a negative position or one past the end runs off the last node and
  // finds nothing.
  nodo* cerca(std::int32_t posizione) {
    const Traccia traccia(*this, posizione);
    std::int32_t contatore = 0;
    nodo* corrente = testa;
    traccia(camminoDallaTesta, corrente, contatore);
    while (traccia.prova(provaCerca, corrente != nullptr && contatore != posizione)) {
      corrente = corrente->next;
      traccia(avanza, corrente, contatore);
      ++contatore;
      traccia(contatorePiuUno, corrente, contatore);
    }
    return corrente;
  }

  std::int32_t lunghezza = 0;
  nodo* testa = nullptr;
  [[no_unique_address]] Osservatore osservatore_{};
};

#endif  // LISTA_LISTA_H
