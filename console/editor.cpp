#include "editor.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "colonne.h"

namespace console {
namespace {

constexpr char esc = '\x1b';
constexpr std::size_t massimoStoria = 1000;
constexpr std::size_t massimoTesto = 512;  // a prompt's line kept beyond this is not needed

}  // namespace

enum class Editor::Comando : unsigned char {
  nessuno,
  inserisci,
  sinistra,
  destra,
  parolaIndietro,
  parolaAvanti,
  inizio,
  fine,
  cancellaIndietro,
  cancellaAvanti,
  cancellaFinoAllInizio,
  cancellaFinoAllaFine,
  cancellaParola,
  precedente,
  successiva,
  invio,
  ctrlD,
};

namespace {

using Comando = Editor::Comando;

// The code of the one UTF-8 character that makes up testo; nothing when
// testo is not exactly one well-formed character.
std::optional<char32_t> unCarattere(std::string_view testo) {
  std::size_t fine = 0;
  const auto codice = testo.empty() ? std::nullopt : leggiCarattere(testo, fine);
  return fine == testo.size() ? codice : std::nullopt;
}

// A key that inserts itself: a printable ASCII character, or any other
// character but the C1 controls.
bool stampabile(std::string_view tasto) {
  const auto codice = unCarattere(tasto);
  return codice && ((*codice >= 0x20 && *codice < 0x7F) || *codice >= 0xA0);
}

Comando comandoDiControllo(unsigned char byte) {
  switch (byte) {
    case 0x01:
      return Comando::inizio;
    case 0x02:
      return Comando::sinistra;
    case 0x04:
      return Comando::ctrlD;
    case 0x05:
      return Comando::fine;
    case 0x06:
      return Comando::destra;
    case 0x08:
    case 0x7F:
      return Comando::cancellaIndietro;
    case 0x0B:
      return Comando::cancellaFinoAllaFine;
    case 0x0D:
    case 0x0A:
      return Comando::invio;
    case 0x0E:
      return Comando::successiva;
    case 0x10:
      return Comando::precedente;
    case 0x15:
      return Comando::cancellaFinoAllInizio;
    case 0x17:
      return Comando::cancellaParola;
    default:
      return Comando::nessuno;
  }
}

// ESC [ or ESC O, parameters, a final byte. With Ctrl (;5) or Alt (;3),
// Left and Right move by words.
Comando comandoDiSequenza(std::string_view parametri, char finale) {
  const bool aParole = parametri.ends_with(";5") || parametri.ends_with(";3");
  switch (finale) {
    case 'A':
      return Comando::precedente;
    case 'B':
      return Comando::successiva;
    case 'C':
      return aParole ? Comando::parolaAvanti : Comando::destra;
    case 'D':
      return aParole ? Comando::parolaIndietro : Comando::sinistra;
    case 'H':
      return Comando::inizio;
    case 'F':
      return Comando::fine;
    case '~':
      if (parametri == "1" || parametri == "7") {
        return Comando::inizio;
      }
      if (parametri == "4" || parametri == "8") {
        return Comando::fine;
      }
      if (parametri == "3") {
        return Comando::cancellaAvanti;
      }
      return Comando::nessuno;
    default:
      return Comando::nessuno;
  }
}

// Alt with a key: Alt-B and Alt-F move by words, Alt-Backspace deletes one.
Comando comandoConAlt(char tasto) {
  switch (tasto) {
    case 'b':
      return Comando::parolaIndietro;
    case 'f':
      return Comando::parolaAvanti;
    case '\x7f':
      return Comando::cancellaParola;
    default:
      return Comando::nessuno;
  }
}

Comando comandoDel(std::string_view tasto) {
  if (stampabile(tasto)) {
    return Comando::inserisci;
  }
  if (tasto.size() == 1) {
    return comandoDiControllo(static_cast<unsigned char>(tasto[0]));
  }
  if (tasto.size() == 2 && tasto[0] == esc) {
    return comandoConAlt(tasto[1]);
  }
  if (tasto.size() >= 3 && tasto[0] == esc && (tasto[1] == '[' || tasto[1] == 'O')) {
    return comandoDiSequenza(tasto.substr(2, tasto.size() - 3), tasto.back());
  }
  return Comando::nessuno;
}

bool spazio(char c) { return c == ' '; }

void sposta(char direzione, int quante, std::string& uscita) {
  if (quante > 0) {
    uscita += esc;
    uscita += '[';
    uscita += std::to_string(quante);
    uscita += direzione;
  }
}

}  // namespace

void RigaSulTerminale::scritto(std::string_view byte) {
  for (const char c : byte) {
    aggiungi(static_cast<unsigned char>(c));
  }
}

void RigaSulTerminale::aggiungi(unsigned char byte) {
  if (inSequenza_) {
    inSequenza_ = !(byte >= '@' && byte <= '~' && byte != '[');
    return;
  }
  if (byte == static_cast<unsigned char>(esc)) {
    inSequenza_ = true;
    return;
  }
  if (byte == '\n' || byte == '\r') {
    *this = RigaSulTerminale{};
    return;
  }
  if (!troppoLunga_) {
    testo_ += static_cast<char>(byte);
    if (testo_.size() > massimoTesto) {
      testo_.clear();
      troppoLunga_ = true;
    }
  }
  if (byte == '\t') {
    colonne_ = (colonne_ / 8 + 1) * 8;
  } else if (continuazione(byte)) {
    codice_ = (codice_ << 6U) | (byte & 0x3FU);
    if (mancanti_ > 0 && --mancanti_ == 0) {
      colonne_ += static_cast<std::size_t>(larghezzaCarattere(codice_));
    }
  } else if (const std::size_t lunghezza = lunghezzaUtf8(byte); lunghezza > 1) {
    mancanti_ = static_cast<int>(lunghezza - 1);
    codice_ = byte & (0x7FU >> lunghezza);
  } else {
    mancanti_ = 0;
    colonne_ += 1;
  }
}

Editor::Editor(std::vector<std::string>& storia, std::size_t colonna, int larghezza,
               std::string& uscita)
    : storia_(storia), inStoria_(storia.size()) {
  entra(colonna, larghezza, uscita);
}

// A prompt that fills its last row exactly leaves the terminal's cursor
// waiting to wrap, a place no cursor movement can come back to: the line
// starts on the next row instead.
void Editor::entra(std::size_t colonna, int larghezza, std::string& uscita) {
  const auto righe = static_cast<std::size_t>(larghezza);
  colonnaIniziale_ = static_cast<int>(colonna % righe);
  if (colonna > 0 && colonnaIniziale_ == 0) {
    uscita += '\n';
  }
  rigaCursore_ = 0;
}

Editor::Esito Editor::applica(std::string_view tasto, int larghezza, std::string& uscita) {
  const Comando comando = comandoDel(tasto);
  if (comando == Comando::invio) {
    if (cursore_ != testo_.size()) {
      cursore_ = testo_.size();
      ridisegna(larghezza, uscita);
    }
    uscita += '\n';
    if (!testo_.empty() && (storia_.empty() || storia_.back() != testo_)) {
      if (storia_.size() == massimoStoria) {
        storia_.erase(storia_.begin());
      }
      storia_.push_back(testo_);
    }
    return Esito::riga;
  }
  if (comando == Comando::ctrlD && testo_.empty()) {
    return Esito::fineIngresso;
  }
  if (comando == Comando::inserisci && cursore_ == testo_.size()) {
    // At the end of the line the terminal shows the character as it is typed,
    // wrapping on its own at the last column, as its own echo would.
    inserisci(tasto);
    uscita += tasto;
    rigaCursore_ = puntoDi(testo_.size(), larghezza).riga;
    return Esito::continua;
  }
  const std::size_t cursorePrima = cursore_;
  const std::size_t lunghezzaPrima = testo_.size();
  const std::size_t storiaPrima = inStoria_;
  modifica(comando, tasto);
  if (cursore_ != cursorePrima || testo_.size() != lunghezzaPrima || inStoria_ != storiaPrima) {
    ridisegna(larghezza, uscita);
  }
  return Esito::continua;
}

// Changes the line or the cursor for one key.
void Editor::modifica(Comando comando, std::string_view tasto) {
  switch (comando) {
    case Comando::inserisci:
      inserisci(tasto);
      break;
    case Comando::sinistra:
      cursore_ = indietro(cursore_);
      break;
    case Comando::destra:
      cursore_ = avanti(cursore_);
      break;
    case Comando::parolaIndietro:
      cursore_ = parolaIndietro(cursore_);
      break;
    case Comando::parolaAvanti:
      cursore_ = parolaAvanti(cursore_);
      break;
    case Comando::inizio:
      cursore_ = 0;
      break;
    case Comando::fine:
      cursore_ = testo_.size();
      break;
    case Comando::cancellaIndietro:
      cancella(indietro(cursore_), cursore_);
      break;
    case Comando::cancellaAvanti:
    case Comando::ctrlD:
      cancella(cursore_, avanti(cursore_));
      break;
    case Comando::cancellaFinoAllInizio:
      cancella(0, cursore_);
      break;
    case Comando::cancellaFinoAllaFine:
      cancella(cursore_, testo_.size());
      break;
    case Comando::cancellaParola:
      cancella(parolaIndietro(cursore_), cursore_);
      break;
    case Comando::precedente:
      if (inStoria_ > 0) {
        richiama(inStoria_ - 1);
      }
      break;
    case Comando::successiva:
      if (inStoria_ < storia_.size()) {
        richiama(inStoria_ + 1);
      }
      break;
    case Comando::invio:
    case Comando::nessuno:
      break;
  }
}

void Editor::inserisci(std::string_view carattere) {
  testo_.insert(cursore_, carattere);
  cursore_ += carattere.size();
}

void Editor::cancella(std::size_t da, std::size_t a) {
  testo_.erase(da, a - da);
  cursore_ = da;
}

// Shows the line at indice in the history; the new line is the one past the
// last, and it is kept while the history is browsed.
void Editor::richiama(std::size_t indice) {
  if (inStoria_ == storia_.size()) {
    nuova_ = testo_;
  }
  inStoria_ = indice;
  testo_ = indice == storia_.size() ? nuova_ : storia_[indice];
  cursore_ = testo_.size();
}

std::size_t Editor::indietro(std::size_t da) const {
  while (da > 0 && continuazione(static_cast<unsigned char>(testo_[--da]))) {
  }
  return da;
}

std::size_t Editor::avanti(std::size_t da) const {
  if (da < testo_.size()) {
    ++da;
  }
  while (da < testo_.size() && continuazione(static_cast<unsigned char>(testo_[da]))) {
    ++da;
  }
  return da;
}

// To the start of the word before da, as a shell's Ctrl-W: spaces, then the word.
std::size_t Editor::parolaIndietro(std::size_t da) const {
  while (da > 0 && spazio(testo_[da - 1])) {
    --da;
  }
  while (da > 0 && !spazio(testo_[da - 1])) {
    --da;
  }
  return da;
}

std::size_t Editor::parolaAvanti(std::size_t da) const {
  while (da < testo_.size() && spazio(testo_[da])) {
    ++da;
  }
  while (da < testo_.size() && !spazio(testo_[da])) {
    ++da;
  }
  return da;
}

// Where the terminal puts the character that starts at byte fino (or the
// cursor, after the last one): a character too wide for what is left of a
// row goes to the next one. After the last character the column may equal
// the width: the cursor then waits to wrap.
Editor::Punto Editor::puntoDi(std::size_t fino, int larghezza) const {
  Punto punto{0, colonnaIniziale_};
  for (std::size_t i = 0, dopo = 0; i < testo_.size(); i = dopo) {
    dopo = avanti(i);
    const auto occupate = static_cast<int>(colonne(std::string_view(testo_).substr(i, dopo - i)));
    if (punto.colonna + occupate > larghezza) {
      punto = {punto.riga + 1, 0};
    }
    if (i >= fino) {
      break;
    }
    punto.colonna += occupate;
  }
  return punto;
}

// From the terminal's cursor to a point of the line: up, to the row's start,
// then right.
void Editor::vaiA(Punto dove, std::string& uscita) {
  sposta('A', rigaCursore_ - dove.riga, uscita);
  uscita += '\r';
  sposta('C', dove.colonna, uscita);
  rigaCursore_ = dove.riga;
}

// Writes the whole line again from its start and puts the cursor in place.
void Editor::ridisegna(int larghezza, std::string& uscita) {
  vaiA({0, colonnaIniziale_}, uscita);
  uscita += esc;
  uscita += "[J";
  uscita += testo_;
  rigaCursore_ = puntoDi(testo_.size(), larghezza).riga;
  if (cursore_ != testo_.size()) {
    vaiA(puntoDi(cursore_, larghezza), uscita);
  }
}

void Editor::ridisegnaDaCapo(std::string_view prompt, int larghezza, std::string& uscita) {
  uscita += '\r';
  uscita += prompt;
  RigaSulTerminale riga;
  riga.scritto(prompt);
  entra(riga.colonne(), larghezza, uscita);
  ridisegna(larghezza, uscita);
}

}  // namespace console
