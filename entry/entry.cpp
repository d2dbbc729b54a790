#include "entry/entry.h"

#include <sstream>

#include "common/error_box.h"
#include "common/hand_off.h"
#include "common/record_file.h"
#include "common/record_form.h"
#include "common/settings.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "platform/text.h"

namespace suite::entry {
namespace {

/// Holds the number of the last record that this program wrote.
constexpr std::string_view COUNTER_FILE_NAME = "invdata.idx";

constexpr FileNumber RECORD_FILE = 1;
constexpr FileNumber COUNTER_FILE = 2;
constexpr FileNumber files_to_close[] = {RECORD_FILE, COUNTER_FILE};

void draw_entry_screen(Screen& screen) {
  screen.set_colours(Colour::black, Colour::light_grey);
  screen.clear();
  screen.set_colours(Colour::blue, Colour::green);
  screen.write_at({1, INPUT_COLUMN}, "            ADD NEW RECORD              ");
  screen.write_at({25, INPUT_COLUMN}, "             END OF FILE.               ");
  draw_record_form(screen);
}

/// Records may have gone missing, so nothing is added before the user has looked into it.
[[noreturn]] void refuse_counter_ahead(Machine& machine, float counter, RecordNumber count) {
  std::ostringstream advice;
  advice.precision(7);
  advice << COUNTER_FILE_NAME << " says " << counter << ", but the record count of "
         << RECORD_FILE_NAME << " is " << count << "; to go on, put " << count << " in "
         << COUNTER_FILE_NAME;
  machine.screen.clear();
  end_program(machine, advice.str());
}

/// Draws the screen, opens the files and returns the counter.
float begin_add_pass(Machine& machine) {
  draw_entry_screen(machine.screen);
  show_current_date(machine, SINGLE_READ);

  File& records = open_record_file(machine.files, RECORD_FILE_NAME, RECORD_FILE);
  const float last_record_number =
      read_setting_value(machine.files, COUNTER_FILE_NAME, COUNTER_FILE, SINGLE_READ);
  const RecordNumber record_limit = record_count(records) + 1;
  if (last_record_number + 1 > static_cast<float>(record_limit)) {
    refuse_counter_ahead(machine, last_record_number, record_limit - 1);
  }
  return last_record_number;
}

/// Written over and then cut, never emptied, so that it reads as a number at every moment.
void write_counter(File& counter, RecordNumber record_number) {
  const std::string text = number_text(record_number) + "\r\n";
  counter.write(0, text);
  counter.cut_to(length(text));
  counter.sync();
}

void save_record(Files& files, const InventoryRecord& new_record, float last_record_number) {
  if (last_record_number <= -1) throw Failure(ERR_BAD_RECORD_NUMBER, COUNTER_FILE_NAME);

  // These two come first, so that a save which they would stop stores nothing.
  File& counter = files.open(COUNTER_FILE_NAME, COUNTER_FILE, OpenMode::update);
  files.sync_directory();  // The record file may be new.

  // The file decides, not the counter: one that lags would have a stored record overwritten.
  File& records = files[RECORD_FILE];
  const RecordNumber record_number = record_count(records) + 1;
  write_record(records, record_number, new_record);
  // Synced first, so that the counter is never ahead of the file.
  records.sync();
  write_counter(counter, record_number);
}

bool ask_next_record(Machine& machine) {
  const Answer next_answer = show_message_box(machine, "    NEXT RECORD ?", Buttons::yes_no);
  return next_answer == Answer::yes;
}

/// Tells whether another record follows.
bool enter_record(Machine& machine, float last_record_number) {
  const InventoryRecord new_record = edit_on_form(machine, InventoryRecord::blank());
  if (!ask_save_record(machine)) return false;
  save_record(machine.files, new_record, last_record_number);
  return ask_next_record(machine);
}

}  // namespace

void entry_main(Machine& machine) {
  with_error_trap(machine, files_to_close, [&] {
    for (bool another = true; another;) {
      const float last_record_number = begin_add_pass(machine);
      another = enter_record(machine, last_record_number);
      machine.files.close(files_to_close);
    }
    start_menu_program(machine);
  });
}

}  // namespace suite::entry
