#pragma once

#include <string>
#include <string_view>

// Chart names, descriptions and the words a user typed are printed to a terminal: a control
// character in them must neither run as a terminal command nor break a one-line message.
namespace fretlore::cli {

// The text with every control character (C0, DEL and the C1 range) and every byte that is not
// part of valid UTF-8 written as \xNN, and tab, line feed and carriage return as \t, \n, \r.
// Printable text, accented letters included, is unchanged.
std::string Printable(std::string_view text);

// The length of the valid UTF-8 character that starts the text, or 0 when its first byte starts
// none (a stray continuation byte, an overlong form, a surrogate, a cut-off sequence).
std::size_t Utf8CharacterLength(std::string_view text);

} // namespace fretlore::cli
