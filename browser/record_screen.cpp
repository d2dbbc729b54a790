/*
 * Shows one record on the full form and acts on a single key. Escape goes back to the caller,
 * while editing and printing normally finish by starting the menu. The exception is an edit of a
 * record past the end of the file, which shows a notice and then returns to the list like Escape.
 * Other keys sound a tone and leave the form as it is.
 */
#include "browser/record_screen.h"

#include "browser/file_numbers.h"
#include "browser/printout.h"
#include "common/hand_off.h"
#include "common/record_form.h"
#include "common/warnings.h"
#include "platform/box.h"
#include "platform/text.h"

namespace suite::browser {
namespace {

// The total after the slash is read from the open file, so a blank row past the end can show a
// number greater than the total.
void draw_record_screen(Machine& machine, RecordNumber current_record,
                        const InventoryRecord& record_buffer) {
  Screen& screen = machine.screen;
  screen.set_colours(Colour::blue, Colour::green);
  screen.clear();
  draw_record_form(screen);
  show_current_date(machine, WHOLE_NUMBER_READ);

  screen.set_colours(Colour::blue, Colour::green);
  screen.write_at({1, 48}, "Record No.: " + number_text(current_record) + "/");
  screen.write(number_text(record_count(machine.files[RECORD_FILE])));

  screen.set_colours(Colour::red, Colour::light_grey);
  for (int number = 1; number <= FIELD_COUNT; ++number) {
    screen.write_at(field_position(number), record_buffer.field(number));
  }

  screen.set_colours(Colour::blue, Colour::green);
  screen.write_at({25, 1}, "          <ESC> BACK          ");
  screen.write_at({25, 64}, "<E> EDIT");
  screen.write_at({25, 30}, "<P>RINT displayed record");
}

void show_end_of_file_box(Machine& machine) {
  warning_tone(machine, NOTICE_TICKS);
  draw_box(machine.screen, {.row = 3, .column = 25, .height = 3, .width = 32}, SINGLE_LINE);
  machine.screen.write_at({4, 36}, "END OF FILE");
  wait_for_key(machine);
}

/// Returns only for a record past the end of the file.
void edit_record(Machine& machine, RecordNumber current_record,
                 const InventoryRecord& record_buffer) {
  // The list has no end stop, so record 14 can be chosen in a file of 13. Without this check,
  // saving would write beyond the last record.
  if (current_record > record_count(machine.files[RECORD_FILE])) {
    return show_end_of_file_box(machine);
  }
  machine.screen.write_at({1, INPUT_COLUMN},
                          "          Edit record No.: " + number_text(current_record));
  machine.screen.write_at(
      {25, 1}, "                     END OF FILE. <Enter> to save, <Esc> to quit.               ");
  // The edit yields a new record and leaves the one on show unchanged, so declining to save simply
  // drops it.
  const InventoryRecord edited_record = edit_on_form(machine, record_buffer);

  File& records = open_record_file(machine.files, RECORD_FILE_NAME, RECORD_FILE);
  if (ask_save_record(machine)) write_record(records, current_record, edited_record);
  // Reached whether or not the record was saved, so no file is left open when the menu takes over.
  machine.files.close(files_to_close);
  start_menu_program(machine);
}

}  // namespace

void show_record_screen(Machine& machine, RecordNumber current_record,
                        const InventoryRecord& record_buffer) {
  draw_record_screen(machine, current_record, record_buffer);
  for (;;) {
    switch (machine.keyboard.next_key().character) {
      case ESCAPE: return;
      case 'e':
      case 'E': return edit_record(machine, current_record, record_buffer);
      case 'p':
      // Needs no break: print_record never returns, so control cannot fall into the refusal tone.
      case 'P': print_record(machine, record_buffer);
      default: warning_tone(machine, REFUSAL_TICKS);
    }
  }
}

}  // namespace suite::browser
