#pragma once

#include "platform/graphics.h"
#include "platform/posix/dot_picture.h"
#include "platform/screen.h"

// Drawing into the standard window of curses, as truly as the terminal's colours and characters
// allow. Nothing reaches the terminal before the next refresh.

namespace suite::posix {

/// Draws the text screen from the top left corner, and places the cursor.
void paint_screen(const Screen& screen, bool utf8);

/// Draws the graphics mode over the whole terminal.
void paint_graphics(const Graphics& graphics, DotStyle style);

/// Draws the notice that stands for the picture while the terminal is too small.
void paint_size_notice();

}  // namespace suite::posix
