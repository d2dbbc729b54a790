/*
 * Draws points, lines and text by turning logical coordinates into pixels through the current
 * window. A new window affects only later drawing.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace suite {
namespace {

int nearest(double value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

void Graphics::set_window(Point top_left, Point bottom_right) {
  top_left_ = top_left;
  bottom_right_ = bottom_right;
}

void Graphics::draw_point(Point point, Colour colour) {
  set(pixel_of(point), colour);
}

void Graphics::draw_line(Point from, Point to, Colour colour) {
  const Pixel first = pixel_of(from);
  const Pixel last = pixel_of(to);
  // At least 1, or a line within one pixel would divide by zero. From pixel 0, 0 to 10, 4 it takes
  // 10 steps, and step 5 sets 5, 2.
  const int steps = std::max({std::abs(last.x - first.x), std::abs(last.y - first.y), 1});
  for (int step = 0; step <= steps; ++step) {
    const double way = static_cast<double>(step) / steps;
    set({nearest(std::lerp(first.x, last.x, way)), nearest(std::lerp(first.y, last.y, way))},
        colour);
  }
}

void Graphics::set_text_colour(Colour colour) {
  text_.set_colours(colour, Colour::black);
}

void Graphics::write_at(Position position, std::string_view text) {
  text_.put(position, text);
  const Pixel corner = {(position.column - 1) * CELL_WIDTH, (position.row - 1) * CELL_HEIGHT};
  for (int y = 0; y < CELL_HEIGHT; ++y) {
    for (int x = 0; x < length(text) * CELL_WIDTH; ++x) {
      set({corner.x + x, corner.y + y}, Colour::black);
    }
  }
}

Pixel Graphics::pixel_of(Point point) const {
  // The corners must differ in both x and y, but either may be the larger. With x from -10 to 10,
  // 0 becomes 319.5 and rounds to 320.
  return {nearest((point.x - top_left_.x) / (bottom_right_.x - top_left_.x) * (WIDTH - 1)),
          nearest((point.y - top_left_.y) / (bottom_right_.y - top_left_.y) * (HEIGHT - 1))};
}

void Graphics::set(Pixel pixel, Colour colour) {
  // Without this, an x of 640 would land in the next row.
  if (pixel.x < 0 || pixel.x >= WIDTH || pixel.y < 0 || pixel.y >= HEIGHT) return;
  pixels_[pixel.y * WIDTH + pixel.x] = colour;
}

}  // namespace suite
