#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace suite {

/// The length of a text, as columns are counted.
inline int length(std::string_view text) {
  return static_cast<int>(text.size());
}

/// `count` blanks; none for a count below 1.
std::string blanks(int count);

/// `text` cut to `width`, or filled up to it with blanks.
std::string fitted(std::string_view text, int width);

std::string_view without_leading_blanks(std::string_view text);
std::string_view without_trailing_blanks(std::string_view text);

/// A number of 0 or more as the suite writes it: a blank, the digits, a blank.
std::string number_text(std::int64_t number);

}  // namespace suite
