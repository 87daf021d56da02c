// The columns of a code point from a table generated from glibc's wcwidth
// (genera_larghezze.cpp): for the Windows console, which has no wcwidth of
// its own, so that both builds lay out text alike.
#ifndef CONSOLE_LARGHEZZE_H
#define CONSOLE_LARGHEZZE_H

namespace console {

// 0, 1 or 2 columns, or -1 for a code point that is not printable, as
// wcwidth says in C.UTF-8.
int larghezzaDallaTabella(char32_t codice);

}  // namespace console

#endif  // CONSOLE_LARGHEZZE_H
