#pragma once

#include "platform/screen.h"

namespace suite {

/// The six glyphs that a frame is made of.
struct LineStyle {
  char top_left;
  char horizontal;
  char top_right;
  char vertical;
  char bottom_left;
  char bottom_right;
};

constexpr LineStyle SINGLE_LINE = {'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9'};
constexpr LineStyle DOUBLE_LINE = {'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC'};

constexpr char LIGHT_SHADE = '\xB0';
constexpr char MEDIUM_SHADE = '\xB1';

/// Draws the edge of `area` in the current colours, and leaves the cursor behind its last corner.
void draw_frame(Screen& screen, Area area, const LineStyle& style);

/// Draws a frame and blanks what it encloses.
void draw_box(Screen& screen, Area area, const LineStyle& style);

}  // namespace suite
