/*
 * Shows an inventory record as a form of 23 labelled lines and lets the user edit it.
 * draw_record_form paints the labels, show_current_date writes into their blank lower part, and
 * edit_on_form passes the fields through the field editor and builds a new record from the result.
 * ask_save_record only asks; storing the record is left to the caller. The date must be drawn
 * after the labels, which would otherwise cover it.
 */
#include "common/record_form.h"

#include <array>
#include <string_view>
#include <vector>

#include "common/field_editor.h"
#include "common/warnings.h"
#include "platform/box.h"
#include "platform/dates.h"
#include "platform/text.h"

namespace suite {
namespace {

constexpr int LABEL_COLUMN = 1;
constexpr int SEPARATOR_COLUMN = 39;
constexpr FileNumber DATE_SETTING_FILE = 3;

constexpr std::string_view DATE_PATTERN_DAY_FIRST = "dddd, d mmmm, yyyy";
constexpr std::string_view DATE_PATTERN_MONTH_FIRST = "dddd, mmmm d, yyyy";

// The order follows the field numbers, one label to a row. Each is 40 characters wide and so ends
// just before the input column; the blank ones belong to lines that continue a description or a
// note.
constexpr std::array<std::string_view, FIELD_COUNT> FIELD_LABELS = {
    // clang-format off
    "                             CATEGORY   ",
    "                                 ITEM   ",
    "                          DESCRIPTION   ",
    "                                        ",
    "                                MODEL   ",
    "                             SERIAL #   ",
    "                             LOCATION   ",
    "                     DATE OF PURCHASE   ",
    "                        PURCHASE FROM   ",
    "                    PURCHASE QUANTITY   ",
    "                       PURCHASE PRICE   ",
    "                 TOTAL PURCHASE PRICE   ",
    "                         DEPRECIATION   ",
    "                     WARRANTY EXPIRES   ",
    "                       INVENTORY ID #   ",
    "                        DATE OF ENTRY   ",
    "                                 NOTE   ",
    "                                        ",
    "                                        ",
    "                                        ",
    "                                        ",
    "                                        ",
    "                                        ",
    // clang-format on
};

// Both pairs are the same, so the colours are equal after Enter and after Esc, although Esc does
// not set the normal pair.
constexpr EditorColours EDITOR_COLOURS = {.normal_fg = Colour::black,
                                          .normal_bg = Colour::light_grey,
                                          .edit_fg = Colour::black,
                                          .edit_bg = Colour::light_grey};

}  // namespace

void draw_record_form(Screen& screen) {
  const std::string empty_label = blanks(INPUT_COLUMN - LABEL_COLUMN);
  screen.set_colours(Colour::black, Colour::light_grey);
  // The first row and the last screen row hold no field, so their label area is simply blanked.
  screen.write_at({1, LABEL_COLUMN}, empty_label);
  int row = FIRST_FIELD_ROW;
  for (const std::string_view label : FIELD_LABELS) {
    screen.write_at({row, LABEL_COLUMN}, label);
    // Written after the label, whose blanks reach to column 40 and would wipe out the bar at 39.
    screen.write_at({row, SEPARATOR_COLUMN}, {&DOUBLE_LINE.vertical, 1});
    ++row;
  }
  screen.write_at({SCREEN_ROWS, LABEL_COLUMN}, empty_label);
}

void show_current_date(Machine& machine, ReadingType type) {
  const DateFormatChoice choice =
      read_setting_value(machine.files, DATE_SETTING_NAME, DATE_SETTING_FILE, type);
  // read_setting_value leaves the file open, so it is closed here and its number becomes free
  // again.
  machine.files.close(DATE_SETTING_FILE);
  // Any number but 2 gives the day first, whereas the clock writes no date for an unknown choice.
  // The reading type matters: 1.6 is rounded to 2 as a whole number and puts the month first, but
  // stays 1.6 in single precision and puts the day first.
  const auto pattern = choice == MONTH_FIRST ? DATE_PATTERN_MONTH_FIRST : DATE_PATTERN_DAY_FIRST;

  Screen& screen = machine.screen;
  screen.set_colours(Colour::blue, Colour::light_grey);
  // Rows 22 and 23 belong to note_5 and note_6, whose labels are blank. The longest English date,
  // such as "Wednesday, 30 September, 2020", ends at column 33, short of the bar.
  screen.write_at({22, 5}, "CURRENT DATE");
  screen.move_to({23, 5});
  screen.write_line(format_time(machine.clock.now(), pattern));
}

// Works on copies of the fields, so the given record stays unchanged. The result does not tell
// whether the user finished or pressed Esc; in both cases it holds the texts as they then stood.
InventoryRecord edit_on_form(Machine& machine, const InventoryRecord& record) {
  std::vector<EditorField> fields;
  for (int number = 1; number <= FIELD_COUNT; ++number) {
    // The kind and the Esc setting keep their defaults: each line takes any printable character
    // and can be left with Esc.
    fields.push_back({.field_row = field_position(number).row,
                      .field_column = field_position(number).column,
                      .field_text = std::string(record.field(number)),
                      .field_width = FIELD_WIDTH});
  }
  edit_fields(machine, fields, EDITOR_COLOURS);

  InventoryRecord edited;
  for (int number = 1; number <= FIELD_COUNT; ++number) {
    // The editor trims the texts on a normal finish; set_field fills them up to 40 bytes again.
    // Field 1 is at index 0.
    edited.set_field(number, fields[number - 1].field_text);
  }
  return edited;
}

bool ask_save_record(Machine& machine) {
  Screen& screen = machine.screen;
  screen.set_colours(Colour::red, Colour::light_grey);
  screen.write_at({16, 26}, "  Save the record ? Y/N  ");
  // The prompt's 25 characters fill columns 26 to 50, exactly the inside of this frame. It is
  // drawn after the prompt and must leave the inside alone.
  draw_frame(screen, {.row = 15, .column = 25, .height = 3, .width = 27}, DOUBLE_LINE);
  for (;;) {
    const char save_key = machine.keyboard.next_key().character;
    if (save_key == 'y' || save_key == 'Y') return true;
    if (save_key == 'n' || save_key == 'N') return false;
    // Any other key sounds a tone and the question stays open; there is no default answer.
    warning_tone(machine, REFUSAL_TICKS);
  }
}

}  // namespace suite
