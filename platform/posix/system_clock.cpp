/*
 * Reads the system's clocks, and looks up the country settings once.
 */
#include "platform/posix/system_clock.h"

#include <ctime>

#include "platform/posix/user_locale.h"

namespace suite::posix {

using namespace std::chrono;

LocalTime SystemClock::now() {
  const auto universal = floor<milliseconds>(system_clock::now());
  const std::time_t whole_seconds = system_clock::to_time_t(universal);
  std::tm local{};
  localtime_r(&whole_seconds, &local);
  // The offset is in seconds east of UTC: two hours ahead adds 7200. The milliseconds survive, as
  // std::tm has none.
  return LocalTime(universal.time_since_epoch() + seconds(local.tm_gmtoff));
}

Duration SystemClock::elapsed() {
  return floor<Duration>(steady_clock::now().time_since_epoch());
}

CountrySettings SystemClock::country() {
  if (!country_) country_ = user_country();
  return *country_;
}

}  // namespace suite::posix
