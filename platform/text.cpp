/*
 * Pads, cuts and trims text by blanks alone.
 */
#include "platform/text.h"

#include <algorithm>

namespace suite {

std::string blanks(int count) {
  // Without the lower bound a negative count would become a huge size in resize.
  return fitted({}, std::max(count, 0));
}

std::string fitted(std::string_view text, int width) {
  // substr stops at the end of a shorter text, and resize adds the rest.
  std::string result(text.substr(0, width));
  result.resize(width, ' ');
  return result;
}

std::string_view without_leading_blanks(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  return text;
}

std::string_view without_trailing_blanks(std::string_view text) {
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

std::string number_text(std::int64_t number) {
  return blanks(1).append(std::to_string(number)).append(" ");
}

}  // namespace suite
