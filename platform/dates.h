#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace suite {

/// What a clock on the user's wall shows.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// How the user's country writes a time. The defaults are those of the United States.
struct CountrySettings {
  char time_separator = ':';
  bool twelve_hour_clock = true;

  bool operator==(const CountrySettings&) const = default;
};

/// Writes `time`, its fraction of a second dropped, in a pattern made of these elements:
///
///     dddd  Monday      mmmm  March     hh  00 to 23    :      the time separator
///     d     1 to 31     yyyy  2026      mm  minutes     ttttt  the country's complete time
///                                       ss  seconds
///
/// Any other character stands for itself. Names are English in every country.
std::string format_time(LocalTime time, std::string_view pattern, CountrySettings country = {});

/// "hh:mm:ss" on the 24-hour clock, rounded to the nearest second.
std::string time_of_day_text(LocalTime time);

/// How long `time_of_day_text` stays as it is at `time`.
std::chrono::milliseconds until_next_second(LocalTime time);

}  // namespace suite
