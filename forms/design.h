#pragma once

#include <span>
#include <string_view>

#include "platform/screen.h"

namespace suite::forms {

/// A place and a size in cells. Within the forms, rows and columns count from 0.
struct Bounds {
  int top = 0;
  int left = 0;
  int height = 0;
  int width = 0;

  Position corner() const { return {top + 1, left + 1}; }
  Area area() const { return {top + 1, left + 1, height, width}; }
};

enum class ControlKind { button, label, list, picture, scroll_bar, text_box };

/// Names a control within its window. The elements of an array share a number.
struct ControlRef {
  ControlKind kind;
  int number;
  int element = 0;

  bool operator==(const ControlRef&) const = default;
};

/// A ControlRef that knows its control's class.
template <typename ControlClass>
struct ControlId : ControlRef {
  constexpr explicit ControlId(int control_number, int index = 0)
      : ControlRef{ControlClass::KIND, control_number, index} {}

  constexpr ControlId operator[](int index) const { return ControlId(number, index); }
};

/// What a design can say of a control. Several are joined with |.
enum ControlFlag : unsigned {
  TAB_STOP = 1,  ///< Takes the focus from Tab and from a click.
  DISABLED = 2,
  INVISIBLE = 4,
  SORTED = 8,
  DEFAULT_BUTTON = 16,  ///< Pressed by Enter, unless another button has the focus.
  CANCEL_BUTTON = 32,   ///< Pressed by Esc and by the window's close command.
};

struct ScrollRange {
  int position = 1;
  int minimum = 1;
  int maximum = 32767;
  int page_step = 1;
};

struct ControlDesign {
  ControlRef id;
  Bounds bounds;  ///< Within the window's frame.
  unsigned flags = 0;
  std::string_view text{};  ///< An & stands before the access letter.
  ScrollRange scroll{};
};

struct WindowDesign {
  std::string_view title;
  Bounds bounds;  ///< With the frame.
  Colour foreground;
  Colour background;
  std::span<const ControlDesign> controls;  ///< In focus order. They start in the window's colours.
};

}  // namespace suite::forms
