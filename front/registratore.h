// Step by step (`lista --passo`): the recorder of the list's steps. Each
// operation the list does is recorded as a sequence of frames
// (fotogramma.h), one per step of its own algorithm, one per test it
// evaluates, and one for each call of a helper, at the line that calls it,
// as the list tells them (lista.h, "Steps"). When the operation ends,
// before the screen goes on, its frames are handed to be shown (sfoglia.h);
// what the list wrote meanwhile (its message) is held back until then, so
// that it comes after them, as the operation ends with it.
//
// The list tells the nodes its pointers point at; the recorder names them,
// as the code does, gives each node its place in the operation, and works
// out their positions from one walk of the list per operation (catena.h).
// It reads the words a drawing of the frames may show: from the head, and
// ahead of each pointer. The variables of each function the operation has
// called stay in its frames while the function runs, as the caller's.
//
// A walk of up to 8 moves is recorded whole; a longer one keeps its first
// two moves and its last, and sums up those between in one frame
// ("... avanza di 9995 nodi ..."); the moves between cost no frame.
#ifndef FRONT_REGISTRATORE_H
#define FRONT_REGISTRATORE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catena.h"
#include "fotogramma.h"
#include "lista_di_parole.h"

class Registratore {
 public:
  using Passo = ListaDiParole::Passo;
  using Mostra = std::function<void(const Registrazione&)>;

  // mostra receives the frames of each operation once it has ended.
  explicit Registratore(Mostra mostra) : mostra_(std::move(mostra)) {
    chiamate_.reserve(profonditaMassima);
  }

  void registra(const Passo& passo) noexcept;

  // The observer of a list whose steps this recorder takes.
  AlRegistratore osservatore() { return {this, &cammino_}; }

  // The chain as the steps have left it, for the drawing below a screen to
  // read without walking the list.
  const Catena& catena() const { return catena_; }

  // What one function of the calls holds at a step: its pointers in the
  // chain (by their names in the code), a node outside it, a counter, and
  // its parameters.
  struct Puntatore {
    const char* nome = nullptr;
    Catena::Nodo nodo;
    std::int32_t posizione = -1;  // -1: null
  };
  struct Tenuto {
    const char* funzione = "";
    std::array<Puntatore, 2> puntatori{};
    const char* nomeAParte = nullptr;
    Catena::Nodo aParte;  // not to be read once rilasciato
    bool rilasciato = false;
    const char* nomeContatore = nullptr;  // contatore in cerca, posizione in visualizzaLista
    std::int32_t contatore = -1;
    std::optional<std::int32_t> posizione;  // the parameter posizione
    bool conValore = false;                 // the parameter valore of modificaAt
    bool valoreSpostato = false;
    bool nelFor = false;                      // the for of visualizzaLista has started
    std::optional<std::size_t> ultimoIndice;  // the listing line of its last frame
  };

 private:
  // The list's calls go no deeper than an operation and its helper: room
  // for them is made once, so that a call is followed whatever memory is
  // left.
  static constexpr std::size_t profonditaMassima = 4;

  void registraUnPasso(const Passo& passo) noexcept;
  void inizia(const Passo& passo);
  void chiama(const Passo& passo);
  void torna();
  void finisci();
  Registrazione registrazione();
  void registraUno(const Passo& passo);
  void tieni(const Passo& passo);
  std::optional<Passo> istruzioneDelFor(const Passo& prova);
  Tenuto& tenuto() { return chiamate_.back(); }
  void passoDelCammino(const Passo& passo);
  // Moves of a walk shown whole; a longer walk shows its first two and its
  // last (cammini.cpp).
  static constexpr std::int32_t mosseIntere = 8;
  static constexpr std::int32_t mossePrimaDelSalto = 2;
  // The test of a walk: true, one more move; and the steps of a move.
  static bool provaDelCammino(passi::Azione azione);
  static bool passoDiUnaMossa(passi::Azione azione);
  void contaDaQui();
  void ultimaMossaMostrata(const Passo& passo);
  Fotogramma& nuovoFotogramma();
  // A frame of the step reported from riga: the list as passo leaves it,
  // the calls as held, the one the step is in as corrente holds it.
  void aggiungi(const Passo& passo, passi::Azione azione, bool esito, std::uint_least32_t riga,
                const Tenuto& corrente, std::string riassunto = {});
  void aggiungiAlPosto(const Passo& passo, passi::Azione azione, bool esito,
                       std::optional<Posto> posto, std::string codice, const Tenuto& corrente,
                       std::optional<std::string> spiegazione);
  void variabiliDi(const Tenuto& tenuto, std::int32_t livello, Fotogramma& fotogramma);
  void marcaLeCambiate(Fotogramma& fotogramma);
  // The place of the node at a position of the chain as it is now.
  std::int32_t postoDi(std::int32_t posizione) const { return posizione - catena_.spostamento(); }
  void leggiDa(Catena::Nodo nodo, std::int32_t posto);
  void scriviParola(std::int32_t posto, std::string_view parola, std::size_t da);

  Mostra mostra_;
  // The operation under way: the calls it is in (its own function first),
  // each with what it holds; the chain; its frames so far.
  std::vector<Tenuto> chiamate_;
  Catena catena_;
  std::optional<std::string> parolaNuova_;  // the new word of a replacement, cut
  // The node each pointer held at the frame before: a pointer is changed
  // where it holds another node, not where its node has moved. By call and
  // name.
  struct Tenne {
    std::int32_t funzione = 0;
    std::string_view nome;
    Catena::Nodo nodo;
  };
  std::vector<Tenne> nodiPrima_;
  std::vector<Tenne> nodiOra_;
  std::vector<Fotogramma> fotogrammi_;  // the first usati_ are this operation's
  std::size_t usati_ = 0;
  // The node apart of each frame, for its place once known.
  std::vector<Catena::Nodo> nodiAParte_;
  std::vector<std::pair<Catena::Nodo, std::int32_t>> postiVisti_;
  // The words read, the first paroleUsate_ (by place, then by frame), and
  // the places read, as runs [da, a).
  std::vector<ParolaDelPosto> parole_;
  std::size_t paroleUsate_ = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> lette_;
  bool guasto_ = false;  // memory ran out: this operation shows no frames
  // What the list writes during the operation, held back.
  std::stringbuf trattenuto_;
  std::streambuf* uscita_ = nullptr;
  // The walk under way: its moves, where its frames start; past its first
  // moves, counted (lista_di_parole.h). The steps of a move, from its test,
  // as the last whole one and the one under way had them: the last move of
  // a counted walk is shown with them.
  std::int32_t mosse_ = 0;
  std::size_t dopoDueMosse_ = 0;  // the frames up to the end of the second move
  CamminoContato cammino_;
  struct PassoDellaMossa {
    passi::Azione azione{};
    std::uint_least32_t riga = 0;
  };
  struct Mossa {
    std::array<PassoDellaMossa, 4> passi{};
    std::size_t quanti = 0;
  };
  Mossa mossa_;
  Mossa mossaInCorso_;
};

#endif  // FRONT_REGISTRATORE_H
