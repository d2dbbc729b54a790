/*
 * Turns a screen, or part of it, into text that a test can compare with a literal. Bytes become
 * UTF-8 glyphs, rows lose their trailing blanks, and colours are written as foreground/background
 * numbers. The searches for words work on the same pictures.
 */
#include "tests/support/pictures.h"

#include "platform/code_page.h"
#include "platform/text.h"

namespace suite::test {
namespace {

std::string text_from(const Screen& screen, Position start, int width) {
  std::string text;
  for (int i = 0; i < width; ++i) {
    text += to_utf8(glyph_of(screen.at({start.row, start.column + i}).byte));
  }
  return std::string(without_trailing_blanks(text));
}

std::string colours_of(const Cell& cell) {
  return std::to_string(static_cast<int>(cell.foreground)) + "/" +
         std::to_string(static_cast<int>(cell.background));
}

}  // namespace

std::string row_text(const Screen& screen, int row) {
  return text_from(screen, {row, 1}, screen.columns());
}

std::string picture(const Screen& screen, Area area) {
  // The leading line break lets an expected raw string start on a line of its own.
  std::string text = "\n";
  for (int row = area.row; row < area.row + area.height; ++row) {
    text += text_from(screen, {row, area.column}, area.width) + "\n";
  }
  return text;
}

std::string row_colours(const Screen& screen, int row) {
  std::string runs;
  int first = 1;
  for (int column = 1; column <= screen.columns(); ++column) {
    const std::string colours = colours_of(screen.at({row, column}));
    // A run ends at the last column or where the next cell differs. With a change after column 17,
    // this gives `1-17 7/0`, and the next run starts at 18.
    if (column < screen.columns() && colours_of(screen.at({row, column + 1})) == colours) continue;
    if (first > 1) runs += ", ";
    runs += std::to_string(first) + "-" + std::to_string(column) + " " + colours;
    first = column + 1;
  }
  return runs;
}

bool shows(const Screen& screen, std::string_view text) {
  // Rows are joined by line breaks, so words that wrap to the next row are not found.
  return picture(screen).find(text) != std::string::npos;
}

std::string error_message(const Screen& screen) {
  if (!shows(screen, "We've got a problem")) return {};
  return std::string(without_leading_blanks(text_from(screen, {19, 19}, 46)));
}

}  // namespace suite::test
