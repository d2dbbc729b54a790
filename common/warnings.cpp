#include "common/warnings.h"

#include "platform/program.h"

namespace suite {

void warning_tone(Machine& machine, float ticks) {
  machine.speaker.sound(400, ticks);
  machine.speaker.sound(200, ticks);
}

void wait_for_key(Machine& machine) {
  machine.keyboard.next_key();
}

void show_setting_warning(Machine& machine) {
  warning_tone(machine, REFUSAL_TICKS);
  machine.screen.write_line("WARNING");
  machine.screen.write_line("File 'Sortby.idx' is missing");
  machine.screen.write_line("or was tempered with.");
  machine.screen.write_line("Cannot continue. Press any key to exit.");
  wait_for_key(machine);
  end_program(machine);
}

}  // namespace suite
