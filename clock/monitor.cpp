/*
 * Finds out which display adapter is present and runs the clock only on a VGA; otherwise it shows
 * a notice and waits for a key. Both ways end in start_menu_program, which does not return, so
 * monitor_main never gets back to its caller normally.
 */
#include "clock/monitor.h"

#include "clock/hodiny.h"
#include "common/hand_off.h"
#include "common/warnings.h"

namespace suite::clock {
namespace {

constexpr int STATUS_POLL_COUNT = 30000;

std::uint8_t low_byte(std::uint16_t word) {
  return word & 0xFF;
}

// Compares up to 30000 further readings with the first and stops at the first difference. A steady
// port costs the full count.
bool monochrome_status_changes(VideoAdapter& adapter) {
  const std::uint8_t first = adapter.read_port(VideoAdapter::MONOCHROME_STATUS_PORT);
  for (int poll = 0; poll < STATUS_POLL_COUNT; ++poll) {
    if (adapter.read_port(VideoAdapter::MONOCHROME_STATUS_PORT) != first) return true;
  }
  return false;
}

void show_no_vga_notice(Machine& machine) {
  machine.screen.clear();
  machine.screen.write_line("NO VGA MONITOR DETECTED");
  machine.screen.write_line("This module requires VGA colour high-resolution graphics.");
  machine.screen.write("Cannot continue. Press any key to exit.");
  wait_for_key(machine);
}

}  // namespace

// The order matters: a VGA also answers the EGA question, so it must be asked for first. A BIOS
// that does not know the EGA question leaves BL as it was sent, which is why an unchanged value
// means CGA.
DisplayAdapter detect_display(VideoAdapter& adapter) {
  if (adapter.read_bios_data(VideoAdapter::CONTROLLER_PORT_OFFSET) ==
      VideoAdapter::MONOCHROME_CONTROLLER) {
    return monochrome_status_changes(adapter) ? ADAPTER_MONO_CHANGING : ADAPTER_MONO_STEADY;
  }
  if (low_byte(adapter.call_bios(VideoAdapter::ASK_FOR_VGA).ax) == VideoAdapter::VGA_ANSWER) {
    return ADAPTER_VGA;
  }
  const std::uint8_t answer = low_byte(adapter.call_bios(VideoAdapter::ASK_FOR_EGA).bx);
  return answer == low_byte(VideoAdapter::ASK_FOR_EGA.bx) ? ADAPTER_CGA : ADAPTER_EGA;
}

void monitor_main(Machine& machine) {
  machine.screen.clear();
  if (detect_display(machine.video_adapter) == ADAPTER_VGA) {
    // Returns in text mode, as the menu program is started next.
    run_clock(machine);
  } else {
    show_no_vga_notice(machine);
  }
  start_menu_program(machine);
}

}  // namespace suite::clock
