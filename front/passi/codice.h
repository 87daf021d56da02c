// The list's own code, as step mode reads it and shows it beside each
// frame: the lines of lista/lista.h, copied into the program as it is built
// (so the listing is always the code that runs), cut into the functions
// that tell their steps (those that make a Traccia, lista/passi.h).
//
// It is where step mode learns every name it shows: a function's by its
// signature, and the names the code gives the values a step tells by the
// line that tells them ("traccia(avanza, corrente, contatore);": corrente,
// contatore; "const Traccia traccia(*this, posizione);": posizione).
//
// A function's listing keeps the lines of its algorithm and leaves out
// those there for the steps alone: the making of its Traccia and each
// report, traccia(...); a test told as it is evaluated,
// traccia.prova(azione, test), shows as the test, and traccia.copia(x) as x.
#ifndef FRONT_PASSI_CODICE_H
#define FRONT_PASSI_CODICE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct RigaDiCodice {
  std::uint_least32_t numero = 0;  // in lista.h, from 1
  std::string testo;               // as the listing shows it
  // A statement that tells no step of its own (std::int32_t contatore = 0):
  // the step told after the next line stands for it as well.
  bool muta = false;
};

struct Funzione {
  std::string_view nome;
  std::uint_least32_t prima = 0;  // its lines in the file, signature to closing brace
  std::uint_least32_t ultima = 0;
  std::vector<RigaDiCodice> righe;
};

// Where a step is in the code: the listing of its function and the line
// that ran.
struct Posto {
  const Funzione* funzione = nullptr;
  std::size_t indice = 0;  // in funzione->righe
  // Where the statements that tell no step of their own, right before the
  // line, start (indice where there are none): reached from above, the
  // step stands for them too.
  std::size_t daMute = 0;
};

class Codice {
 public:
  // The functions of these lines of a file (the first is line 1), which
  // must outlive it: the names it gives are views of them.
  explicit Codice(std::span<const std::string_view> righe);

  // The line a step reported from riga ran: riga itself where the listing
  // shows it (a test, a return), or else the last line the listing shows
  // before it (the statement a report follows). Nothing outside the
  // functions.
  std::optional<Posto> posto(std::uint_least32_t riga) const;

  // The names the report on line riga gives its values, in order: those
  // after the step ("corrente", "contatore" of "traccia(avanza, corrente,
  // contatore);"), or after the list ("posizione" of "const Traccia
  // traccia(*this, posizione);"). Each is the argument as the code writes
  // it, less a leading & or *; none where riga reports nothing.
  std::span<const std::string_view> nomi(std::uint_least32_t riga) const;

  // The function of this name, or none.
  const Funzione* funzione(std::string_view nome) const;

  // The first line of the function, from dopo on, that calls chiamata:
  // "return rilascia(tolto, ...)" for rilascia. Nothing where none does.
  static std::optional<std::size_t> rigaDellaChiamata(const Funzione& funzione, std::size_t dopo,
                                                      std::string_view chiamata);

  const std::vector<Funzione>& funzioni() const { return funzioni_; }

 private:
  std::vector<Funzione> funzioni_;
  std::vector<std::pair<std::uint_least32_t, std::vector<std::string_view>>> nomi_;  // by line
};

// The code of lista/lista.h, as built into the program.
const Codice& codiceDellaLista();

// The test or the expression a listing line shows inside its parentheses:
// "corrente->next != nullptr" of "while (corrente->next != nullptr) {".
std::string_view condizioneDi(std::string_view riga);

// The statement of a listing line: "nodo* corrente = testa" of
// "    nodo* corrente = testa;".
std::string istruzioneDi(std::string_view riga);

#endif  // FRONT_PASSI_CODICE_H
