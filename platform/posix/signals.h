#pragma once

#include <poll.h>
#include <termios.h>

#include <optional>
#include <string_view>

#include "platform/host.h"

namespace suite::posix {

/// Takes over the signals for the rest of the run. Ctrl+C and a resize are only noted, and a closed
/// pipe or a size limit is left to fail its write.
void catch_signals();

/// Whether Ctrl+C was pressed since the last call.
bool take_break_signal();
/// Whether the terminal changed its size since the last call.
bool take_resize_signal();

/// Drops what is typed or pasted until the terminal falls silent, so that no shell gets to run it.
void discard_input();

/// From now on a signal that kills the process first discards the input, sends `sequence` and
/// restores `settings`.
void arm_terminal_rescue(const termios& settings, std::string_view sequence);
void disarm_terminal_rescue();

/// Sleeps until `watched` is ready, `limit` has passed or a signal is waiting to be taken.
void sleep_on(pollfd& watched, std::optional<Duration> limit);

}  // namespace suite::posix
