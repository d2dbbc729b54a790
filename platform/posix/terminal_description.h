#pragma once

#include <map>
#include <string>

#include "platform/input.h"

namespace suite::posix {

/// What the terminal named by TERM sends and understands, beyond what curses handles by itself.
/// A sequence is empty where the terminal would not understand it.
struct TerminalDescription {
  bool is_linux_console = false;
  bool alt_doubles_escape = false;
  std::map<std::string, Scan> keys;

  std::string underline_cursor;
  std::string block_cursor;
  std::string usual_cursor;
  std::string mouse_on;
  std::string mouse_off;
  /// Asks for Alt keys and marked pastes, and has the terminal note how its modes were found.
  std::string set_modes;
  std::string restore_modes;
  /// Undoes all that a running program has done to the terminal, without the help of curses.
  std::string reset;
};

/// Throws std::runtime_error, with a line for the user, if there is no terminal to work on.
TerminalDescription describe_terminal();

}  // namespace suite::posix
