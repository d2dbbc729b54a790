#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace suite::calendar {

constexpr int MONTH_COUNT = 12;

struct MonthEntry {
  std::string_view title;
  int day_count;
  int next_day = 0;      ///< While a page is printed: the day to come next.
  int next_weekday = 0;  ///< Its weekday, from 0 for Sunday.
};

/// What is to be printed.
struct CalendarJob {
  CalendarJob(int year, int copies);

  int calendar_year;
  int copy_count;
  std::string_view printer_device = FIRST_PRINTER;
  std::array<MonthEntry, MONTH_COUNT> month_table;
  std::string title_line;
  std::string title_end_line;  ///< Empty for every printer.
};

}  // namespace suite::calendar
