// A paste on a Windows console, which gives it no mark of its own: a
// classic console (and Windows Terminal, without virtual-terminal input)
// puts a paste into the console's input as the key events of its
// characters, all at once. A key typed alone comes with at most its own
// release behind it, and a key held down repeats its own press with no
// release between; so a key press read with another press already waiting
// behind it, after a release or of another key, came with it: a paste.
// (A POSIX terminal brackets a paste between two markers: tasti.h.)
#ifndef CONSOLE_INCOLLATO_WINDOWS_H
#define CONSOLE_INCOLLATO_WINDOWS_H

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <span>

namespace console {

// True when the events waiting behind a key press of this virtual-key code
// hold another key press that came together with it.
bool conAltriTasti(WORD tasto, std::span<const INPUT_RECORD> inAttesa);

// Keys that only change others (Shift, Ctrl, Alt, the locks, Windows).
bool soloModificatore(WORD tasto);

}  // namespace console

#endif  // CONSOLE_INCOLLATO_WINDOWS_H
