/*
 * Builds the print job for a year: a month table of its own and a centred title.
 */
#include "calendar/calendar_job.h"

#include "platform/text.h"

namespace suite::calendar {
namespace {

// Every title is 19 characters wide, so the names sit centred above the weekday line.
constexpr std::array<MonthEntry, MONTH_COUNT> COMMON_YEAR = {{
    {"   J A N U A R Y   ", 31},
    {"  F E B R U A R Y  ", 28},
    {"     M A R C H     ", 31},
    {"     A P R I L     ", 30},
    {"       M A Y       ", 31},
    {"      J U N E      ", 30},
    {"      J U L Y      ", 31},
    {"    A U G U S T    ", 31},
    {" S E P T E M B E R ", 30},
    {"   O C T O B E R   ", 31},
    {"  N O V E M B E R  ", 30},
    {"  D E C E M B E R  ", 31},
}};
constexpr int FEBRUARY = 2;
constexpr int TITLE_MIDDLE_COLUMN = 39;

// 2024 and 2000 are leap years, 1900 is not.
bool is_leap_year(int year) {
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// For 2024, 35 blanks come before "2 0 2 4", whose digits then span columns 36 to 42 around column
// 39.
std::string spaced_title(std::string_view year_text) {
  std::string title = blanks(TITLE_MIDDLE_COLUMN - length(year_text));
  for (const char digit : year_text) title += {digit, ' '};
  return title;
}

}  // namespace

CalendarJob::CalendarJob(int year, int copies)
    : calendar_year(year),
      copy_count(copies),
      month_table(COMMON_YEAR),
      title_line(spaced_title(std::to_string(year))) {
  // Changes only this job's copy of the table.
  if (is_leap_year(year)) month_table[FEBRUARY - 1].day_count = 29;
}

}  // namespace suite::calendar
