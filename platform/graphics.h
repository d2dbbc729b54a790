#pragma once

#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace suite {

/// A point in the coordinates of the logical window.
struct Point {
  float x = 0;
  float y = 0;
};

/// A pixel's place; the top left pixel is 0, 0.
struct Pixel {
  int x = 0;
  int y = 0;
};

/// The picture of the graphics mode: 640 x 480 pixels, and 80 x 30 text cells over them.
class Graphics {
 public:
  static constexpr int WIDTH = 640;
  static constexpr int HEIGHT = 480;
  static constexpr int CELL_WIDTH = 8;
  static constexpr int CELL_HEIGHT = 16;

  /// Gives the logical coordinates of two opposite corners of the picture.
  void set_window(Point top_left, Point bottom_right);

  void draw_point(Point point, Colour colour);
  /// The same two points always give the same pixels, so black erases a line exactly.
  void draw_line(Point from, Point to, Colour colour);

  void set_text_colour(Colour colour);
  /// Writes into text cells, blacking out the pixels that they cover.
  void write_at(Position position, std::string_view text);

  Colour at(Pixel pixel) const { return pixels_[pixel.y * WIDTH + pixel.x]; }
  const Screen& text() const { return text_; }

 private:
  Pixel pixel_of(Point point) const;
  void set(Pixel pixel, Colour colour);

  std::vector<Colour> pixels_ = std::vector<Colour>(std::size_t{WIDTH} * HEIGHT, Colour::black);
  Screen text_{HEIGHT / CELL_HEIGHT, WIDTH / CELL_WIDTH};
  Point top_left_{0, 0};
  Point bottom_right_{WIDTH - 1, HEIGHT - 1};
};

}  // namespace suite
