#pragma once

#include "common/record.h"
#include "common/settings.h"
#include "platform/machine.h"

namespace suite {

constexpr int FIRST_FIELD_ROW = 2;
constexpr int INPUT_COLUMN = 41;

/// Where the line of field `number` begins.
constexpr Position field_position(int number) {
  return {FIRST_FIELD_ROW + number - 1, INPUT_COLUMN};
}

/// Draws the left half of a record screen: the labels and the bar.
void draw_record_form(Screen& screen);

/// Writes today's date into the form's lower left corner, in the pattern that datform.idx chooses.
void show_current_date(Machine& machine, ReadingType type);

/// Runs the field editor on the form's 23 lines, and returns the record as the user left it.
InventoryRecord edit_on_form(Machine& machine, const InventoryRecord& record);

/// Asks until Y or N is pressed; true for Y. The prompt stays on the screen.
bool ask_save_record(Machine& machine);

}  // namespace suite
