// Step by step (`lista --passo`): each operation the list does is recorded
// as a sequence of frames (fotogramma.h), one per step of its own algorithm
// and one per test it evaluates, as the list reports them (lista.h,
// "Steps"). As soon as the operation has done its last step, before the
// screen goes on, its frames are handed to be shown (sfoglia.h).
//
// A walk of up to 8 moves is recorded whole; a longer one keeps its first
// two moves and its last, and sums up those between in one frame
// ("... avanza di 9995 nodi ...").
#ifndef FRONT_PASSI_H
#define FRONT_PASSI_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fotogramma.h"
#include "lista_di_parole.h"

// The recorder of the steps: the list's observer (lista_di_parole.h) hands
// it every step.
class Passi {
 public:
  using Passo = ListaDiParole::Passo;
  using Mostra = std::function<void(const std::vector<Fotogramma>&)>;

  // mostra receives the frames of each operation once it has ended.
  explicit Passi(Mostra mostra) : mostra_(std::move(mostra)) {}

  void registra(const Passo& passo) noexcept;

 private:
  // What the algorithm holds, as the last step that was not a test left it.
  struct Stato {
    std::array<passiLista::Puntatore, 2> puntatori{};
    bool conAParte = false;
    std::string parolaAParte;  // cut to byteMostrati
    const char* nomeAParte = nullptr;
    std::int32_t seguitoAParte = -1;
    bool rilasciato = false;
    std::int32_t contatore = -1;
    std::int32_t cercata = -1;
  };

  void registraUno(const Passo& passo);
  void aggiorna(const Passo& passo);
  void aggiungi(const Passo& passo, const Stato& stato, passiLista::Azione azione, bool esito,
                std::uint_least32_t riga, std::string riassunto = {});
  void passoDelCammino(const Passo& passo);
  void finisci();

  Mostra mostra_;
  std::vector<Fotogramma> fotogrammi_;  // of the operation under way
  Stato stato_;
  bool guasto_ = false;  // memory ran out: this operation shows no frames
  // The walk under way: its moves, where its frames start, and for a long
  // one the last two moves, to be shown once it stops.
  struct PassoTenuto {
    Stato stato;
    passiLista::Azione azione{};
    bool esito = false;
    std::uint_least32_t riga = 0;
  };
  std::int32_t mosse_ = 0;
  std::size_t dopoDueMosse_ = 0;  // the frames up to the end of the second move
  Stato primaDellUltima_;
  std::vector<PassoTenuto> ultimaMossa_;
};

#endif  // FRONT_PASSI_H
