#pragma once

#include <string>
#include <string_view>

#include "platform/screen.h"

// A screen as text that a test can compare and a reader can see.

namespace suite::test {

/// One row in UTF-8, without its trailing blanks.
std::string row_text(const Screen& screen, int row);
/// The rows of `area`, each after a line end and without its trailing blanks, and a last line end.
std::string picture(const Screen& screen, Area area = {1, 1, SCREEN_ROWS, SCREEN_COLUMNS});
/// The colours along one row, as in "1-40 0/7, 41-80 1/2".
std::string row_colours(const Screen& screen, int row);

bool shows(const Screen& screen, std::string_view text);
/// The words in the error box; empty if there is no box.
std::string error_message(const Screen& screen);

}  // namespace suite::test
