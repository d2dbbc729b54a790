#include "platform/posix/painter.h"

#include <curses.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "platform/code_page.h"

namespace suite::posix {
namespace {

/// One colour of the PC, for each kind of terminal.
struct Shade {
  int direct;    ///< Red, green and blue.
  int of_256;    ///< The nearest beyond the first sixteen, which the user's theme would change.
  int of_eight;  ///< Made bright by bold type.
};

constexpr std::array<Shade, COLOUR_COUNT> PALETTE = {{
    {0x000008, 16, COLOR_BLACK},  // Direct colours below 8 would be taken from the theme.
    {0x0000AA, 19, COLOR_BLUE},
    {0x00AA00, 34, COLOR_GREEN},
    {0x00AAAA, 37, COLOR_CYAN},
    {0xAA0000, 124, COLOR_RED},
    {0xAA00AA, 127, COLOR_MAGENTA},
    {0xAA5500, 130, COLOR_YELLOW},
    {0xAAAAAA, 248, COLOR_WHITE},
    {0x555555, 240, COLOR_BLACK},
    {0x5555FF, 63, COLOR_BLUE},
    {0x55FF55, 83, COLOR_GREEN},
    {0x55FFFF, 87, COLOR_CYAN},
    {0xFF5555, 203, COLOR_RED},
    {0xFF55FF, 207, COLOR_MAGENTA},
    {0xFFFF55, 227, COLOR_YELLOW},
    {0xFFFFFF, 231, COLOR_WHITE},
}};

/// Code page 437 without Unicode. From FIRST_LINE_BYTE to LAST_LINE_BYTE the letters name the line
/// drawing characters of curses.
constexpr std::string_view PLAIN_GLYPHS =
    " @@*****#o#++ddo><|!PS-|^v><L-^v"
    " !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--%%!<>aaaxuuukkuxkjjjk"
    "mvwtqnttmlvwtqnvvwwmmllnnjl#####"
    "aBGpSsutFTOd8fen=+><||/~o..vn2# ";
static_assert(PLAIN_GLYPHS.size() == 256);
constexpr int FIRST_LINE_BYTE = 0xB0;
constexpr int LAST_LINE_BYTE = 0xDA;

struct Style {
  attr_t attributes = A_NORMAL;
  int pair = 0;
};

Style style_of(Colour foreground, Colour background) {
  const Shade& ink = PALETTE.at(static_cast<int>(foreground));
  const Shade& paper = PALETTE.at(static_cast<int>(background));
  if (COLORS > 256) return {.pair = alloc_pair(ink.direct, paper.direct)};
  if (COLORS == 256) return {.pair = alloc_pair(ink.of_256, paper.of_256)};

  const attr_t weight = foreground > Colour::dark_grey ? A_BOLD : A_NORMAL;
  if (COLORS < 8) {
    return {weight | (foreground == Colour::dark_grey ? A_DIM : A_NORMAL) |
            (background >= Colour::light_grey ? A_REVERSE : A_NORMAL)};
  }
  // Not every terminal brightens bold type, and then a bright colour would vanish on its own kind.
  const bool would_vanish = ink.of_eight == paper.of_eight && foreground != background;
  const int contrast = paper.of_eight == COLOR_WHITE ? COLOR_BLACK : COLOR_WHITE;
  return {foreground == Colour::dark_grey ? A_BOLD : weight,
          alloc_pair(would_vanish ? contrast : ink.of_eight, paper.of_eight)};
}

/// Gathers the cells of one row. It remembers the last style, as most cells share their
/// neighbour's.
class RowPainter {
 public:
  void add(char32_t glyph, attr_t attributes, Colour foreground, Colour background) {
    if (cells_.empty() || foreground != foreground_ || background != background_) {
      foreground_ = foreground;
      background_ = background;
      style_ = style_of(foreground, background);
    }
    const std::array<wchar_t, 2> text = {static_cast<wchar_t>(glyph), L'\0'};
    setcchar(&cells_.emplace_back(), text.data(), style_.attributes | attributes, 0, &style_.pair);
  }

  void paint(int row) {
    mvadd_wchnstr(row, 0, cells_.data(), static_cast<int>(cells_.size()));
    cells_.clear();
  }

 private:
  std::vector<cchar_t> cells_;
  Colour foreground_{};
  Colour background_{};
  Style style_;
};

chtype plain_glyph_of(char byte) {
  const int code = static_cast<unsigned char>(byte);
  const char plain = PLAIN_GLYPHS[code];
  return code >= FIRST_LINE_BYTE && code <= LAST_LINE_BYTE ? NCURSES_ACS(plain) : plain;
}

}  // namespace

void paint_screen(const Screen& screen, bool utf8) {
  erase();
  RowPainter painter;
  for (int row = 1; row <= screen.rows(); ++row) {
    for (int column = 1; column <= screen.columns(); ++column) {
      const auto [byte, foreground, background] = screen.at({row, column});
      if (utf8) {
        painter.add(glyph_of(byte), A_NORMAL, foreground, background);
      } else {
        const chtype glyph = plain_glyph_of(byte);
        painter.add(glyph & A_CHARTEXT, glyph & A_ALTCHARSET, foreground, background);
      }
    }
    painter.paint(row - 1);
  }
  move(screen.position().row - 1, std::min(screen.position().column, screen.columns()) - 1);
}

void paint_graphics(const Graphics& graphics, DotStyle style) {
  RowPainter painter;
  int row = 0;
  for (const std::vector<PictureCell>& cells : dot_picture(graphics, LINES, COLS, style)) {
    for (const auto [glyph, colour] : cells) painter.add(glyph, A_NORMAL, colour, Colour::black);
    painter.paint(row++);
  }
}

void paint_size_notice() {
  erase();
  mvprintw(0, 0, "This terminal is %d x %d.\nEnlarge it to at least %d x %d.", COLS, LINES,
           SCREEN_COLUMNS, SCREEN_ROWS);
}

}  // namespace suite::posix
