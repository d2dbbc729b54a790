#include "browser/browser.h"

#include "browser/file_numbers.h"
#include "browser/record_list.h"
#include "browser/record_screen.h"
#include "common/error_box.h"

namespace suite::browser {
namespace {

void preset_screen_colours(Screen& screen) {
  screen.set_colours(Colour::blue, Colour::cyan);
}

/// Brings the list back over whatever was shown, on the same records as before.
void browser_restart(Screen& screen, RecordList& list) {
  preset_screen_colours(screen);
  list.start_list();
}

[[noreturn]] void browser_main_loop(Machine& machine) {
  RecordList list(machine);
  for (;;) {
    browser_restart(machine.screen, list);
    list.list_key_loop();
    show_record_screen(machine, list.current_record(), list.highlighted_record());
  }
}

}  // namespace

void browser_main(Machine& machine) {
  with_error_trap(machine, files_to_close, [&] { browser_main_loop(machine); });
}

}  // namespace suite::browser
