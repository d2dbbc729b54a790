#include "platform/code_page.h"

#include <bit>

namespace suite {
namespace {

constexpr std::u32string_view GLYPHS =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(GLYPHS.size() == 256);

constexpr std::size_t FIRST_BEYOND_ASCII = 128;
constexpr char SMALL_SQUARE = '\xFE';

char byte_for(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (first < FIRST_BEYOND_ASCII) return character[0];
  char32_t code = first & (0x7F >> character.size());
  for (const char next : character.substr(1)) code = code << 6 | (next & 0x3F);
  const std::size_t place = GLYPHS.find(code, FIRST_BEYOND_ASCII);
  return place == std::u32string_view::npos ? SMALL_SQUARE : static_cast<char>(place);
}

}  // namespace

char32_t glyph_of(char byte) {
  return GLYPHS[static_cast<unsigned char>(byte)];
}

std::string to_utf8(char32_t glyph) {
  const auto bits = [&](int shift, int mark) {
    return static_cast<char>(mark | (glyph >> shift & 0x3F));
  };
  if (glyph < 0x80) return {static_cast<char>(glyph)};
  if (glyph < 0x800) return {bits(6, 0xC0), bits(0, 0x80)};
  return {bits(12, 0xE0), bits(6, 0x80), bits(0, 0x80)};
}

std::string from_utf8(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const std::string_view character = text.substr(0, utf8_length(text[0]));
    result += byte_for(character);
    text.remove_prefix(character.size());
  }
  return result;
}

int utf8_length(char first) {
  const int leading_ones = std::countl_one(static_cast<unsigned char>(first));
  return leading_ones >= 2 && leading_ones <= 4 ? leading_ones : 1;
}

}  // namespace suite
