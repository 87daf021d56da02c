// The terminal as the source of the keys' bytes and of the lines readline
// reads, and the wait for a byte or for a signal that the screen must be
// drawn again.
#ifndef CONSOLE_BYTE_TERMINALE_POSIX_H
#define CONSOLE_BYTE_TERMINALE_POSIX_H

#include <array>
#include <cstddef>
#include <string_view>

#include "tasti.h"

namespace console::terminale {

// Waits at most attesaMs (forever when < 0) for a byte to read from the
// terminal (or for the terminal to be gone: the read will tell), unless the
// process is continued in the foreground or the terminal's size changes
// first: each is told once, the continue first. SIGCONT and SIGWINCH are
// let in only while it waits, so that none is missed.
enum class Attesa { byte, scaduta, ripresa, ridimensionata };
Attesa attendiByte(int attesaMs);

// The terminal as a source of bytes, with the byte a key gave back.
//
// It reads one byte at a time, so that what follows a key or the Enter that
// ends a line stays in the terminal's queue for whoever reads next (the
// terminal's own line mode, the shell after the program); in the middle of
// a bracketed paste, where everything is the paste's, it reads all that has
// arrived at once. Bytes it knows to be queued (typed ahead, or a paste
// that a terminal does not bracket) are read without a wait for each.
//
// A stop (Ctrl-Z) empties the terminal's input queue, and with it the
// closing marker of a paste still arriving: so when the process is
// continued in the middle of a paste, the closing marker is given in its
// place, and whoever reads the paste (the key decoder, readline) ends it
// there.
class ByteDelTerminale : public FonteDiByte {
 public:
  // A byte is at hand (given back, read ahead in a paste, or of a marker):
  // no need to wait for the terminal.
  bool haInSerbo() const {
    return rimandato() >= 0 || !dati_.empty() || inizio_ < fine_ || inCodaSicuri();
  }
  // The terminal is gone: reads end at once.
  bool finiti() const { return finiti_ && !haInSerbo(); }
  // A wait saw bytes to read: how many the terminal's queue holds.
  void misuraLaCoda();

 protected:
  int prendi(int attesaMs) override;
  void alConfine(Confine confine) override;

 private:
  // Waits at most attesaMs (forever when < 0) for a byte to read; 0 when
  // none came in time, 1 when one can be read, -1 when the process was
  // continued in the middle of a paste.
  int attendi(int attesaMs);
  bool continuatoNellIncollato();
  int dalSerbo();
  bool inCodaSicuri() const;

  bool finiti_ = false;
  std::array<char, 4096> blocco_{};  // read ahead in a paste
  std::size_t inizio_ = 0;
  std::size_t fine_ = 0;
  long ripreseViste_ = 0;  // the continues the paste knows of
  // Bytes the terminal's queue held when last measured, not read since. A
  // stop empties the queue: a continue since then makes them unknown.
  std::size_t inCoda_ = 0;
  long ripreseInCoda_ = 0;
  std::string_view dati_;  // a closing marker given in place of the lost one
};
ByteDelTerminale& byteDelTerminale();

}  // namespace console::terminale

#endif  // CONSOLE_BYTE_TERMINALE_POSIX_H
