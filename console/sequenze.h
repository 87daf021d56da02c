// The escape sequences in what is written to a terminal, followed one byte
// at a time, so that whoever follows the terminal's text (the cursor model,
// the last line a prompt ends on) skips them alike: ESC, then for a CSI
// (ESC [) parameters and intermediates up to a final byte from '@' to '~';
// any other escape, ESC, intermediates (' ' to '/') and one final byte.
#ifndef CONSOLE_SEQUENZE_H
#define CONSOLE_SEQUENZE_H

namespace console {

class Sequenze {
 public:
  // Takes the next byte; true when it belongs to an escape sequence, and so
  // shows nothing.
  bool leggi(unsigned char byte);

  // Right after the byte that ended a CSI: its final byte, and its first
  // parameter (0 where it has none); a final of 0 otherwise.
  char finaleCsi() const { return csi_ ? finale_ : '\0'; }
  // Right after the byte that ended an escape of two bytes (ESC M): that
  // byte; 0 otherwise.
  char finaleEsc() const { return csi_ ? '\0' : finale_; }
  // In the middle of a sequence: the next byte belongs to it.
  bool inCorso() const { return stato_ != Stato::testo; }
  int parametro() const { return parametro_; }

 private:
  enum class Stato { testo, dopoEsc, csi };
  Stato stato_ = Stato::testo;
  bool primoParametro_ = true;  // the digits read are the first parameter's
  int parametro_ = 0;
  char finale_ = 0;
  bool csi_ = false;  // finale_ ended a CSI
};

}  // namespace console

#endif  // CONSOLE_SEQUENZE_H
