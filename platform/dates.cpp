#include "platform/dates.h"

#include <algorithm>
#include <array>

namespace suite {
namespace {

using namespace std::chrono;

constexpr std::array WEEKDAY_NAMES = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr std::array MONTH_NAMES = {"January",   "February", "March",    "April",
                                    "May",       "June",     "July",     "August",
                                    "September", "October",  "November", "December"};

constexpr milliseconds HALF_A_SECOND{500};

std::string digits(long long number, std::size_t at_least) {
  const std::string text = std::to_string(number);
  return std::string(at_least - std::min(at_least, text.size()), '0').append(text);
}

std::string complete_time(const hh_mm_ss<seconds>& time, CountrySettings country) {
  const hours hour = country.twelve_hour_clock ? make12(time.hours()) : time.hours();
  std::string text = digits(hour.count(), 1) + country.time_separator +
                     digits(time.minutes().count(), 2) + country.time_separator +
                     digits(time.seconds().count(), 2);
  if (country.twelve_hour_clock) text += is_am(time.hours()) ? " AM" : " PM";
  return text;
}

}  // namespace

std::string format_time(LocalTime time, std::string_view pattern, CountrySettings country) {
  const local_days today = floor<days>(time);
  const year_month_day date(today);
  const hh_mm_ss time_of_day(floor<seconds>(time - today));

  struct Element {
    std::string_view name;
    std::string text;
  };
  // The first match wins, so a name stands before those that it begins with.
  const std::array<Element, 9> elements = {{
      {"dddd", WEEKDAY_NAMES.at(weekday(today).c_encoding())},
      {"d", digits(static_cast<unsigned>(date.day()), 1)},
      {"mmmm", MONTH_NAMES.at(static_cast<unsigned>(date.month()) - 1)},
      {"yyyy", digits(static_cast<int>(date.year()), 4)},
      {"hh", digits(time_of_day.hours().count(), 2)},
      {"mm", digits(time_of_day.minutes().count(), 2)},
      {"ss", digits(time_of_day.seconds().count(), 2)},
      {":", {country.time_separator}},
      {"ttttt", complete_time(time_of_day, country)},
  }};

  std::string text;
  while (!pattern.empty()) {
    const auto* element =
        std::ranges::find_if(elements, [&](const auto& e) { return pattern.starts_with(e.name); });
    if (element == elements.end()) {
      text += pattern[0];
      pattern.remove_prefix(1);
    } else {
      text += element->text;
      pattern.remove_prefix(element->name.size());
    }
  }
  return text;
}

std::string time_of_day_text(LocalTime time) {
  return format_time(time + HALF_A_SECOND, "hh:mm:ss");
}

milliseconds until_next_second(LocalTime time) {
  return floor<seconds>(time + HALF_A_SECOND) + HALF_A_SECOND - time;
}

}  // namespace suite
