// Words typed by the user are shown, never obeyed. A word may hold control
// characters (from a file, a paste, an arrow typed at a prompt); written raw
// to a terminal they would move the cursor, switch screens or turn on mouse
// reporting. On a terminal, standard output therefore passes through a filter
// that writes them in a visible form:
//
//   C0 controls and DEL   caret notation: ESC as ^[, 0x01 as ^A, DEL as ^?
//   C1 controls           U+0080-U+009F (UTF-8 C2 80-C2 9F) as \u0080-\u009f
//   bytes that are not    \x followed by two hexadecimal digits: a bare 0x9B
//   part of valid UTF-8   (an 8-bit CSI) as \x9b, Latin-1 'é' as \xe9
//
// The program's own texts hold no control characters but the new line and
// the tab, which a word can never hold (they end it), so those two pass
// as they are, and so does every well-formed character that is not a
// control. The clear of the screen goes around the filter.
#ifndef CONSOLE_VISIBILE_H
#define CONSOLE_VISIBILE_H

#include <array>
#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace console {

// A C0 control character or DEL, but the new line and the tab; and its
// caret form: ^@ to ^_ for 0x00-0x1F, ^? for DEL (as a terminal's own line
// mode echoes it, too).
bool controlloC0(unsigned char byte);
std::array<char, 2> formaCaret(unsigned char byte);

// What the filter writes for the bytes of a text: the text with its control
// characters and stray bytes in visible form.
std::string inFormaVisibile(std::string_view testo);

// A stream buffer that writes to another one, with control characters in
// visible form. It keeps no buffer of its own, so what goes around it
// (scriviGrezzo) lands in order.
class FiltroVisibile : public std::streambuf {
 public:
  explicit FiltroVisibile(std::streambuf* destinazione) : destinazione_(destinazione) {}

  // Writes bytes as they are, after anything already written.
  void scriviGrezzo(std::string_view byte);

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  void scrivi(std::string_view testo);
  void emetti(std::string_view byte);
  void emettiSospesi();
  void comincia(unsigned char byte);
  void continua(unsigned char byte);
  void esamina();
  unsigned char primoSospeso() const { return static_cast<unsigned char>(sospesi_[0]); }

  std::streambuf* destinazione_;
  // The start of a UTF-8 character whose next bytes have not come yet.
  std::array<char, 4> sospesi_{};
  std::size_t quantiSospesi_ = 0;
};

// Puts the filter between flusso and its buffer for the rest of the run
// (once: later calls return the same filter).
FiltroVisibile& filtra(std::ostream& flusso);

}  // namespace console

#endif  // CONSOLE_VISIBILE_H
