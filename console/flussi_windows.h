// The standard streams on Windows, for the rest of the Windows console
// layer: flussi_windows.cpp tells how text crosses the console.
#ifndef CONSOLE_FLUSSI_WINDOWS_H
#define CONSOLE_FLUSSI_WINDOWS_H

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace console::flussi {

// True when the handle is a console.
bool eConsole(HANDLE handle);

// Standard input through the console's UTF-16 line reads, where it is the
// console, and standard output through the filter of visibile.h: once, when
// the console is opened.
void preparaIngresso();

}  // namespace console::flussi

#endif  // CONSOLE_FLUSSI_WINDOWS_H
