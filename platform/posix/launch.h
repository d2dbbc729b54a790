#pragma once

#include "platform/program.h"

namespace suite::posix {

/// The whole of every `main`: runs a program on the real terminal and disk, gives the terminal
/// back, and then starts the next program or returns the exit status.
int launch(const char* name, const Program& program);

}  // namespace suite::posix
