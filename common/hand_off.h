#pragma once

#include "platform/machine.h"

namespace suite {

/// Closes every file and starts `qmn`, from the current directory, in place of this program.
/// If it is not there, fails with ERR_FILE_NOT_FOUND while the files are still open.
[[noreturn]] void start_menu_program(Machine& machine);

}  // namespace suite
