// UTF-8 characters and how many columns they take on a terminal: the one
// decoder of UTF-8 of the program, for whatever reads keys, shows words,
// follows the terminal's cursor or lines the drawing up.
#ifndef CONSOLE_COLONNE_H
#define CONSOLE_COLONNE_H

#include <cstddef>
#include <optional>
#include <string_view>

namespace console {

// The length of the UTF-8 character whose first byte is primo: 2 to 4, and 1
// for an ASCII byte or one that starts no character.
std::size_t lunghezzaUtf8(unsigned char primo);

// True for a printable ASCII character, a blank to a tilde.
inline bool asciiStampabile(unsigned char byte) { return byte >= 0x20 && byte < 0x7F; }

// True for a byte that continues a UTF-8 character.
inline bool continuazione(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// Whether byte may stand at posizione (1 to 3) in a character whose first
// byte is primo: the ranges of well-formed UTF-8, which leave out overlong
// forms, surrogates and codes beyond U+10FFFF.
bool seguitoValido(unsigned char primo, std::size_t posizione, unsigned char byte);

// How the bytes that start a character stand: a whole character, the start
// of one still short of bytes, or no character (its first byte is then a
// stray byte of its own). Every reader of UTF-8 here, whole texts or a byte
// at a time, decides with this.
enum class InizioUtf8 { intero, incompleto, malformato };
InizioUtf8 comeInizia(std::string_view byte);

// The character of testo at byte i, and i moved past it; nothing, and i moved
// one byte on, where no well-formed character starts (overlong forms,
// surrogates and codes beyond U+10FFFF included).
std::optional<char32_t> leggiCarattere(std::string_view testo, std::size_t& i);

// Columns a character takes on a terminal, as glibc's wcwidth measures it
// in a UTF-8 locale (which the console chooses at start): 0 for a combining
// mark or a zero-width character, 2 for a wide one, 1 otherwise, and -1 for
// one that is not printable. The Windows build has the same figures from a
// table generated from wcwidth (larghezze.h).
int larghezzaCarattere(char32_t codice);

// Columns UTF-8 text takes, with no tabs, new lines or control characters
// in it; a malformed byte, or a character that is not printable, takes one.
std::size_t colonne(std::string_view testo);

// The longest start of testo that takes at most massimo columns, cut
// between whole characters: the marks of zero width that follow the last
// character kept stay with it.
std::string_view inizioEntro(std::string_view testo, std::size_t massimo);

}  // namespace console

#endif  // CONSOLE_COLONNE_H
