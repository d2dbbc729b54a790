#pragma once

#include "platform/machine.h"

namespace suite {

/// The lengths of a warning tone, in clock ticks.
constexpr float NOTICE_TICKS = 1;
constexpr float REFUSAL_TICKS = 3;

/// Sounds 400 Hz and then 200 Hz, each for `ticks`; returns when the second note has begun.
void warning_tone(Machine& machine, float ticks);

/// Waits for any key and discards it.
void wait_for_key(Machine& machine);

/// Tells of an invalid sortby.idx, at the cursor and in the current colours, and after a key ends
/// the program without starting the menu.
[[noreturn]] void show_setting_warning(Machine& machine);

}  // namespace suite
