#include "platform/posix/dot_picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "platform/code_page.h"

namespace suite::posix {
namespace {

constexpr int DOTS_ACROSS = 2;
constexpr int DOTS_DOWN = 4;
constexpr char32_t EMPTY_BRAILLE = U'\u2800';
constexpr std::uint8_t BRAILLE_BITS[DOTS_DOWN][DOTS_ACROSS] = {
    {0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

using Picture = std::vector<std::vector<PictureCell>>;

/// The lit pixels that fall into one cell.
class Patch {
 public:
  void add(Pixel pixel, int dot_across, int dot_down, Colour colour) {
    if (dots_ == 0) first_ = pixel;
    last_ = pixel;
    dots_ |= BRAILLE_BITS[dot_down][dot_across];
    ++pixels_by_colour_.at(static_cast<int>(colour));
  }

  /// A cell has one colour, so it takes that of most of its pixels.
  PictureCell cell(DotStyle style) const {
    if (dots_ == 0) return {};
    const auto colour = std::ranges::max_element(pixels_by_colour_) - pixels_by_colour_.begin();
    return {style == DotStyle::braille ? EMPTY_BRAILLE + dots_ : plain_stroke(),
            static_cast<Colour>(colour)};
  }

 private:
  /// The character that leans as the pixels do. They are added from the top down.
  char32_t plain_stroke() const {
    const int across = last_.x - first_.x;
    const int down = last_.y - first_.y;
    const int pixels = std::reduce(pixels_by_colour_.begin(), pixels_by_colour_.end(), 0);
    if (pixels <= 2) return U'.';
    if (pixels > std::max(std::abs(across), down) + 2) return U'+';  // Too many for one stroke.
    if (std::abs(across) > 2 * down) return U'-';
    if (down > 3 * std::abs(across)) return U'|';
    return across > 0 ? U'\\' : U'/';
  }

  std::uint8_t dots_ = 0;
  std::array<std::uint16_t, COLOUR_COUNT> pixels_by_colour_{};
  Pixel first_;
  Pixel last_;
};

/// The cells that the picture takes, counted from 0. A cell is twice as high as it is wide, like a
/// text cell of the graphics mode, and the picture never has more dots than pixels.
Area fit(const Screen& text, int rows, int columns) {
  const int height =
      std::min({rows, columns * text.rows() / text.columns(), Graphics::HEIGHT / DOTS_DOWN});
  const int width = (height * text.columns() + text.rows() / 2) / text.rows();
  return {(rows - height) / 2, (columns - width) / 2, height, width};
}

/// Which of `to` steps holds the middle of step `step` of `from`.
int scaled(int step, int from, int to) {
  return (2 * step + 1) * to / (2 * from);
}

void draw_pixels(Picture& picture, const Graphics& graphics, Area area, DotStyle style) {
  const auto dot_down = [&](int y) { return scaled(y, Graphics::HEIGHT, area.height * DOTS_DOWN); };
  int y = 0;
  for (int row = 0; row < area.height; ++row) {
    std::vector<Patch> patches(area.width);
    for (; y < Graphics::HEIGHT && dot_down(y) / DOTS_DOWN == row; ++y) {
      for (int x = 0; x < Graphics::WIDTH; ++x) {
        const Colour colour = graphics.at({x, y});
        if (colour == Colour::black) continue;
        const int across = scaled(x, Graphics::WIDTH, area.width * DOTS_ACROSS);
        patches[across / DOTS_ACROSS].add({x, y}, across % DOTS_ACROSS, dot_down(y) % DOTS_DOWN,
                                          colour);
      }
    }
    for (int column = 0; column < area.width; ++column) {
      picture[area.row + row][area.column + column] = patches[column].cell(style);
    }
  }
}

/// The length of the text that starts at `start`: words with single blanks between them.
int phrase_length(const Screen& text, Position start) {
  int length = 0;
  for (int i = 0; i <= length + 1 && start.column + i <= text.columns(); ++i) {
    if (text.at({start.row, start.column + i}).byte != ' ') length = i + 1;
  }
  return length;
}

/// Where a phrase begins that took the columns from `first` up to `end` of `from`, all counted from
/// 0. Letters do not shrink with the picture, so one at the side grows away from the middle, and
/// keeps clear of what it labels.
int phrase_column(int first, int end, int from, int to) {
  const int length = end - first;
  if (to < from && 2 * end < from) return std::max(end * to / from - length, 0);
  if (to < from && 2 * first > from) return (first * to + from - 1) / from;
  return std::max(((first + end) * to / from - length + 1) / 2, 0);
}

void draw_phrase(Picture& picture, const Screen& text, Position start, int length, Area area) {
  const int row = scaled(start.row - 1, text.rows(), area.height);
  const int column =
      phrase_column(start.column - 1, start.column - 1 + length, text.columns(), area.width);
  for (int i = 0; i < length && column + i < area.width; ++i) {
    const Cell& cell = text.at({start.row, start.column + i});
    picture[area.row + row][area.column + column + i] = {glyph_of(cell.byte), cell.foreground};
  }
}

void draw_text(Picture& picture, const Screen& text, Area area) {
  for (int row = 1; row <= text.rows(); ++row) {
    for (int column = 1; column <= text.columns(); ++column) {
      if (text.at({row, column}).byte == ' ') continue;
      const int length = phrase_length(text, {row, column});
      draw_phrase(picture, text, {row, column}, length, area);
      column += length;
    }
  }
}

}  // namespace

Picture dot_picture(const Graphics& graphics, int rows, int columns, DotStyle style) {
  Picture picture(rows, std::vector<PictureCell>(columns));
  const Area area = fit(graphics.text(), rows, columns);
  draw_pixels(picture, graphics, area, style);
  draw_text(picture, graphics.text(), area);
  return picture;
}

}  // namespace suite::posix
