#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <variant>

#include "platform/input.h"

namespace suite::test {

/// What a script can hold besides input.
enum class Cue {
  press_break,  ///< <Break>
  act,          ///< <Do>: the test's next action runs.
  wait,         ///< <Wait>: a wait with a limit runs out; otherwise a second passes.
};

using Step = std::variant<Input, Cue>;

/// Reads a script such as "drll<Left><Left><Ins>i<Ctrl+F10>y". The mouse has <Click row,column>,
/// and likewise <Press ...>, <Release ...> and <WheelDown ...>. <Paste text> is a paste.
std::deque<Step> parse_script(std::string_view script);

std::string repeated(std::string_view text, int times);

}  // namespace suite::test
