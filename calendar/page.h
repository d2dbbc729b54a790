#pragma once

#include "calendar/calendar_job.h"
#include "platform/printer.h"

namespace suite::calendar {

/// The weekday of a Gregorian date, from 0 for Sunday to 6 for Saturday.
int day_of_week(int month, int day, int year);

/// Prints one page: the year, four rows of three months, and a form feed.
void print_year_calendar(Printer& printer, CalendarJob& job);

}  // namespace suite::calendar
