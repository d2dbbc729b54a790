/*
 * Keeps a window of thirteen rows on the record file and moves it with the keys. A key first
 * changes the position freely, then a refresh brings it back into range, reads the file again and
 * redraws everything. The rows and the highlight share one record buffer, so the order of drawing
 * decides which record is left in it for the caller.
 */
#include "browser/record_list.h"

#include <algorithm>

#include "browser/file_numbers.h"
#include "common/hand_off.h"
#include "common/settings.h"
#include "common/warnings.h"
#include "platform/box.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace suite::browser {
namespace {

constexpr int LIST_ROWS = 13;
constexpr int LIST_FIRST_ROW = 7;
constexpr int LIST_KEY_COLUMN = 33;
constexpr int LIST_NUMBER_COLUMN = 25;
constexpr int DESCRIPTION_COLUMN = 10;

// Window rows count from 1, so row 1 is screen row 7 and row 13 is screen row 19.
int screen_row(int window_row) {
  return LIST_FIRST_ROW + window_row - 1;
}

void draw_surroundings(Screen& screen) {
  screen.set_colours(Colour::black, Colour::cyan);
  screen.write_at({2, DESCRIPTION_COLUMN}, "Description of the item:");
  draw_frame(screen, {.row = 6, .column = 32, .height = 15, .width = 42}, SINGLE_LINE);
  screen.write_at({22, 26}, "<ENTER> FULL REPORT");
  screen.write_at({23, 26}, "<ESC> BACK TO THE MENU");
  screen.write_at({24, 26}, "Use Arrow keys Up/Down, Page Up/Down");
  screen.set_colours(Colour::red, Colour::cyan);
  draw_frame(screen, {.height = SCREEN_ROWS, .width = SCREEN_COLUMNS}, DOUBLE_LINE);
}

}  // namespace

// The top of the window is deliberately left as it is, so the same page comes back; only the
// highlight returns to the first row.
void RecordList::start_list() {
  machine.screen.clear();
  list_row = 1;
  previous_list_row = 1;
  refresh_list();
}

void RecordList::list_key_loop() {
  for (;;) {
    const Key key = machine.keyboard.next_key();
    if (key.character == ENTER) return;
    if (key.character == ESCAPE) {
      machine.screen.set_colours(Colour::light_grey, Colour::black);
      machine.screen.clear();
      // Does not come back, so the Escape key never reaches the code below.
      start_menu_program(machine);
    }
    if (follow_key(key.scan)) refresh_list();
  }
}

// May leave the row at 0 or 14 for scroll_to_highlight to put right. Page Up stops at 0 here and
// so does not beep.
bool RecordList::follow_key(Scan scan) {
  switch (scan) {
    case Scan::up: --list_row; break;
    case Scan::down: ++list_row; break;
    case Scan::page_up: list_top = std::max(list_top - LIST_ROWS, 0); break;
    case Scan::page_down: list_top += LIST_ROWS; break;
    default: return false;
  }
  return true;
}

// Turns a step beyond the window into a scroll. With 20 records above, row 14 becomes row 13 with
// 21 above. Up on the first record gives -1 above, which is set back to 0 with a beep.
void RecordList::scroll_to_highlight() {
  const int row_in_window = std::clamp(list_row, 1, LIST_ROWS);
  list_top += list_row - row_in_window;
  list_row = row_in_window;
  if (list_top < 0) {
    list_top = 0;
    machine.speaker.beep();
  }
}

// Nothing is kept from one key to the next, so a change to either file shows at once.
void RecordList::refresh_list() {
  open_record_file(machine.files, RECORD_FILE_NAME, RECORD_FILE);
  scroll_to_highlight();

  // This is where the setting warning begins.
  machine.screen.move_to({screen_row(previous_list_row), LIST_KEY_COLUMN});
  const SortChoice sort_choice =
      read_setting_value(machine.files, SORT_SETTING_NAME, SORT_SETTING_FILE, WHOLE_NUMBER_READ);
  const std::optional<Field> list_key_field = key_field_of(sort_choice);
  // The next line dereferences the choice, so this relies on the warning not returning.
  if (!list_key_field) show_setting_warning(machine);
  draw_list(*list_key_field);
}

// The highlight must be drawn after the rows: it overwrites one of them and reads its own record
// last.
void RecordList::draw_list(Field list_key_field) {
  draw_rows(list_key_field);
  draw_highlight(list_key_field);
  draw_surroundings(machine.screen);
  // Set only after drawing, because the next refresh places the cursor by the highlight still on
  // the screen.
  previous_list_row = list_row;
  machine.screen.set_colours(Colour::light_grey, Colour::black);
}

void RecordList::draw_rows(Field list_key_field) {
  Screen& screen = machine.screen;
  for (int row = 1; row <= LIST_ROWS; ++row) {
    // The highest window that fits has 32,754 records above it, as its last row is then 32,767.
    const RecordNumber list_scan_record = to_int16(list_top + row);
    read_record(machine.files[RECORD_FILE], list_scan_record, record_buffer);
    screen.set_colours(Colour::black, Colour::brown);
    screen.write_at({screen_row(row), LIST_KEY_COLUMN}, record_buffer.field(list_key_field));
    screen.set_colours(Colour::blue, Colour::cyan);
    screen.write_at({screen_row(row), LIST_NUMBER_COLUMN}, number_text(list_scan_record));
  }
}

void RecordList::draw_highlight(Field list_key_field) {
  // Leaves the highlighted record in the buffer, which highlighted_record hands to the record
  // screen.
  read_record(machine.files[RECORD_FILE], current_record(), record_buffer);
  Screen& screen = machine.screen;
  screen.set_colours(Colour::red, Colour::light_grey);
  screen.write_at({screen_row(list_row), LIST_KEY_COLUMN}, record_buffer.field(list_key_field));
  screen.write_at({3, DESCRIPTION_COLUMN}, record_buffer.field(Field::description_1));
  screen.write_at({4, DESCRIPTION_COLUMN}, record_buffer.field(Field::description_2));
}

}  // namespace suite::browser
