#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ending.h"
#include "platform/host.h"
#include "platform/machine.h"

namespace suite {

using Program = std::function<void(Machine&)>;

/// Runs a program to its end, however that comes. A break and a failure that no trap took are
/// reported on the screen, under the program's name. Afterwards no file is open.
Ending run_program(const Host& host, std::string_view name, const Program& program);

/// Closes every file and ends with status 0. `last_words` appear on the terminal afterwards.
[[noreturn]] void end_program(Machine& machine, std::string last_words = {});

/// Closes every file and starts the program `name` of the current directory in place of this one.
/// If there is none, fails with ERR_FILE_NOT_FOUND before anything is closed.
[[noreturn]] void start_program(Machine& machine, std::string_view name);

}  // namespace suite
