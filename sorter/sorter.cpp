#include "sorter/sorter.h"

#include "common/error_box.h"
#include "common/hand_off.h"
#include "common/record_file.h"
#include "common/settings.h"
#include "common/warnings.h"
#include "platform/box.h"
#include "platform/case_folding.h"

// The sort works on the disk, with two records in memory. Each pass goes into a scratch file that
// then replaces the record file in one step, so the record file is whole at every moment.

namespace suite::sorter {
namespace {

constexpr std::string_view SCRATCH_FILE_NAME = "temp.dat";

constexpr FileNumber RECORD_FILE = 1;
constexpr FileNumber SCRATCH_FILE = 2;
constexpr FileNumber SORT_SETTING_FILE = 3;
constexpr FileNumber files_to_close[] = {RECORD_FILE, SCRATCH_FILE, SORT_SETTING_FILE};

bool key_less_or_equal(std::string_view a, std::string_view b) {
  return !less_ignoring_case(b, a);
}

/// The state of one pass, which carries the largest record so far towards the end of the file.
struct Pass {
  /// Takes record `i`, which is in `record_buffer`, and writes record `i` - 1 of the scratch file.
  void compare_and_emit(RecordNumber i) {
    if (i == 1) {
      held_record = record_buffer;
    } else if (key_less_or_equal(held_record.field(sort_key_field),
                                 record_buffer.field(sort_key_field))) {
      write_record(scratch, i - 1, held_record);
      held_record = record_buffer;
    } else {
      write_record(scratch, i - 1, record_buffer);
      pass_had_exchange = true;
    }
  }

  File& scratch;
  Field sort_key_field;
  InventoryRecord record_buffer{};
  InventoryRecord held_record{};
  bool pass_had_exchange = false;
};

/// Writes every record to the scratch file, and tells whether any changed its place.
bool bubble_pass(Machine& machine, Field sort_key_field) {
  File& records = machine.files[RECORD_FILE];
  Pass pass = {machine.files[SCRATCH_FILE], sort_key_field};
  const RecordNumber count = record_count(records);
  for (RecordNumber i = 1; i <= count; ++i) {
    machine.keyboard.notice_break();
    read_record(records, i, pass.record_buffer);
    pass.compare_and_emit(i);
  }
  if (count >= 1) write_record(pass.scratch, count, pass.held_record);
  return pass.pass_had_exchange;
}

void open_files_for_pass(Files& files) {
  open_record_file(files, RECORD_FILE_NAME, RECORD_FILE);
  files.open(SCRATCH_FILE_NAME, SCRATCH_FILE, OpenMode::scratch);
}

void replace_data_file(Files& files) {
  files.close(RECORD_FILE);
  // Closing syncs. Without that, a power cut could leave an empty file under the real name.
  files.close(SCRATCH_FILE);
  files.replace(SCRATCH_FILE_NAME, RECORD_FILE_NAME);
}

void show_sorting_banner(Screen& screen) {
  screen.set_colours(Colour::light_cyan, Colour::brown);
  draw_box(screen, {.row = 15, .column = 18, .height = 4, .width = 22}, DOUBLE_LINE);
  screen.write_at({16, 25}, "Sorting...");
  screen.write_at({17, 21}, "It may take time  ");
}

[[noreturn]] void sort_inventory_file(Machine& machine, Field sort_key_field) {
  open_files_for_pass(machine.files);
  show_sorting_banner(machine.screen);
  machine.display.show();
  for (;;) {
    const bool pass_had_exchange = bubble_pass(machine, sort_key_field);
    replace_data_file(machine.files);
    if (!pass_had_exchange) break;
    machine.keyboard.attend();
    open_files_for_pass(machine.files);
  }
  // Once is enough: until now, a power cut would only have brought back an earlier pass.
  machine.files.sync_directory();
  start_menu_program(machine);
}

}  // namespace

void sorter_main(Machine& machine) {
  machine.screen.clear();
  with_error_trap(machine, files_to_close, [&] {
    const SortChoice sort_choice =
        read_setting_value(machine.files, SORT_SETTING_NAME, SORT_SETTING_FILE, SINGLE_READ);
    const std::optional<Field> sort_key_field = key_field_of(sort_choice);
    if (!sort_key_field) show_setting_warning(machine);
    sort_inventory_file(machine, *sort_key_field);
  });
}

}  // namespace suite::sorter
