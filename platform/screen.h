#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace suite {

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLUMNS = 80;

/// The column from which `width` cells stand in the middle of `columns`, or half a cell left of it.
constexpr int centred_column(int width, int columns = SCREEN_COLUMNS) {
  return (columns - width) / 2 + 1;
}

/// The PC's palette, in the order of its colour numbers 0 to 15.
enum class Colour : std::uint8_t {
  black,
  blue,
  green,
  cyan,
  red,
  magenta,
  brown,
  light_grey,
  dark_grey,
  light_blue,
  light_green,
  light_cyan,
  light_red,
  light_magenta,
  yellow,
  white,
};
constexpr int COLOUR_COUNT = 16;

/// A cell's place; the top left cell is row 1, column 1.
struct Position {
  int row = 1;
  int column = 1;

  bool operator==(const Position&) const = default;
};

/// A rectangle of cells.
struct Area {
  int row = 1;
  int column = 1;
  int height = 0;
  int width = 0;

  bool contains(Position at) const {
    return at.row >= row && at.row < row + height && at.column >= column &&
           at.column < column + width;
  }
};

/// A byte of code page 437 and its two colours.
struct Cell {
  char byte = ' ';
  Colour foreground = Colour::light_grey;
  Colour background = Colour::black;

  bool operator==(const Cell&) const = default;
};

/// The look of the cursor: hidden, scan lines 6 to 7, or scan lines 4 to 7 of its cell.
enum class Cursor { hidden, underline, half_block };

/// A grid of cells with a cursor. Every byte written is a glyph; none is a command.
class Screen {
 public:
  /// A grid of blanks, in the colours that it goes on writing in.
  explicit Screen(int rows = SCREEN_ROWS, int columns = SCREEN_COLUMNS,
                  Colour foreground = Colour::light_grey, Colour background = Colour::black);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  const Cell& at(Position position) const { return cells_[index_of(position)]; }

  /// Where the next byte goes; one past the last column after a row was written to its end.
  Position position() const { return position_; }
  /// Places the cursor; ERR_ILLEGAL_FUNCTION_CALL outside the grid.
  void move_to(Position position);

  Cursor cursor() const { return cursor_; }
  void set_cursor(Cursor cursor) { cursor_ = cursor; }

  /// Chooses the colours of everything written or cleared from now on.
  void set_colours(Colour foreground, Colour background);
  /// Fills the grid with `byte` and takes the cursor to the top left cell.
  void clear(char byte = ' ');

  /// Writes at the cursor. A full row wraps, and the last scrolls, only when a further byte comes.
  void write(std::string_view text);
  void write_at(Position position, std::string_view text);
  /// Writes `text` and takes the cursor to the start of the next row.
  void write_line(std::string_view text);

  /// Writes without using the cursor; what falls outside the grid is cut off.
  void put(Position position, std::string_view text);
  /// Copies `other` with its top left cell at `corner`; what falls outside the grid is cut off.
  void paste(Position corner, const Screen& other);

  bool operator==(const Screen&) const = default;

 private:
  bool contains(Position position) const { return Area{1, 1, rows_, columns_}.contains(position); }
  int index_of(Position position) const {
    return (position.row - 1) * columns_ + position.column - 1;
  }
  Cell coloured(char byte) const { return {byte, foreground_, background_}; }
  void set(Position position, Cell cell);
  void start_next_row();

  int rows_;
  int columns_;
  std::vector<Cell> cells_;
  Position position_;
  Cursor cursor_ = Cursor::hidden;
  Colour foreground_;
  Colour background_;
};

}  // namespace suite
