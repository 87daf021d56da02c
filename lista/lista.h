// Lista<T>: a singly linked list of elements of type T, each in a node of
// its own, reached from the head; it keeps the count of its elements, and
// writes its own short messages.
//
//   Lista();                               an empty list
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
// The lines that mention traccia tell each step to whoever watches the list
// (step mode, `lista --passo`; passi.h), and can be read past: by default
// nobody watches, and they cost nothing.
#ifndef LISTA_LISTA_H
#define LISTA_LISTA_H

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "passi.h"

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

template <typename T, typename Osservatore = passi::NessunOsservatore>
class Lista {
  // The node holds the value, then the link, and nothing else; only the list
  // sees it.
  struct nodo {
    T dato{};
    nodo* next = nullptr;
  };

 public:
  Lista() = default;
  explicit Lista(Osservatore osservatore) : osservatore_(std::move(osservatore)) {}

  // Insertions build each node whole, its value moved in from the argument,
  // before anyone links it: a copy that throws leaves the list as it was, and
  // the new-expression gives the node's storage back.
  void push_Testa(T valore) {
    const Traccia traccia(*this, &valore);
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
    const Traccia traccia(*this, &valore);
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
      traccia(scritto);
      return traccia.restituisce(0);
    }
    nodo* tolto = testa;
    traccia(primoDaTogliere, tolto);
    testa = testa->next;
    traccia(testaAvanti, tolto);
    return rilascia(tolto, testiLista::eliminato);
  }

  std::int32_t pop_Coda() {
    const Traccia traccia(*this);
    if (traccia.prova(provaVuota, testa == nullptr)) {
      std::cout << testiLista::vuotaRimozione;
      traccia(scritto);
      return traccia.restituisce(0);
    }
    if (traccia.prova(provaUnico, testa->next == nullptr)) {
      nodo* tolto = testa;
      traccia(primoDaTogliere, tolto);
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
    traccia(ultimoDaTogliere, penultimo, tolto);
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
      traccia(scritto);
      throw std::out_of_range("Lista::elementAt: lista vuota");
    }
    const nodo* trovato = cerca(posizione);
    traccia(dallaChiamata, trovato);
    if (traccia.prova(provaNullo, trovato == nullptr)) {
      throw std::out_of_range("Lista::elementAt: posizione senza elemento");
    }
    return traccia.copia(trovato->dato);
  }

  void modificaAt(std::int32_t posizione, T valore) {
    const Traccia traccia(*this, posizione, &valore);
    if (traccia.prova(provaVuota, testa == nullptr)) {
      std::cout << testiLista::vuota;
      traccia(scritto);
      return;
    }
    nodo* trovato = cerca(posizione);
    traccia(dallaChiamata, trovato);
    if (traccia.prova(provaNullo, trovato == nullptr)) {
      std::cout << testiLista::nonModificabile;
      traccia(scritto);
      return;
    }
    trovato->dato = std::move(valore);
    traccia(modificato, trovato);
    std::cout << testiLista::modificato;
    traccia(scritto);
  }

  void visualizzaLista() {
    const Traccia traccia(*this);
    if (traccia.prova(provaVuota, testa == nullptr)) {
      std::cout << testiLista::vuota;
      traccia(scritto);
      return;
    }
    std::int32_t posizione = 0;
    const nodo* corrente = testa;
    traccia(camminoDallaTesta, corrente, posizione);
    while (traccia.prova(provaScorri, corrente != nullptr)) {
      std::cout << testiLista::elemento << posizione << testiLista::valore << corrente->dato;
      traccia(parolaScritta, corrente, posizione);
      ++posizione;
      traccia(contatorePiuUno, corrente, posizione);
      corrente = corrente->next;
      traccia(avanza, corrente, posizione);
    }
  }

  std::int32_t length() { return lunghezza; }

 private:
  // Releases a node the caller has just unlinked, and says so.
  std::int32_t rilascia(nodo* tolto, const char* messaggio) {
    const Traccia traccia(*this, tolto, messaggio);
    delete tolto;
    traccia(rilasciato, tolto);
    --lunghezza;
    traccia(lunghezzaMenoUno);
    std::cout << messaggio;
    traccia(scritto);
    return traccia.restituisce(1);
  }

  // The walk from the head to a position. It compares for equality only, so
  // a negative position or one past the end runs off the last node and
  // finds nothing.
  nodo* cerca(std::int32_t posizione) {
    const Traccia traccia(*this, posizione);
    std::int32_t contatore = 0;
    nodo* corrente = testa;
    traccia(camminoDallaTesta, corrente, contatore);
    while (traccia.prova(provaPosizione, corrente != nullptr && contatore != posizione)) {
      corrente = corrente->next;
      traccia(avanza, corrente, contatore);
      ++contatore;
      traccia(contatorePiuUno, corrente, contatore);
    }
    return traccia.restituisce(corrente);
  }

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
    friend class passi::Traccia<Lista>;
    explicit const_iterator(const nodo* corrente) : corrente_(corrente) {}
    const nodo* corrente_ = nullptr;
  };

  const_iterator begin() const { return const_iterator(testa); }
  const_iterator end() const { return const_iterator(); }

 private:
  std::int32_t lunghezza = 0;
  nodo* testa = nullptr;

  // Who watches the steps (passi.h): nobody by default, in no room.
  using Traccia = passi::Traccia<Lista>;
  friend Traccia;
  using enum passi::Azione;
  [[no_unique_address]] Osservatore osservatore_{};
};

#endif  // LISTA_LISTA_H
