// Step by step (`lista --passo`): the recorder of the list's steps. Each
// operation the list does is recorded as a sequence of frames
// (fotogramma.h), one per step of its own algorithm and one per test it
// evaluates, as the list tells them (lista.h, "Steps"). When the operation
// ends, before the screen goes on, its frames are handed to be shown
// (sfoglia.h); what the list wrote meanwhile (its message) is held back
// until then, so that it comes after them, as the operation ends with it.
//
// The list tells the nodes its pointers point at; the recorder names them,
// as the code does, and works out their positions and the nodes a frame
// shows from one walk of the list per operation (catena.h).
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
#include <span>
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
  using Mostra = std::function<void(std::span<const Fotogramma>)>;

  // mostra receives the frames of each operation once it has ended.
  explicit Registratore(Mostra mostra) : mostra_(std::move(mostra)) {}

  void registra(const Passo& passo) noexcept;

  // The chain as the steps have left it, for the drawing below a screen to
  // read without walking the list.
  const Catena& catena() const { return catena_; }

  // What the algorithm holds at a step: its pointers in the chain (by
  // their names in the code), a node outside it, and a walk's counter with
  // the position it walks to.
  struct Puntatore {
    const char* nome = nullptr;
    Catena::Nodo nodo;
    std::int32_t posizione = -1;  // -1: null
  };
  struct Tenuto {
    std::array<Puntatore, 2> puntatori{};
    const char* nomeAParte = nullptr;
    Catena::Nodo aParte;  // not to be read once rilasciato
    bool rilasciato = false;
    std::int32_t contatore = -1;
    std::int32_t cercata = -1;
  };

 private:
  void inizia(const Passo& passo);
  void finisci();
  void registraUno(const Passo& passo);
  void tieni(const Passo& passo);
  void passoDelCammino(const Passo& passo);
  // Moves of a walk shown whole; a longer walk shows its first two and its
  // last (cammini.cpp).
  static constexpr std::int32_t mosseIntere = 8;
  static constexpr std::int32_t mossePrimaDelSalto = 2;
  // The test of a walk: true, one more move.
  static bool provaDelCammino(passi::Azione azione);
  bool oltreLeMosseIntere(const Passo& passo) const;
  void mossaContata(const Passo& passo);
  void ultimaMossaMostrata(const Passo& passo);
  Fotogramma& nuovoFotogramma();
  using NodiDeiPuntatori = std::array<std::pair<std::string_view, Catena::Nodo>, 3>;
  static void marcaLeCambiate(std::vector<Variabile>& variabili,
                              const std::vector<Variabile>& prima,
                              const NodiDeiPuntatori& nodiPrima, const NodiDeiPuntatori& nodi);
  void aggiungi(const Passo& passo, const Tenuto& tenuto, passi::Azione azione, bool esito,
                std::uint_least32_t riga, std::string riassunto = {});

  Mostra mostra_;
  // The operation under way: the functions it is in (its own, the helpers
  // it called), the chain, what its algorithm holds, its frames so far.
  std::vector<const char*> funzioni_;
  Catena catena_;
  Tenuto tenuto_;
  // The operation's own parameters, shown among its variables: the
  // position of a look-up or a replacement (which cerca walks to), the new
  // word of a replacement.
  std::optional<std::int32_t> posizioneChiesta_;
  std::optional<std::string> parolaNuova_;
  // The node each pointer held at the frame before: a pointer is changed
  // where it holds another node, not where its node has moved.
  NodiDeiPuntatori nodiPrima_{};
  std::vector<Fotogramma> fotogrammi_;  // the first usati_ are this operation's
  std::size_t usati_ = 0;
  bool guasto_ = false;  // memory ran out: this operation shows no frames
  // What the list writes during the operation, held back.
  std::stringbuf trattenuto_;
  std::streambuf* uscita_ = nullptr;
  // The walk under way: its moves, where its frames start, and for a long
  // one the last move (a test, the move, the counter), to be shown once it
  // stops, with where it stood before it.
  struct PassoDellUltima {
    passi::Azione azione{};
    bool esito = false;
    std::uint_least32_t riga = 0;
    Catena::Nodo nodo;  // where the walking pointer stands
    std::int32_t posizione = -1;
    std::int32_t contatore = -1;
  };
  struct Tappa {
    Catena::Nodo nodo;
    std::int32_t posizione = -1;
  };
  std::int32_t mosse_ = 0;
  std::size_t dopoDueMosse_ = 0;  // the frames up to the end of the second move
  struct InizioDellUltima {
    Puntatore cammino;
    std::int32_t contatore = -1;
  };
  InizioDellUltima primaDellUltima_;
  std::array<PassoDellUltima, 3> ultimaMossa_{};
  std::size_t passiDellUltima_ = 0;
  std::array<Tappa, 2> ultimeTappe_{};
};

#endif  // FRONT_REGISTRATORE_H
