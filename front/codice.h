// The list's own code, as step mode shows it beside each frame: the lines
// of lista/lista.h, copied into the program as it is built (so the listing
// is always the code that runs), cut into the functions the steps are told
// from. A function's listing keeps the lines of its algorithm and leaves out
// those there for the steps alone: the making of its Traccia and each
// report, traccia(...); a test told as it is evaluated,
// traccia.prova(azione, test), shows as the test, and traccia.copia(x) as x.
#ifndef FRONT_CODICE_H
#define FRONT_CODICE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct RigaDiCodice {
  std::uint_least32_t numero = 0;  // in lista.h, from 1
  std::string testo;               // as the listing shows it
  // A statement that tells no step of its own (std::int32_t contatore = 0):
  // the step told after the next line stands for it as well.
  bool muta = false;
  // Where the line starts a for over more lines: the line of its step
  // ("corrente = corrente->next) {").
  std::optional<std::size_t> passoDelFor;
};

struct Funzione {
  std::string nome;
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

// The three parts of a for statement, "for (inizio; prova; passo) {", and
// the listing line each is on.
struct PartiDelFor {
  std::string inizio;
  std::string passo;
  std::size_t rigaDelPasso = 0;  // in the function's listing
};

class Codice {
 public:
  // The functions of these lines of a file (the first is line 1).
  explicit Codice(std::span<const std::string_view> righe);

  // The line a step reported from riga ran: riga itself where the listing
  // shows it (a test, a return), or else the last line the listing shows
  // before it (the statement a report follows). Nothing outside the
  // functions.
  std::optional<Posto> posto(std::uint_least32_t riga) const;

  // The first line of the function, from dopo on, that calls chiamata:
  // "return rilascia(tolto, ...)" for rilascia. Nothing where none does.
  static std::optional<std::size_t> rigaDellaChiamata(const Funzione& funzione, std::size_t dopo,
                                                      std::string_view chiamata);

  // The parts of the for statement whose first line is at posto; nothing
  // where that line starts no for.
  static std::optional<PartiDelFor> partiDelFor(const Posto& posto);

  const std::vector<Funzione>& funzioni() const { return funzioni_; }

 private:
  std::vector<Funzione> funzioni_;
};

// The code of lista/lista.h, as built into the program.
const Codice& codiceDellaLista();

// The test or the expression a listing line shows inside its parentheses:
// "corrente->next != nullptr" of "while (corrente->next != nullptr) {"; of
// a for, its test, "corrente != nullptr" of
// "for (const nodo* corrente = testa; corrente != nullptr;".
std::string_view condizioneDi(std::string_view riga);

#endif  // FRONT_CODICE_H
