#pragma once

#include "platform/machine.h"

// HODINY, the clock itself: its face, its hands and the loop that moves them.

namespace suite::clock {

/// Runs the clock in the graphics mode until a key is pressed, and returns in the text mode.
void run_clock(Machine& machine);

}  // namespace suite::clock
