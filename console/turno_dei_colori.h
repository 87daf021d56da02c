// The console's colours swapped for a mark, and the end of the program by
// Ctrl-C, in turn. A Windows console shows a mark by swapping its text
// colours, writing, and putting them back (console_windows.cpp); the
// handler of Ctrl-C runs on a thread of its own and ends the process at
// once. Ended in between, the process would leave the console writing in
// swapped colours for good. So the handler waits until no mark is being
// written, and from then on none starts. A mark whose write is stuck (the
// console's output paused) is waited for a while only: the handler then
// puts the colours back itself.
// (On POSIX a mark is reverse video in the text itself: ESC [ 7 m.)
#ifndef CONSOLE_TURNO_DEI_COLORI_H
#define CONSOLE_TURNO_DEI_COLORI_H

#include <atomic>
#include <chrono>
#include <mutex>

namespace console {

class TurnoDeiColori {
 public:
  // Runs scrivi, which swaps the colours, writes and puts them back; once
  // the program is ending, runs nothing and returns false.
  template <class Scrivi>
  bool scrivi(Scrivi&& scrivi) {
    if (finito_) {
      return false;
    }
    const std::lock_guard turno(segno_);
    if (finito_) {
      return false;
    }
    scrivi();
    return true;
  }

  // For whoever ends the program: waits until no mark is being written (at
  // most attesa), and lets none start from then on. False when a mark was
  // still being written after attesa, its colours still swapped.
  bool chiudi(std::chrono::milliseconds attesa) {
    const bool preso = segno_.try_lock_for(attesa);
    finito_ = true;
    if (preso) {
      segno_.unlock();
    }
    return preso;
  }

 private:
  std::timed_mutex segno_;
  std::atomic<bool> finito_ = false;
};

}  // namespace console

#endif  // CONSOLE_TURNO_DEI_COLORI_H
