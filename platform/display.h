#pragma once

#include <optional>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/screen.h"

namespace suite {

/// Brings the text screen, or in the graphics mode its picture, before the user.
class Display {
 public:
  Display(Console& console, Screen& screen) : console_(console), screen_(screen) {}

  /// Switches to the graphics mode and returns its empty picture.
  Graphics& enter_graphics_mode();
  /// Switches back to a cleared text screen; does nothing in the text mode.
  void leave_graphics_mode();

  /// Shows what has been drawn. Every wait does this; call it before long work.
  void show();

 private:
  Console& console_;
  Screen& screen_;
  std::optional<Graphics> graphics_;
};

}  // namespace suite
