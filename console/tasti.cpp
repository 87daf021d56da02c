#include "tasti.h"

#include <string_view>
#include <utility>

#include "colonne.h"
#include "console.h"

namespace console {

ConfiniIncollato::Confine ConfiniIncollato::segui(unsigned char byte) noexcept {
  const std::string_view atteso = dentro_ ? fineIncollato : inizioIncollato;
  if (byte == static_cast<unsigned char>(atteso[trovati_])) {
    ++trovati_;
  } else {
    trovati_ = byte == static_cast<unsigned char>(atteso.front()) ? 1 : 0;
  }
  if (trovati_ < atteso.size()) {
    return Confine::nessuno;
  }
  trovati_ = 0;
  dentro_ = !dentro_;
  return dentro_ ? Confine::apre : Confine::chiude;
}

int FonteDiByte::leggi(int attesaMs) {
  if (rimandato_ >= 0) {
    confine_ = Confine::nessuno;
    return std::exchange(rimandato_, -1);
  }
  const int byte = prendi(attesaMs);
  confine_ = byte < 0 ? Confine::nessuno : confini_.segui(static_cast<unsigned char>(byte));
  if (confine_ != Confine::nessuno) {
    alConfine(confine_);
  }
  return byte;
}

namespace {

constexpr int esc = 0x1b;
constexpr int bel = 0x07;
// The 8-bit forms of ESC [ and ESC O, sent by terminals set for 8-bit
// controls, as single bytes or as the UTF-8 of U+009B and U+008F.
constexpr int csi8 = 0x9b;
constexpr int ss3_8 = 0x8f;
constexpr unsigned char c2 = 0xc2;  // the UTF-8 of U+0080 to U+00BF starts with it

// Reads the bytes of one key, keeping them in the key.
class Lettore {
 public:
  explicit Lettore(FonteDiByte& fonte) : fonte_(fonte) {}

  Tasto leggi() {
    const int primo = fonte_.leggi(-1);
    if (primo < 0) {
      return {fineTasti, {}};
    }
    tasto_.byte += static_cast<char>(primo);
    tasto_.codice = daPrimo(primo);
    return tasto_;
  }

 private:
  // Each byte of the rest of a key, each within the wait of the one before.
  int seguito() {
    const int byte = fonte_.leggi(attesaSeguitoMs);
    if (byte >= 0) {
      tasto_.byte += static_cast<char>(byte);
    }
    return byte;
  }

  // A byte read that starts the next key.
  void rimanda(int byte) {
    tasto_.byte.pop_back();
    fonte_.rimanda(byte);
  }

  // The key that starts with the byte primo.
  int daPrimo(int primo) {
    if (primo == esc) {
      return dopoEscape();
    }
    if (primo == csi8) {
      restoCsi();
      return tastoEsteso;
    }
    if (primo == ss3_8) {
      restoSs3();
      return tastoEsteso;
    }
    if (primo >= 0xC2 && primo <= 0xF4) {
      return restoUtf8(primo);
    }
    return primo;
  }

  // What follows ESC within the wait makes one key with it: an escape
  // sequence, a terminal's answer string, or Alt with a key. ESC alone, with
  // nothing after it within the wait, is a key of its own.
  int dopoEscape() {
    const int secondo = seguito();
    if (secondo < 0) {
      return esc;
    }
    if (secondo == '[') {
      restoCsi();
      if (fonte_.confine() == FonteDiByte::Confine::apre) {
        return restoIncollato();
      }
    } else if (secondo == 'O') {
      restoSs3();
    } else if (apreStringa(secondo)) {
      restoStringa();
    } else {
      daPrimo(secondo);  // Alt with a key, Alt with an arrow included
    }
    return tastoEsteso;
  }

  // CSI: parameters and intermediates up to a final byte from '@' to '~'.
  // Two forms carry more: the Linux console's function keys, ESC [ [ and a
  // letter; and old-style mouse reports, ESC [ M and three bytes.
  void restoCsi() {
    int byte = seguito();
    if (byte == '[') {
      seguito();
      return;
    }
    const bool vecchioMouse = byte == 'M';
    while (byte >= 0 && !(byte >= '@' && byte <= '~')) {
      byte = seguito();
    }
    if (vecchioMouse) {
      for (int i = 0; i < 3 && seguito() >= 0; ++i) {
      }
    }
  }

  // SS3 (ESC O): parameters, as in ESC O 1;2P, then one final byte.
  void restoSs3() {
    int byte = seguito();
    while (byte >= 0x20 && byte <= 0x3F) {
      byte = seguito();
    }
  }

  static bool apreStringa(int byte) {
    return byte == ']' || byte == 'P' || byte == '_' || byte == '^' || byte == 'X';
  }

  // A terminal's answer string (OSC, DCS, APC, PM, SOS) runs to BEL or to
  // ESC \; a pause in the middle ends it too.
  void restoStringa() {
    for (int byte = seguito(); byte >= 0; byte = seguito()) {
      if (byte == bel) {
        return;
      }
      if (byte == esc) {
        const int dopo = seguito();
        if (dopo != '\\' && dopo >= 0) {
          rimanda(dopo);
        }
        return;
      }
    }
  }

  // A paste, after its opening marker: one key however long, read through
  // its closing marker with no wait for each byte (a long paste arrives in
  // pieces) and thrown away, so that nothing of it is left for the keys,
  // prompts or shell after it. The key's bytes are the two markers. A paste
  // whose closing marker never comes ends with the source.
  int restoIncollato() {
    do {
      if (fonte_.leggi(-1) < 0) {
        return fineTasti;
      }
    } while (fonte_.confine() != FonteDiByte::Confine::chiude);
    tasto_.byte += fineIncollato;
    return tastoEsteso;
  }

  // The continuation bytes of a UTF-8 character whose first byte is primo;
  // U+009B and U+008F go on as the 8-bit CSI and SS3 they stand for.
  int restoUtf8(int primo) {
    const std::size_t quanti = lunghezzaUtf8(static_cast<unsigned char>(primo)) - 1;
    for (std::size_t i = 0; i < quanti; ++i) {
      const int byte = seguito();
      if (byte < 0) {
        break;
      }
      if (!seguitoValido(static_cast<unsigned char>(primo), i + 1,
                         static_cast<unsigned char>(byte))) {
        rimanda(byte);
        break;
      }
      if (primo == c2 && byte == csi8) {
        restoCsi();
      } else if (primo == c2 && byte == ss3_8) {
        restoSs3();
      }
    }
    return tastoEsteso;
  }

  FonteDiByte& fonte_;
  Tasto tasto_;
};

}  // namespace

Tasto decodificaTasto(FonteDiByte& fonte) { return Lettore(fonte).leggi(); }

int codiceConNome(const Tasto& tasto) {
  struct Nome {
    std::string_view byte;
    int codice;
  };
  // ESC [ and ESC O (normal and application cursor keys), and the
  // ESC [ n ~ forms of Home and End of the Linux console, rxvt and others.
  static constexpr Nome nomi[] = {
      {"\x1b[C", tastoDestra},   {"\x1bOC", tastoDestra},  {"\x1b[D", tastoSinistra},
      {"\x1bOD", tastoSinistra}, {"\x1b[H", tastoInizio},  {"\x1bOH", tastoInizio},
      {"\x1b[1~", tastoInizio},  {"\x1b[7~", tastoInizio}, {"\x1b[F", tastoFine},
      {"\x1bOF", tastoFine},     {"\x1b[4~", tastoFine},   {"\x1b[8~", tastoFine},
  };
  if (tasto.codice == tastoEsteso) {
    for (const Nome& nome : nomi) {
      if (tasto.byte == nome.byte) {
        return nome.codice;
      }
    }
  }
  return tasto.codice;
}

}  // namespace console
