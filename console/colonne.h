// How many columns text takes on a terminal, for whatever must line up or
// wrap: the line editor, and the drawing of the list.
#ifndef CONSOLE_COLONNE_H
#define CONSOLE_COLONNE_H

#include <cstddef>
#include <string_view>

namespace console {

// Columns a character takes on a terminal: 0 for a combining mark, 2 for a
// wide (East Asian, emoji) character, 1 otherwise.
int larghezzaCarattere(char32_t codice);

// Columns UTF-8 text takes, with no tabs, new lines or control characters
// in it; a malformed byte takes one column.
std::size_t colonne(std::string_view testo);

// The longest start of testo that takes at most massimo columns, cut
// between characters.
std::string_view inizioEntro(std::string_view testo, std::size_t massimo);

}  // namespace console

#endif  // CONSOLE_COLONNE_H
