// What the recorder (registratore.h) keeps of one operation of the list, as
// plain values in storage it reuses (Registro): a moment for each step, with
// the calls it is in and what each of them holds then. Nothing here is text to show:
// the frames (fotogramma.h) are made from it when they are shown
// (montaggio.h), the names taken from the code as the recorder found them.
#ifndef FRONT_PASSI_REGISTRAZIONE_H
#define FRONT_PASSI_REGISTRAZIONE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codice.h"
#include "lista_di_parole.h"
#include "parole.h"
#include "passi.h"

// The list's calls go no deeper than an operation and its helper.
inline constexpr std::size_t profonditaMassima = 4;

// A variable of a call, as a step leaves it.
struct Valore {
  // A word is the list's element; a text, one of its messages.
  enum class Tipo : std::uint8_t { puntatore, numero, parola, testo };
  using Nodo = ListaDiParole::const_iterator;

  std::string_view nome{};  // as the code names it
  Tipo tipo = Tipo::numero;
  bool parametro = false;     // given by the call
  std::int32_t chiamata = 0;  // the call it belongs to: 0, the operation
  // A pointer: the node it points to (compared, never read once released),
  // its position in the chain (-1: null), or outside it.
  Nodo nodo{};
  std::int32_t posizione = -1;
  bool aParte = false;
  bool rilasciato = false;
  std::int32_t numero = 0;
  bool spostata = false;  // a word moved into a node
};

// One step, as the recorder saw it.
struct Istante {
  passi::Azione azione{};
  bool prova = false;  // a test, with its value
  bool esito = false;
  std::uint_least32_t riga = 0;  // in lista.h
  // The calls it is in, the operation first; a call's own moment is the
  // caller's, chiamata the function it calls.
  std::array<const char*, profonditaMassima> chiamate{};
  std::size_t livelli = 0;
  const char* chiamata = nullptr;
  // The moves of a long walk it stands for (its summary), or 0.
  std::int32_t saltate = 0;
  // Its variables: those of Registrazione::valori from daValore to aValore.
  std::size_t daValore = 0;
  std::size_t aValore = 0;
  // The chain: the place of its head (the head the operation found is at
  // 0, a node put before it at -1), its nodes, the list's count.
  std::int32_t primo = 0;
  std::int32_t nodi = 0;
  std::int32_t lunghezza = 0;
  // Of a node held outside the chain: its word, where its next points (a
  // position; -1: null).
  std::size_t parolaAParte = 0;  // in Registrazione::paroleAParte
  std::int32_t seguitoAParte = -1;
  // What the step wrote out (a message, a node's word): in
  // Registrazione::scritti, from 1; 0: nothing.
  std::size_t scritto = 0;
  // A return: the number returned, or the position of the node returned
  // (-1: null).
  std::int32_t restituito = 0;
  bool restituisceUnNodo = false;
};

// An operation, as recorded.
struct Registrazione {
  std::span<const Istante> istanti;
  std::span<const Valore> valori;
  std::span<const ParolaDelPosto> parole;     // of the chain's places (parole.h)
  std::span<const std::string> paroleAParte;  // of the nodes outside it
  std::span<const std::string> scritti;       // what steps wrote out, cut
  std::string_view parolaNuova;               // the word a parameter holds, cut
  const Codice* codice = nullptr;             // the code the steps came from
};

// The record of the operation under way, written as its steps come, in
// storage the next operation reuses.
class Registro {
 public:
  // Where the record stands: its first istanti moments, and their values.
  struct Segno {
    std::size_t istanti = 0;
    std::size_t valori = 0;
  };

  // A new operation: nothing recorded.
  void svuota() noexcept;
  // A new moment, whose values are those added after it.
  Istante& aggiungi();
  void aggiungi(const Valore& valore);
  // Where the last moment's values end.
  std::size_t valori() const noexcept { return valori_.size(); }
  // The word of a node held apart, kept: its index.
  std::size_t aParte(std::string_view parola);
  // The word a parameter holds.
  void parolaNuova(std::string_view parola) { parolaNuova_.assign(parola); }
  // What a step wrote out, kept: its index, from 1.
  std::size_t scritto(std::string_view testo);

  Segno segno() const noexcept { return {istanti_.size(), valori_.size()}; }
  // Back to where segno stood: what came after it goes.
  void tornaA(Segno segno);

  bool vuoto() const noexcept { return istanti_.empty(); }
  Registrazione registrazione(std::span<const ParolaDelPosto> parole, const Codice& codice) const;

 private:
  std::vector<Istante> istanti_;
  std::vector<Valore> valori_;
  std::vector<std::string> paroleAParte_;  // the first usateAParte_ are this operation's
  std::size_t usateAParte_ = 0;
  std::vector<std::string> scritti_;  // the first usatiScritti_ are this operation's
  std::size_t usatiScritti_ = 0;
  std::string parolaNuova_;
};

#endif  // FRONT_PASSI_REGISTRAZIONE_H
