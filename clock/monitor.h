#pragma once

#include "platform/machine.h"

namespace suite::clock {

enum DisplayAdapter {
  ADAPTER_MONO_STEADY = 1,
  ADAPTER_MONO_CHANGING = 2,
  ADAPTER_CGA = 3,
  ADAPTER_EGA = 4,
  ADAPTER_VGA = 5,
};

DisplayAdapter detect_display(VideoAdapter& adapter);

/// Shows the clock on a VGA and a notice on any other display, until a key; then starts the menu.
/// It has no error trap.
void monitor_main(Machine& machine);

}  // namespace suite::clock
