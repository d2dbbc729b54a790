#include "platform/input.h"

#include <string_view>

#include "platform/case_folding.h"

namespace suite {
namespace {

/// Scan codes run along the rows of the keyboard.
struct KeyRow {
  std::string_view keys;
  std::size_t first_scan;
};

constexpr KeyRow KEY_ROWS[] = {
    {"1234567890", 120},
    {"QWERTYUIOP", 16},
    {"ASDFGHJKL", 30},
    {"ZXCVBNM", 44},
};

}  // namespace

Scan alt_scan(char character) {
  for (const auto& [keys, first_scan] : KEY_ROWS) {
    const std::size_t place = keys.find(fold_case(character));
    if (place != std::string_view::npos) return static_cast<Scan>(first_scan + place);
  }
  return Scan::none;
}

}  // namespace suite
