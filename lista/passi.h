// The steps of the list's operations, as lista.h tells them to whoever
// watches (step mode, `lista --passo`). Each function that tells its steps
// makes one Traccia first, and then reports after each statement:
//
//   const Traccia traccia(*this, posizione);  the function starts, with the
//                                             parameters it names
//   traccia(avanza, corrente, contatore);     what the statement just done
//                                             did, and the pointers and the
//                                             counter it names
//   traccia.prova(provaVuota, testa == nullptr)
//                                             a test, told with its value,
//                                             which it gives back
//   traccia.copia(trovato->dato)              the word about to be copied
//                                             out, which it gives back
//   traccia.restituisce(corrente)             the value about to be
//                                             returned, which it gives back
//
// and the Traccia tells the function's end as it is destroyed, by a return
// or a throw. Each report carries its function's name and the line of
// lista.h it is on: the observer learns from that line the names the code
// gives the values it is told, so that only the code names the list's
// variables. The values come in the order the line names them: the nodes
// first, then a number, then a word.
//
// The list holds its observer and calls osserva(const Passo&) on it for
// each step; the observer reads the list (begin, end) and nothing else,
// and must not throw. NessunOsservatore, the default, takes no room, and
// with it every report costs nothing.
#ifndef LISTA_PASSI_H
#define LISTA_PASSI_H

#include <array>
#include <cstdint>

namespace passi {

// What a statement did, or that a function starts or ends, or that a test
// was evaluated.
enum class Azione {
  inizio,             // the function starts, with its parameters
  fine,               // it returns, or throws
  nuovoNodo,          // a node made, outside the chain: p = new nodo{...}
  nuovoNextTesta,     // the new node's next set to the head: p->next = testa
  testaSulNuovo,      // the head set to the new node: testa = p
  camminoDallaTesta,  // a walk starts at the head: p = testa
  avanza,             // the walking pointer to its next: p = p->next
  contatorePiuUno,    // the counter that follows the walking pointer: ++c
  collegaInCoda,      // a node linked after the last: p->next = q
  lunghezzaPiuUno,    // ++lunghezza
  lunghezzaMenoUno,   // --lunghezza
  primoDaTogliere,    // the node to take out is the head: p = testa
  testaAvanti,        // the head to its next: testa = testa->next
  testaNulla,         // the chain left empty: testa = nullptr
  ultimoDaTogliere,   // the node to take out is the last: q = p->next
  staccaUltimo,       // the last node unlinked: p->next = nullptr
  rilasciato,         // a node's memory given back: delete p (the node told is
                      // compared from now on, never read)
  dallaChiamata,      // a pointer given what a helper returns: p = f(...)
  copiato,            // the word of a node copied out: return p->dato
  modificato,         // the word of a node replaced: p->dato = valore
  provaVuota,         // testa == nullptr
  provaUnico,         // testa->next == nullptr
  provaSeguito,       // the walk goes on while a node follows: p->next != nullptr
  provaPenultimo,     // ... while two follow: p->next->next != nullptr
  provaPosizione,     // ... until the position: p != nullptr && c != posizione
  provaNullo,         // a pointer is null: p == nullptr
  provaScorri,        // ... while on a node: p != nullptr
  parolaScritta,      // a node's word written out: std::cout << ... << p->dato
  scritto,            // a message written out: std::cout << messaggio
  restituito,         // a value about to be returned: return x
};

// One step, as told to the observer.
template <typename Lista>
struct Passo {
  using Nodo = typename Lista::const_iterator;
  using Parola = typename Nodo::value_type;

  const char* funzione = "";  // the function that tells it, by its name in the code
  Azione azione{};
  std::uint_least32_t riga = 0;  // the line of lista.h that tells it
  const Lista* lista = nullptr;  // as the step leaves it
  std::int32_t lunghezza = 0;    // the count, as the step leaves it
  std::array<Nodo, 2> nodi{};    // where the pointers the line names point (end: null)
  std::int32_t quantiNodi = 0;
  bool conNumero = false;  // a number the line names: a counter, a position
  std::int32_t numero = 0;
  const Parola* parola = nullptr;  // a word the line names
  const char* testo = nullptr;     // a text the line names
  bool prova = false;              // a test, told with its value:
  bool esito = false;
};

// The observer of a list that has none: every step is left unseen, and
// costs nothing.
struct NessunOsservatore {
  template <typename Passo>
  void osserva(const Passo& /*passo*/) const noexcept {}
};

// The name of the function that makes a Traccia, as the compiler gives it:
// a type of its own, so that no text the function passes is taken for it.
struct NomeDellaFunzione {
  const char* nome;
};

// The steps of one call of a function of the list: its start as the object
// is made, each report, its end as the object is destroyed. The line of
// each report is the line that makes it.
template <typename Lista>
class Traccia {
  using Nodo = typename Lista::const_iterator;
  using nodo = typename Lista::nodo;
  using Parola = typename Passo<Lista>::Parola;

 public:
  explicit Traccia(const Lista& lista, NomeDellaFunzione funzione = {__builtin_FUNCTION()},
                   std::uint_least32_t riga = __builtin_LINE()) noexcept
      : lista_(lista), funzione_(funzione.nome) {
    osserva(di(Azione::inizio, riga));
  }
  Traccia(const Lista& lista, std::int32_t numero,
          NomeDellaFunzione funzione = {__builtin_FUNCTION()},
          std::uint_least32_t riga = __builtin_LINE()) noexcept
      : lista_(lista), funzione_(funzione.nome) {
    osserva(conNumero(di(Azione::inizio, riga), numero));
  }
  Traccia(const Lista& lista, const Parola* parola,
          NomeDellaFunzione funzione = {__builtin_FUNCTION()},
          std::uint_least32_t riga = __builtin_LINE()) noexcept
      : lista_(lista), funzione_(funzione.nome) {
    Passo<Lista> passo = di(Azione::inizio, riga);
    passo.parola = parola;
    osserva(passo);
  }
  Traccia(const Lista& lista, std::int32_t numero, const Parola* parola,
          NomeDellaFunzione funzione = {__builtin_FUNCTION()},
          std::uint_least32_t riga = __builtin_LINE()) noexcept
      : lista_(lista), funzione_(funzione.nome) {
    Passo<Lista> passo = conNumero(di(Azione::inizio, riga), numero);
    passo.parola = parola;
    osserva(passo);
  }
  Traccia(const Lista& lista, const nodo* primo,
          NomeDellaFunzione funzione = {__builtin_FUNCTION()},
          std::uint_least32_t riga = __builtin_LINE()) noexcept
      : lista_(lista), funzione_(funzione.nome) {
    osserva(conNodi(di(Azione::inizio, riga), primo));
  }
  Traccia(const Lista& lista, const nodo* primo, const char* testo,
          NomeDellaFunzione funzione = {__builtin_FUNCTION()},
          std::uint_least32_t riga = __builtin_LINE()) noexcept
      : lista_(lista), funzione_(funzione.nome) {
    Passo<Lista> passo = conNodi(di(Azione::inizio, riga), primo);
    passo.testo = testo;
    osserva(passo);
  }
  ~Traccia() { osserva(di(Azione::fine, 0)); }
  Traccia(const Traccia&) = delete;
  Traccia& operator=(const Traccia&) = delete;
  Traccia(Traccia&&) = delete;
  Traccia& operator=(Traccia&&) = delete;

  // A statement just done, and the pointers it names.
  void operator()(Azione azione, std::uint_least32_t riga = __builtin_LINE()) const noexcept {
    osserva(di(azione, riga));
  }
  void operator()(Azione azione, const nodo* primo,
                  std::uint_least32_t riga = __builtin_LINE()) const noexcept {
    osserva(conNodi(di(azione, riga), primo));
  }
  void operator()(Azione azione, const nodo* primo, const nodo* secondo,
                  std::uint_least32_t riga = __builtin_LINE()) const noexcept {
    osserva(conNodi(di(azione, riga), primo, secondo));
  }
  // ... and a counter.
  void operator()(Azione azione, const nodo* primo, std::int32_t contatore,
                  std::uint_least32_t riga = __builtin_LINE()) const noexcept {
    osserva(conNumero(conNodi(di(azione, riga), primo), contatore));
  }

  // A test, with its value, which it gives back.
  bool prova(Azione azione, bool esito,
             std::uint_least32_t riga = __builtin_LINE()) const noexcept {
    Passo<Lista> passo = di(azione, riga);
    passo.prova = true;
    passo.esito = esito;
    osserva(passo);
    return esito;
  }

  // The value about to be returned, which it gives back: a number, or a
  // node.
  std::int32_t restituisce(std::int32_t valore,
                           std::uint_least32_t riga = __builtin_LINE()) const noexcept {
    osserva(conNumero(di(Azione::restituito, riga), valore));
    return valore;
  }
  nodo* restituisce(nodo* valore, std::uint_least32_t riga = __builtin_LINE()) const noexcept {
    osserva(conNodi(di(Azione::restituito, riga), valore));
    return valore;
  }

  // The word about to be copied out, which it gives back.
  const Parola& copia(const Parola& dato,
                      std::uint_least32_t riga = __builtin_LINE()) const noexcept {
    osserva(di(Azione::copiato, riga));
    return dato;
  }

 private:
  Passo<Lista> di(Azione azione, std::uint_least32_t riga) const noexcept {
    Passo<Lista> passo;
    passo.funzione = funzione_;
    passo.azione = azione;
    passo.riga = riga;
    passo.lista = &lista_;
    passo.lunghezza = lista_.lunghezza;
    return passo;
  }
  static Passo<Lista> conNodi(Passo<Lista> passo, const nodo* primo) noexcept {
    passo.nodi[0] = Nodo(primo);
    passo.quantiNodi = 1;
    return passo;
  }
  static Passo<Lista> conNodi(Passo<Lista> passo, const nodo* primo, const nodo* secondo) noexcept {
    passo.nodi = {Nodo(primo), Nodo(secondo)};
    passo.quantiNodi = 2;
    return passo;
  }
  static Passo<Lista> conNumero(Passo<Lista> passo, std::int32_t numero) noexcept {
    passo.conNumero = true;
    passo.numero = numero;
    return passo;
  }
  void osserva(const Passo<Lista>& passo) const noexcept { lista_.osservatore_.osserva(passo); }

  const Lista& lista_;
  const char* funzione_;
};

}  // namespace passi

#endif  // LISTA_PASSI_H
