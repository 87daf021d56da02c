// A scripted console for tests that run the screens without a terminal. The
// clear and each key wait leave a mark in std::cout, so that a test sees
// where they happen; the keys come from a script, and once it runs out the
// keyboard counts as gone.
#ifndef TESTS_CONSOLE_FINTA_H
#define TESTS_CONSOLE_FINTA_H

#include <deque>

namespace console_finta {

inline constexpr char segnoPulisci[] = "[cls]";
inline constexpr char segnoTasto[] = "[tasto]";

// The keys still to be pressed, first at the front.
std::deque<int>& tasti();

}  // namespace console_finta

#endif  // TESTS_CONSOLE_FINTA_H
