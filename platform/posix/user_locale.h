#pragma once

#include <string_view>

#include "platform/dates.h"

namespace suite::posix {

/// Adopts the character set of the user's locale, and tells whether it is UTF-8. No locale at all
/// counts as UTF-8, and so does one that is named so but not installed.
bool adopt_character_set();

/// The settings of the user's locale; those of the United States for C and POSIX.
CountrySettings user_country();

/// The settings that a locale's time format shows, such as "%H.%M.%S" or "%r".
CountrySettings country_of_time_format(std::string_view format);

}  // namespace suite::posix
