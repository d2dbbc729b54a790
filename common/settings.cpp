/*
 * Reads the number at the start of a setting file, checks its range, and maps the sort choice to a
 * record field. Values are returned as float even when read as whole numbers, so callers compare
 * both kinds in the same way.
 */
#include "common/settings.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/failure.h"
#include "platform/text_reader.h"

namespace suite {
namespace {

template <typename Number>
bool fits(double value) {
  // lowest() is needed because min() of a floating type is its smallest positive value. A NaN
  // fails both comparisons and does not fit.
  return value >= std::numeric_limits<Number>::lowest() &&
         value <= std::numeric_limits<Number>::max();
}

}  // namespace

float read_setting_value(Files& files, std::string_view name, FileNumber number, ReadingType type) {
  double value = TextReader(files.open(name, number, OpenMode::read)).read_number();
  // Rounded before the range check, so 32767.4 passes as 32767 while 32767.5 becomes 32768 and
  // fails.
  if (type == WHOLE_NUMBER_READ) value = std::nearbyint(value);
  if (type == WHOLE_NUMBER_READ ? !fits<std::int16_t>(value) : !fits<float>(value)) {
    throw Failure(ERR_OVERFLOW, name);
  }
  return static_cast<float>(value);
}

std::optional<Field> key_field_of(SortChoice choice) {
  // The match is exact, so an unrounded 1.5 selects no field.
  if (choice == 1) return Field::category;
  if (choice == 2) return Field::item;
  if (choice == 3) return Field::location;
  return std::nullopt;
}

}  // namespace suite
