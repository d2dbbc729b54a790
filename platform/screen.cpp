/*
 * Keeps a grid of coloured cells in one vector, row after row. Text written at the cursor wraps
 * and scrolls, while put and paste take a position of their own and leave the cursor where it was.
 * Both ways end in set, which drops a cell outside the grid.
 */
#include "platform/screen.h"

#include <algorithm>

#include "platform/failure.h"

namespace suite {

Screen::Screen(int rows, int columns, Colour foreground, Colour background)
    : rows_(rows),
      columns_(columns),
      cells_(static_cast<std::size_t>(rows) * columns, {' ', foreground, background}),
      foreground_(foreground),
      background_(background) {}

void Screen::move_to(Position position) {
  if (!contains(position)) throw Failure(ERR_ILLEGAL_FUNCTION_CALL);
  position_ = position;
}

void Screen::set_colours(Colour foreground, Colour background) {
  foreground_ = foreground;
  background_ = background;
}

void Screen::clear(char byte) {
  std::ranges::fill(cells_, coloured(byte));
  position_ = {};
}

void Screen::write(std::string_view text) {
  for (const char byte : text) {
    // Wrapping before the byte, not after it, lets a row be filled without moving on: byte 80 of
    // 80 leaves the column at 81, and byte 81 starts the next row.
    if (position_.column > columns_) start_next_row();
    set(position_, coloured(byte));
    ++position_.column;
  }
}

void Screen::write_at(Position position, std::string_view text) {
  move_to(position);
  write(text);
}

void Screen::write_line(std::string_view text) {
  write(text);
  start_next_row();
}

void Screen::put(Position position, std::string_view text) {
  for (const char byte : text) {
    if (position.column > columns_) break;
    set(position, coloured(byte));
    ++position.column;
  }
}

void Screen::paste(Position corner, const Screen& other) {
  for (int row = 1; row <= other.rows(); ++row) {
    for (int column = 1; column <= other.columns(); ++column) {
      set({corner.row + row - 1, corner.column + column - 1}, other.at({row, column}));
    }
  }
}

void Screen::set(Position position, Cell cell) {
  if (contains(position)) cells_[index_of(position)] = cell;
}

void Screen::start_next_row() {
  position_.column = 1;
  if (position_.row < rows_) {
    ++position_.row;
  } else {
    // The shift drops the top row and returns the end of what it moved, which is where the last
    // row begins.
    std::fill(std::shift_left(cells_.begin(), cells_.end(), columns_), cells_.end(), coloured(' '));
  }
}

}  // namespace suite
