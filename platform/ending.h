#pragma once

#include <string>

// Both types are thrown to unwind a program. Neither is a std::exception, so no error trap takes
// them for a failure.

namespace suite {

constexpr int FAILURE_STATUS = 255;

/// How a program ends: what is left to do once the terminal has been given back.
struct Ending {
  int status = 0;
  std::string next_program{};  ///< Started in place of this one, unless empty.
  std::string last_words{};    ///< A line for the standard error stream, unless empty.
};

/// The user pressed Ctrl+Break.
struct Break {};

}  // namespace suite
