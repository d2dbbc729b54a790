#pragma once

#include "calendar/calendar_job.h"
#include "platform/machine.h"

namespace suite::calendar {

/// Asks for the year, the printer and the number of copies. The year 99 starts the menu instead.
CalendarJob setup_calendar_job(Machine& machine);

}  // namespace suite::calendar
