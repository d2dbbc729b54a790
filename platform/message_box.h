#pragma once

#include <string_view>

#include "platform/machine.h"

namespace suite {

/// The buttons of a message box. The first has the focus at the start; Esc presses the last.
enum class Buttons { ok, ok_cancel, yes_no };

enum class Answer { ok = 1, cancel = 2, yes = 6, no = 7 };

/// Shows `text` in a box in the middle of the screen until a button is pressed, by key or by
/// mouse, and then puts back what lay under the box.
Answer show_message_box(Machine& machine, std::string_view text, Buttons buttons,
                        std::string_view title = {});

}  // namespace suite
