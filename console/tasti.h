// One key press from the bytes a terminal sends for it: an escape sequence
// (an arrow, a function key, also ESC O 1;2P and the Linux console's
// ESC [ [ A, and their 8-bit forms, CSI and SS3 as single bytes or in
// UTF-8), Alt with a key (ESC and the key), a mouse report, a terminal's
// answer string (OSC, DCS, APC, PM, SOS, to BEL or ESC \), a bracketed
// paste (ESC [ 200 ~ to ESC [ 201 ~, however long) and a UTF-8 character
// are each one key. A lone ESC is a key once nothing follows it within
// attesaSeguitoMs.
#ifndef CONSOLE_TASTI_H
#define CONSOLE_TASTI_H

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

// How long the rest of a key may lag behind its first byte. A lone ESC is
// told from the start of an escape sequence (or from Alt with a key) by this
// wait, so it is also how long a lone ESC takes. 100 ms, as vim's
// ttimeoutlen and most full-screen programs: a sequence split on a slow
// link still arrives whole, and a person does not notice the wait.
inline constexpr int attesaSeguitoMs = 100;

// Bracketed paste: a terminal that was asked for it (ESC [ ? 2004 h) sends
// a paste between these two markers.
inline constexpr std::string_view inizioIncollato = "\x1b[200~";
inline constexpr std::string_view fineIncollato = "\x1b[201~";

// Follows the markers of bracketed paste in bytes read one at a time: the
// opening one outside a paste, the closing one inside. Both start with ESC,
// and hold no other.
class ConfiniIncollato {
 public:
  // What a byte ends: the opening marker, the closing one, or neither.
  enum class Confine { nessuno, apre, chiude };

  Confine segui(unsigned char byte) noexcept;
  // True between a paste's markers.
  bool dentro() const noexcept { return dentro_; }

 private:
  bool dentro_ = false;
  std::size_t trovati_ = 0;  // how much of the next marker has been read
};

// Where the bytes of keys come from, with the boundaries of a bracketed
// paste found as they pass: whoever reads them (the key decoder, readline)
// is told where a paste starts and ends, and never looks for its markers.
class FonteDiByte {
 public:
  using Confine = ConfiniIncollato::Confine;

  FonteDiByte() = default;
  virtual ~FonteDiByte() = default;
  FonteDiByte(const FonteDiByte&) = delete;
  FonteDiByte& operator=(const FonteDiByte&) = delete;
  FonteDiByte(FonteDiByte&&) = delete;
  FonteDiByte& operator=(FonteDiByte&&) = delete;

  // The next byte, waiting at most attesaMs (forever when < 0); -1 when
  // none came in time or the source has ended.
  int leggi(int attesaMs);
  // Gives back a byte read that belongs to what comes next: the next read
  // returns it.
  void rimanda(int byte) { rimandato_ = byte; }

  // What the byte just read ended: a paste's opening marker, its closing
  // one, or neither.
  Confine confine() const { return confine_; }
  // True between a paste's markers.
  bool nellIncollato() const { return confini_.dentro(); }

 protected:
  // The next byte from the source itself.
  virtual int prendi(int attesaMs) = 0;
  // Told each time a byte ends a marker.
  virtual void alConfine(Confine /*confine*/) {}
  // The byte given back and not read again; -1 where there is none.
  int rimandato() const { return rimandato_; }

 private:
  int rimandato_ = -1;
  ConfiniIncollato confini_;
  Confine confine_ = Confine::nessuno;
};

// A key: its code (0-255 for a key of one byte, tastoEsteso for one of
// several, fineTasti once the source has ended) and the bytes that made it.
struct Tasto {
  int codice = 0;
  std::string byte;
};

// Reads one key from fonte, and no byte of the next one.
Tasto decodificaTasto(FonteDiByte& fonte);

// The key's code, with the arrows Right and Left, Home and End by name
// (console.h: tastoDestra...), in the forms terminals send for them.
int codiceConNome(const Tasto& tasto);

}  // namespace console

#endif  // CONSOLE_TASTI_H
