/*
 * Prints one record on paper and then hands over to the menu. The user is asked first; on any
 * answer but OK nothing is opened or printed, and control goes straight to the menu. Otherwise a
 * notice is drawn and shown, the record goes out line by line, and the files are closed before the
 * menu starts.
 */
#include "browser/printout.h"

#include <array>
#include <string_view>

#include "browser/file_numbers.h"
#include "common/hand_off.h"
#include "platform/box.h"
#include "platform/message_box.h"

namespace suite::browser {
namespace {

constexpr int LINE_WIDTH = 80;

// Indexed by field number less one. All labels are 22 characters wide, blank ones included, so the
// values line up in one column.
constexpr std::array<std::string_view, FIELD_COUNT> PRINT_LABELS = {
    // clang-format off
    "CATEGORY:             ",
    "ITEM:                 ",
    "DESCRIPTION:          ",
    "                      ",
    "MODEL:                ",
    "SERIAL #:             ",
    "LOCATION:             ",
    "DATE OF PURCHASE:     ",
    "PURCHASE FROM:        ",
    "PURCHASE QUANTITY:    ",
    "PURCHASE PRICE:       ",
    "TOTAL PURCHASE PRICE: ",
    "DEPRECIATION:         ",
    "WARRANTY EXPIRES:     ",
    "INVENTORY ID #:       ",
    "DATE OF ENTRY:        ",
    "NOTE:                 ",
    "                      ",
    "                      ",
    "                      ",
    "                      ",
    "                      ",
    "                      ",
    // clang-format on
};

void show_printing_box(Screen& screen) {
  screen.set_colours(Colour::light_grey, Colour::black);
  screen.clear();
  screen.set_colours(Colour::blue, Colour::green);
  draw_box(screen, {.row = 5, .column = 15, .height = 3, .width = 10}, SINGLE_LINE);
  screen.write_at({6, 16}, "PRINTING");
}

// Two blank lines and 23 fields make the 25 lines.
void send_record(Printer& printer, const InventoryRecord& record) {
  printer.write_line();
  printer.write_line();
  for (int number = 1; number <= FIELD_COUNT; ++number) {
    printer.write(PRINT_LABELS.at(number - 1));
    printer.write_line(record.field(number));
  }
}

}  // namespace

void print_record(Machine& machine, const InventoryRecord& record_buffer) {
  if (show_message_box(machine, " Is the printer ready ?", Buttons::ok_cancel) == Answer::ok) {
    show_printing_box(machine.screen);
    // Brings the notice to the display before the printer is opened and can hold things up.
    machine.display.show();
    send_record(machine.files.open_printer(FIRST_PRINTER, PRINTER_FILE, LINE_WIDTH), record_buffer);
    // The printer is among them, so a job that fails at its very end is still reported.
    machine.files.close(files_to_close);
  }
  start_menu_program(machine);
}

}  // namespace suite::browser
