// The screens. Every text here is the program's own, written as it must
// appear, typos included; the tests expect each of them, written once, in
// tests/testi.h.
#include <cstdint>
#include <iostream>
#include <iterator>
#include <limits>
#include <locale>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console.h"
#include "rifiuto.h"
#include "schermate.h"

namespace {

// The one error of the program, thrown and caught within one screen: a
// position outside the list, with its code, 1.
struct PosizioneNonCorretta {
  int codice = 1;
};

// Throws away what is left of a word on standard input, up to the blank or
// the new line after it, without keeping any of it. A read error ends it as
// the end of input does.
void scartaRestoDellaParola() {
  std::streambuf* ingresso = std::cin.rdbuf();
  const auto& classico = std::locale::classic();
  try {
    for (auto c = ingresso->sgetc(); !std::char_traits<char>::eq_int_type(c, EOF);
         c = ingresso->snextc()) {
      if (std::isspace(std::char_traits<char>::to_char_type(c), classico)) {
        return;
      }
    }
  } catch (const std::ios_base::failure&) {
    std::cin.setstate(std::ios::badbit);
  }
}

// The stream's exceptions for the life of the object: badbit, so that an
// allocation that fails in the middle of an extraction reaches the screen
// as the bad_alloc it is, instead of a read that found nothing. A read error
// of standard input (a directory, a closed descriptor, EIO) comes as the
// buffer's std::ios_base::failure.
class EccezioniDiLettura {
 public:
  EccezioniDiLettura() { std::cin.exceptions(std::ios::badbit); }
  ~EccezioniDiLettura() { std::cin.exceptions(std::ios::goodbit); }
  EccezioniDiLettura(const EccezioniDiLettura&) = delete;
  EccezioniDiLettura& operator=(const EccezioniDiLettura&) = delete;
  EccezioniDiLettura(EccezioniDiLettura&&) = delete;
  EccezioniDiLettura& operator=(EccezioniDiLettura&&) = delete;
};

// Reads one word into testo. Returns false, and leaves testo as it was, when
// no word came before the end of input or a read error. The stream is made
// good first, so an end of input or a failed read at an earlier prompt does
// not carry over: every prompt waits for its own input. When memory runs out
// on the way, the rest of the word is thrown away, so that no later prompt
// takes a piece of it, and bad_alloc goes on to the screen.
bool leggiParola(std::string& testo) {
  std::cin.clear();
  std::string parola;
  try {
    const EccezioniDiLettura eccezioni;
    if (!(std::cin >> parola)) {
      return false;
    }
  } catch (const std::bad_alloc&) {
    std::cin.clear();
    parola = std::string();
    scartaRestoDellaParola();
    throw;
  } catch (const std::ios_base::failure&) {
    return false;  // standard input cannot be read: as its end
  }
  testo = std::move(parola);
  return true;
}

// A position as read: the number, or what was typed instead.
struct PosizioneLetta {
  std::optional<std::int32_t> numero;
  std::string invece;        // the first characters of the line, where no number was read
  bool fuoriLimiti = false;  // digits, but too many for a position
  bool fine = false;         // the end of input, or a read error
};

// Reads a position. No number where none could be read (letters, a number
// beyond 32 bits, the end of input, a read error: the stream catches that
// one itself, as it throws nothing here); the rest of such a line is thrown
// away, its first characters kept, so that the next prompt starts afresh.
PosizioneLetta leggiPosizione() {
  constexpr std::size_t tenuti = 32;
  std::cin.clear();
  std::int32_t posizione = 0;
  if (std::cin >> posizione) {
    PosizioneLetta letta;
    letta.numero = posizione;
    return letta;
  }
  PosizioneLetta letta;
  letta.fuoriLimiti = posizione == std::numeric_limits<std::int32_t>::max() ||
                      posizione == std::numeric_limits<std::int32_t>::min();
  letta.fine = std::cin.eof() || std::cin.bad();
  if (!letta.fine) {
    std::cin.clear();
    for (int c = std::cin.get(); c != std::char_traits<char>::eof() && c != '\n';
         c = std::cin.get()) {
      if (letta.invece.size() < tenuti) {
        letta.invece += static_cast<char>(c);
      }
    }
  }
  return letta;
}

// In a handout, what was read, after its prompt, as a terminal shows it.
void ricopia(const Vista& vista, std::string_view letto) {
  if (vista.ricopia) {
    std::cout << letto << '\n';
  }
}

// The position read, as it was typed, as far as it is known.
void ricopia(const Vista& vista, const PosizioneLetta& letta) {
  if (!letta.fine) {
    ricopia(vista, letta.numero ? std::to_string(*letta.numero) : letta.invece);
  }
}

// In step mode, the frame of the screen's check that refused the position.
void mostraIlRifiuto(const PosizioneLetta& letta, ListaDiParole& lista, const Vista& vista) {
  if (!vista.rifiuto || letta.fine) {
    return;
  }
  try {
    PosizioneRifiutata rifiuto;
    rifiuto.numero = letta.numero;
    rifiuto.letta = letta.invece;
    rifiuto.fuoriLimiti = letta.fuoriLimiti;
    rifiuto.lunghezza = lista.length();
    const ListaDiParole& letti = lista;
    for (auto parola = letti.begin();
         parola != letti.end() && rifiuto.parole.size() < std::size_t{nodiPerPagina}; ++parola) {
      rifiuto.parole.push_back(*parola);
    }
    vista.rifiuto(rifiuto);
  } catch (const std::bad_alloc&) {
    // No frame: the screen's message says the rest.
  }
}

// Throws PosizioneNonCorretta unless the position names an element.
std::int32_t controllaPosizione(std::optional<std::int32_t> posizione, ListaDiParole& lista) {
  if (!posizione || *posizione < 0 || *posizione >= lista.length()) {
    throw PosizioneNonCorretta{};
  }
  return *posizione;
}

void segnalaErrore(int codice) { std::cerr << "\n\tPosizione non corretta !! errore : " << codice; }

// Memory ran out in the middle of a screen's operation: the list's operations
// leave it exactly as it was on such a failure, so the screen says so and the
// program goes on with the whole list.
void segnalaMemoriaEsaurita() { std::cerr << "\n\tMemoria esaurita !! operazione annullata"; }

void mostraTotale(ListaDiParole& lista) { std::cout << "\n\tdati totali : " << lista.length(); }

// Which end of the list an insertion or a removal screen works at.
enum class Estremo { testa, coda };

Tocco aggiungi(ListaDiParole& lista, Estremo estremo, const Vista& vista) {
  std::string testo;
  Tocco tocco;
  std::cout << (estremo == Estremo::testa ? "\n\tinserimento in testa\n\n"
                                          : "\n\tinserimento in coda\n\n")
            << "\n\n\tinserisci una stringa : ";
  try {
    if (!leggiParola(testo)) {
      std::cout << "\n\tNessun dato inserito!!";
    } else if (ricopia(vista, testo); estremo == Estremo::testa) {
      lista.push_Testa(std::move(testo));
      tocco.posizione = 0;
    } else {
      lista.push_Coda(std::move(testo));
      tocco.posizione = lista.length() - 1;
    }
  } catch (const std::bad_alloc&) {
    segnalaMemoriaEsaurita();
  }
  mostraTotale(lista);
  std::cout << std::endl;
  return tocco;
}

// The word a removal at this end takes away, where there is one; read
// walking the list as a reader does, so that step mode shows the removal's
// own steps alone. The removal at the tail walks the list anyway.
Tocco toltoDa(ListaDiParole& lista, Estremo estremo) {
  Tocco tocco;
  if (lista.length() > 0) {
    try {
      const ListaDiParole& letta = lista;
      tocco.tolto = estremo == Estremo::testa ? *letta.begin()
                                              : *std::next(letta.begin(), lista.length() - 1);
    } catch (const std::bad_alloc&) {
      // The drawing goes without the removed word.
    }
  }
  return tocco;
}

Tocco elimina(ListaDiParole& lista, Estremo estremo) {
  Tocco tocco = toltoDa(lista, estremo);
  if (estremo == Estremo::testa) {
    std::cout << "\n\teliminazione in testa\n\n";
    lista.pop_Testa();
  } else {
    std::cout << "\n\teliminazione in coda\n\n";
    lista.pop_Coda();
  }
  mostraTotale(lista);
  return tocco;
}

}  // namespace

void titolo() {
  console::pulisci();
  std::cout << "\n\t\tEsercitazione di laboratorio : Oggetto Lista\n\n";
}

Tocco aggiungiTesta(ListaDiParole& lista, const Vista& vista) {
  return aggiungi(lista, Estremo::testa, vista);
}

Tocco aggiungiCoda(ListaDiParole& lista, const Vista& vista) {
  return aggiungi(lista, Estremo::coda, vista);
}

Tocco eliminaTesta(ListaDiParole& lista) { return elimina(lista, Estremo::testa); }

Tocco eliminaCoda(ListaDiParole& lista) { return elimina(lista, Estremo::coda); }

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy sharing the nodes, by design
Tocco cercaPosizione(ListaDiParole lista, const Vista& vista) {
  std::string testo;
  Tocco tocco;
  std::cout << "\n\tInserisci la posizione dell'elemento da caricare : ";
  const auto letta = leggiPosizione();
  ricopia(vista, letta);
  try {
    const std::int32_t posizione = controllaPosizione(letta.numero, lista);
    testo = lista.elementAt(posizione);
    std::cout << "\n\tDato alla posizione " << posizione << " : " << testo;
    tocco.posizione = posizione;
  } catch (const PosizioneNonCorretta& errore) {
    mostraIlRifiuto(letta, lista, vista);
    segnalaErrore(errore.codice);
  } catch (const std::bad_alloc&) {
    segnalaMemoriaEsaurita();
  }
  return tocco;
}

Tocco modificaDato(ListaDiParole& lista, const Vista& vista) {
  std::cout << "\n\tmodifica di un dato data la posizione\n\n";
  std::string testo;
  Tocco tocco;
  std::cout << "\n\tInserisci la posizione dell'elemento da modificare : ";
  const auto letta = leggiPosizione();
  ricopia(vista, letta);
  try {
    const std::int32_t posizione = controllaPosizione(letta.numero, lista);
    testo = lista.elementAt(posizione);
    std::cout << "\n\tDato attuale alla posizione " << posizione << " : " << testo;
    std::cout << "\n\tinserisci il nuovo dato : ";
    if (leggiParola(testo)) {
      ricopia(vista, testo);
      lista.modificaAt(posizione, std::move(testo));
      tocco.posizione = posizione;
    } else {
      // No new word: the element keeps its value, and the list's own words say so.
      std::cout << testiLista::nonModificabile;
    }
  } catch (const PosizioneNonCorretta& errore) {
    mostraIlRifiuto(letta, lista, vista);
    segnalaErrore(errore.codice);
  } catch (const std::bad_alloc&) {
    segnalaMemoriaEsaurita();
  }
  return tocco;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy sharing the nodes, by design
Tocco visualizza(ListaDiParole lista) {
  std::cout << "\n\tvisualizzazione della lista\n\n";
  lista.visualizzaLista();
  return {};
}
