#pragma once

#include "common/record_file.h"
#include "platform/machine.h"

namespace suite::browser {

/// The window on thirteen records. It has no end stop: past the last record come blank rows, up to
/// record 32767, beyond which it fails with ERR_OVERFLOW.
class RecordList {
 public:
  explicit RecordList(Machine& machine_in_use) : machine(machine_in_use) {}

  /// Clears the screen and draws the list, with the highlight on its first row.
  void start_list();
  /// Follows the cursor keys until Enter is pressed. Esc starts the menu.
  void list_key_loop();

  RecordNumber current_record() const { return list_top + list_row; }
  const InventoryRecord& highlighted_record() const { return record_buffer; }

 private:
  /// Tells whether `scan` is a key that moves the highlight or the window.
  bool follow_key(Scan scan);
  void scroll_to_highlight();
  void refresh_list();
  void draw_list(Field list_key_field);
  void draw_rows(Field list_key_field);
  void draw_highlight(Field list_key_field);

  Machine& machine;
  int list_top = 0;           ///< The number of records above the window.
  int list_row = 1;           ///< The highlighted row of the window, from 1.
  int previous_list_row = 1;  ///< The row that is highlighted on the screen.
  InventoryRecord record_buffer;
};

}  // namespace suite::browser
