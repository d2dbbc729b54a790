/*
 * Lays out a year on one page, three months side by side. A printer can only move down the page,
 * so each line takes one week from each of the three months in turn. How far a month has got is
 * kept in its table entry between lines, and is set afresh when its row begins, so the same job
 * can be printed again.
 */
#include "calendar/page.h"

#include <span>

namespace suite::calendar {
namespace {

constexpr int DAYS_PER_WEEK = 7;
constexpr int MONTHS_PER_ROW = 3;
// The most a month can need: 31 days starting on a Saturday fill 1 + 4 × 7 days in five lines and
// leave two for a sixth.
constexpr int WEEK_LINES = 6;
constexpr int LINES_AFTER_ROW = 3;
constexpr int COLUMNS_PER_DAY = 3;

/// The first print column of the month at `place` 0, 1 or 2 of its row.
int base_column(int place) {
  // Gives columns 6, 30 and 54.
  return 6 + 24 * place;
}

// Prints up to Saturday or the month's end. A finished month prints nothing more, but its lines
// are still used up.
void print_week(Printer& printer, MonthEntry& month, int column) {
  while (month.next_day <= month.day_count && month.next_weekday < DAYS_PER_WEEK) {
    printer.move_to_column(column + COLUMNS_PER_DAY * month.next_weekday);
    if (month.next_day < 10) printer.write(" ");
    printer.write(std::to_string(month.next_day));
    ++month.next_day;
    ++month.next_weekday;
  }
  // After a Saturday 7 becomes 0, so the next line starts on Sunday.
  month.next_weekday %= DAYS_PER_WEEK;
}

void print_row_of_months(Printer& printer, CalendarJob& job, int first_month) {
  const auto months = std::span(job.month_table).subspan(first_month - 1, MONTHS_PER_ROW);

  for (int place = 0; place < MONTHS_PER_ROW; ++place) {
    printer.move_to_column(base_column(place));
    printer.write(months[place].title);
  }
  printer.write_line();
  printer.write_line();

  for (int place = 0; place < MONTHS_PER_ROW; ++place) {
    printer.move_to_column(base_column(place));
    printer.write("Su Mo Tu We Th Fr Sa");
    months[place].next_weekday = day_of_week(first_month + place, 1, job.calendar_year);
    months[place].next_day = 1;
  }
  printer.write_line();

  for (int week = 0; week < WEEK_LINES; ++week) {
    for (int place = 0; place < MONTHS_PER_ROW; ++place) {
      print_week(printer, months[place], base_column(place));
    }
    printer.write_line();
  }
  for (int line = 0; line < LINES_AFTER_ROW; ++line) printer.write_line();
}

}  // namespace

int day_of_week(int month, int day, int year) {
  // January and February count as months 13 and 14 of the year before, so a leap day comes last.
  const int m = month < 3 ? month + MONTH_COUNT : month;
  const int y = month < 3 ? year - 1 : year;
  // For 1 January 2024, m is 13 and y is 2023: 1 + 26 + 8 + 2023 + 505 - 20 + 5 + 1 = 2549, which
  // leaves 1, a Monday.
  return (day + 2 * m + 3 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400 + 1) % DAYS_PER_WEEK;
}

void print_year_calendar(Printer& printer, CalendarJob& job) {
  printer.write_line();
  printer.write_line(job.title_line);
  printer.write_line(job.title_end_line);
  // Each row of months takes 12 lines, so with the three above the page has 51.
  for (int month = 1; month <= MONTH_COUNT; month += MONTHS_PER_ROW) {
    print_row_of_months(printer, job, month);
  }
  printer.write(FORM_FEED);
}

}  // namespace suite::calendar
