/*
 * Runs the calendar program from the questions to the menu. The dialogue yields a job, which is
 * printed once per copy on a single opened printer, and the printer is closed before the menu
 * starts.
 */
#include "calendar/calendar.h"

#include "calendar/dialogue.h"
#include "calendar/page.h"
#include "common/error_box.h"
#include "common/hand_off.h"

namespace suite::calendar {
namespace {

constexpr FileNumber PRINTER_FILE = 1;
constexpr FileNumber files_to_close[] = {PRINTER_FILE};

}  // namespace

void calendar_main(Machine& machine) {
  with_error_trap(machine, files_to_close, [&] {
    CalendarJob job = setup_calendar_job(machine);
    machine.display.show();
    Printer& printer =
        machine.files.open_printer(job.printer_device, PRINTER_FILE, Printer::ENDLESS_LINE);
    // The same job serves every copy, because printing resets its day counters month by month.
    for (int copy = 1; copy <= job.copy_count; ++copy) print_year_calendar(printer, job);
    machine.files.close(PRINTER_FILE);
    start_menu_program(machine);
  });
}

}  // namespace suite::calendar
