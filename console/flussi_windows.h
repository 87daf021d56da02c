// The standard streams on Windows, for the rest of the Windows console
// layer: flussi_windows.cpp tells how text crosses the console.
#ifndef CONSOLE_FLUSSI_WINDOWS_H
#define CONSOLE_FLUSSI_WINDOWS_H

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>
#include <string_view>

namespace console::flussi {

// True when the handle is a console.
bool eConsole(HANDLE handle);

// Standard input through the console's UTF-16 line reads, where it is the
// console, and standard output through the filter of visibile.h: once, when
// the console is opened.
void preparaIngresso();

// What the console shows since it was last cleared, as it reached it: the
// program's text (standard output and standard error, where each is the
// console) and the echo of the lines typed (schermo_scritto.h). A screen
// starts at each clear, on a console of colonne by righe.
void nuovaSchermata(int colonne, int righe);
const std::string& schermataScritta();

// Writes a screen again after a clear, as it reached the console the
// first time: past the filter of visibile.h, which it went through then.
void scriviDiNuovo(std::string_view scritta);

}  // namespace console::flussi

#endif  // CONSOLE_FLUSSI_WINDOWS_H
