/*
 * Checks how times become text by pattern and country settings, and how a time of day is rounded.
 */
#include "platform/dates.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_pc.h"

namespace suite {
namespace {

using namespace test;

using namespace std::chrono;

TEST(Dates, FormatsPatterns) {
  struct Case {
    Duration time;
    const char* pattern;
    CountrySettings country;
    const char* text;
  };
  // After hh, mm means minutes. The pattern cuts off fractions: 1 ms before midnight is still
  // 23:59:59.
  const Case cases[] = {
      {0h, "dddd, d mmmm, yyyy", {}, "Wednesday, 2 September, 2026"},
      {24h - 1ms, "mmmm d, yyyy hh:mm:ss", {}, "September 2, 2026 23:59:59"},
      {5min + 9s, "ttttt", {}, "12:05:09 AM"},
      {12h, "ttttt", {}, "12:00:00 PM"},
      {13h, "ttttt", {}, "1:00:00 PM"},
      {7h, "ttttt hh:mm:ss", {'.', false}, "7.00.00 07.00.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format_time(local_time(September / 2 / 2026, c.time), c.pattern, c.country), c.text);
  }
}

TEST(Dates, RoundsTheTimeOfDayButNeverToHour24) {
  // 23:59:59.499 rounds down. 23:59:59.600 rounds up to 24:00:00, which must be written as
  // 00:00:00.
  EXPECT_EQ(time_of_day_text(local_time(May / 1 / 2026, 24h - 501ms)), "23:59:59");
  EXPECT_EQ(time_of_day_text(local_time(May / 1 / 2026, 24h - 400ms)), "00:00:00");
}

}  // namespace
}  // namespace suite
