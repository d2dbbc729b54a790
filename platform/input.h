#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/screen.h"

namespace suite {

constexpr char BACKSPACE = 8;
constexpr char TAB = 9;
constexpr char ENTER = 13;
constexpr char ESCAPE = 27;

/// The scan code of a key that has no character. Only those in use have a name.
enum class Scan : std::uint8_t {
  none = 0,
  shift_tab = 15,
  home = 71,
  up = 72,
  page_up = 73,
  left = 75,
  right = 77,
  end = 79,
  down = 80,
  page_down = 81,
  insert = 82,
  del = 83,
  ctrl_f3 = 96,
  ctrl_f4 = 97,
  ctrl_f5 = 98,
  ctrl_f6 = 99,
  ctrl_f10 = 103,
  ctrl_left = 115,
  ctrl_right = 116,
  ctrl_end = 117,
  ctrl_page_down = 118,
  ctrl_home = 119,
  ctrl_page_up = 132,
  ctrl_up = 141,
  ctrl_down = 145,
  other = 255,  ///< Any further key that the terminal sends; it means nothing.
};

/// One key: a character, or the character 0 and a scan code.
struct Key {
  char character = 0;
  Scan scan = Scan::none;

  bool is_extended() const { return character == 0; }
  bool operator==(const Key&) const = default;
};

/// The scan code of Alt with a letter of either case or a digit; `Scan::none` for anything else.
Scan alt_scan(char character);

/// The bits of a shift state.
constexpr int SHIFT_HELD = 1;
constexpr int CTRL_HELD = 2;

/// One report of the mouse.
struct Pointer {
  enum class Action { press, release, wheel_up, wheel_down, wheel_left, wheel_right };

  Action action = Action::press;
  Position position{};
  int button = 1;  ///< 1 left, 2 middle, 3 right.
  int shift = 0;

  bool operator==(const Pointer&) const = default;
};

/// Text that was pasted, not typed. Its only control character is ENTER, for a line break.
struct Paste {
  std::string text;

  bool operator==(const Paste&) const = default;
};

using Input = std::variant<Key, Pointer, Paste>;

}  // namespace suite
