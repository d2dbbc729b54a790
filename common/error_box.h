#pragma once

#include <functional>
#include <span>

#include "platform/failure.h"
#include "platform/machine.h"

namespace suite {

/// Runs `work`, and ends any failure of it in the error box. A failure of the box itself, which
/// comes when the menu is missing, is not trapped again.
void with_error_trap(Machine& machine, std::span<const FileNumber> files_to_close,
                     const std::function<void()>& work);

/// Names a failure in a box over the screen and, after a key, closes the files and starts the menu.
[[noreturn]] void show_error_box(Machine& machine, ErrorCode err_code,
                                 std::span<const FileNumber> files_to_close);

}  // namespace suite
