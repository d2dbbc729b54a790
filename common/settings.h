#pragma once

#include <optional>
#include <string_view>

#include "common/record.h"
#include "platform/files.h"

// A setting file is text that begins with a number. The programs only read them.

namespace suite {

constexpr std::string_view SORT_SETTING_NAME = "sortby.idx";
constexpr std::string_view DATE_SETTING_NAME = "datform.idx";

/// The number in sortby.idx.
using SortChoice = float;

/// The number in datform.idx.
using DateFormatChoice = float;
constexpr DateFormatChoice DAY_FIRST = 1;
constexpr DateFormatChoice MONTH_FIRST = 2;

enum ReadingType {
  WHOLE_NUMBER_READ,  ///< Rounded, halves to the even neighbour, and held to 16 bits.
  SINGLE_READ,        ///< In single precision.
};

/// Opens the file `name` under `number`, reads its first item and leaves it open. What is no number
/// reads as 0; a missing file, an empty one and a value too large for `type` are failures.
float read_setting_value(Files& files, std::string_view name, FileNumber number, ReadingType type);

/// The field that a choice lists and sorts by; nothing for an invalid choice.
std::optional<Field> key_field_of(SortChoice choice);

}  // namespace suite
