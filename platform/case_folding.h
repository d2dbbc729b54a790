#pragma once

#include <array>
#include <string_view>

namespace suite {

struct CasePair {
  unsigned char lower;
  unsigned char upper;
};

/// The letters beyond ASCII that have a capital, by their codes in code page 850.
inline constexpr std::array<CasePair, 32> CASE_FOLD_PAIRS = {{
    {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0xB6}, {0x84, 0x8E}, {0x85, 0xB7}, {0x86, 0x8F},
    {0x87, 0x80}, {0x88, 0xD2}, {0x89, 0xD3}, {0x8A, 0xD4}, {0x8B, 0xD8}, {0x8C, 0xD7},
    {0x8D, 0xDE}, {0x91, 0x92}, {0x93, 0xE2}, {0x94, 0x99}, {0x95, 0xE3}, {0x96, 0xEA},
    {0x97, 0xEB}, {0x98, 0x59}, {0x9B, 0x9D}, {0xA0, 0xB5}, {0xA1, 0xD6}, {0xA2, 0xE0},
    {0xA3, 0xE9}, {0xA4, 0xA5}, {0xA6, 0x41}, {0xA7, 0x4F}, {0xC6, 0xC7}, {0xE4, 0xE5},
    {0xE7, 0xE8}, {0xEC, 0xED},
}};

/// The capital of a byte, or the byte itself where it has none. Inline: sorting lives on it.
inline char fold_case(char byte) {
  static constexpr auto CAPITALS = [] {
    std::array<unsigned char, 256> capitals{};
    for (int code = 0; code < 256; ++code) {
      capitals[code] = code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
    }
    for (const auto [lower, upper] : CASE_FOLD_PAIRS) capitals[lower] = upper;
    return capitals;
  }();
  return static_cast<char>(CAPITALS[static_cast<unsigned char>(byte)]);
}

/// Whether `a` comes before `b` in unsigned byte order, once both are folded.
inline bool less_ignoring_case(std::string_view a, std::string_view b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    const auto folded_a = static_cast<unsigned char>(fold_case(a[i]));
    const auto folded_b = static_cast<unsigned char>(fold_case(b[i]));
    if (folded_a != folded_b) return folded_a < folded_b;
  }
  return a.size() < b.size();
}

/// Whether two texts are the same once both are folded.
inline bool equal_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && !less_ignoring_case(a, b) && !less_ignoring_case(b, a);
}

}  // namespace suite
