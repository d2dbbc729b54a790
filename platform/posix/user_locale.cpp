/*
 * Finds the user's character set and way of writing the time from the locale variables.
 * adopt_character_set changes LC_CTYPE for the whole process, and must run before curses starts,
 * which goes by it. user_country leaves the process's locale alone: it reads the time format from
 * a temporary locale and has country_of_time_format interpret it.
 */
#include "platform/posix/user_locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>

#include "platform/case_folding.h"

namespace suite::posix {
namespace {

// The order is that of setlocale, and a variable set to nothing counts as unset.
std::string_view locale_name(const char* category) {
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    const char* name = std::getenv(variable);
    if (name && *name) return name;
  }
  return {};
}

bool is_named_utf8(std::string_view name) {
  name = name.substr(0, name.find('@'));
  // Without a dot, npos + 1 wraps to 0 and the whole name is compared. "de_DE.utf8@euro" leaves
  // "utf8".
  const std::string_view character_set = name.substr(name.find('.') + 1);
  return equal_ignoring_case(character_set, "UTF-8") || equal_ignoring_case(character_set, "UTF8");
}

}  // namespace

bool adopt_character_set() {
  const std::string_view name = locale_name("LC_CTYPE");
  const bool installed = std::setlocale(LC_CTYPE, "") != nullptr;
  if (name.empty() || (!installed && is_named_utf8(name))) std::setlocale(LC_CTYPE, "C.UTF-8");
  return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

CountrySettings user_country() {
  const std::string_view name = locale_name("LC_TIME");
  // Cut at the dot, so that "C.UTF-8" counts as C too.
  const std::string_view language = name.substr(0, name.find('.'));
  if (language.empty() || language == "C" || language == "POSIX") return {};

  locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
  if (!locale) return {};
  const CountrySettings country = country_of_time_format(nl_langinfo_l(T_FMT, locale));
  freelocale(locale);
  return country;
}

CountrySettings country_of_time_format(std::string_view format) {
  constexpr std::string_view FLAGS = "-_0^EO";
  constexpr std::string_view HOURS = "HkIlTRr";
  constexpr std::string_view HOURS_TO_TWELVE = "Ilr";
  constexpr std::string_view SEPARATORS = ":.,-";
  constexpr auto NONE = std::string_view::npos;

  for (std::size_t i = format.find('%'); i != NONE; i = format.find('%', i)) {
    i = format.find_first_not_of(FLAGS, i + 1);
    if (i == NONE) break;
    if (HOURS.find(format[i]) == NONE) continue;
    // The first hour found decides. "%-I.%M %p" skips the flag and gives '.' with a twelve-hour
    // clock; "%r" has nothing after it and gives ':'.
    const bool separated = i + 1 < format.size() && SEPARATORS.find(format[i + 1]) != NONE;
    return {.time_separator = separated ? format[i + 1] : ':',
            .twelve_hour_clock = HOURS_TO_TWELVE.find(format[i]) != NONE};
  }
  return {};
}

}  // namespace suite::posix
