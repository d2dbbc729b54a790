#include "platform/box.h"

#include <string>

#include "platform/text.h"

namespace suite {

void draw_frame(Screen& screen, Area area, const LineStyle& style) {
  const std::string edge(area.width - 2, style.horizontal);
  const std::string side(1, style.vertical);
  const int last_row = area.row + area.height - 1;

  screen.write_at({area.row, area.column}, style.top_left + edge + style.top_right);
  for (int row = area.row + 1; row < last_row; ++row) {
    screen.write_at({row, area.column}, side);
    screen.write_at({row, area.column + area.width - 1}, side);
  }
  screen.write_at({last_row, area.column}, style.bottom_left + edge + style.bottom_right);
}

void draw_box(Screen& screen, Area area, const LineStyle& style) {
  for (int row = area.row; row < area.row + area.height; ++row) {
    screen.write_at({row, area.column}, blanks(area.width));
  }
  draw_frame(screen, area, style);
}

}  // namespace suite
