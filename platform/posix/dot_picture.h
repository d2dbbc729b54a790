#pragma once

#include <vector>

#include "platform/graphics.h"

namespace suite::posix {

/// One terminal cell of a graphics picture, on black.
struct PictureCell {
  char32_t glyph = U' ';
  Colour colour = Colour::black;
};

/// What a cell's 2 x 4 dots are drawn with.
enum class DotStyle { braille, plain };

/// The graphics mode on a terminal of any size, row by row: as large as fits with its proportions
/// kept, and centred. Every lit pixel lights a dot, and text stays text, over the dots.
std::vector<std::vector<PictureCell>> dot_picture(const Graphics& graphics, int rows, int columns,
                                                  DotStyle style);

}  // namespace suite::posix
