#pragma once

#include <string>
#include <string_view>

namespace suite {

/// The glyph of a byte in code page 437. Control codes have glyphs too; code 0 is a blank.
char32_t glyph_of(char byte);

/// A glyph of up to 16 bits, as all of the code page's are, in UTF-8.
std::string to_utf8(char32_t glyph);

/// The host's text (a path, a typed letter) in code page 437; a small square for what it lacks.
std::string from_utf8(std::string_view text);

/// How many bytes the UTF-8 character has that begins with `first`.
int utf8_length(char first);

}  // namespace suite
