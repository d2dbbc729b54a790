#pragma once

#include <optional>
#include <string_view>

#include "platform/input.h"

namespace suite::posix {

/// The scan code of function key 1 to 12, pressed alone.
Scan function_key(int number);

/// What a whole escape sequence means in the forms that xterm and its kin send, whatever TERM
/// says. Nothing for one that is unknown, or is a reply of the terminal.
std::optional<Input> meaning_of(std::string_view sequence);

}  // namespace suite::posix
