#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace suite {

/// Reads a text file from some position on. A Ctrl+Z ends the file, as its last byte does.
class TextReader {
 public:
  /// Positions count from 1.
  explicit TextReader(File& file, std::int64_t position = 1) : file_(file), offset_(position - 1) {}

  std::int64_t position() const { return offset_ + 1; }

  /// Whether no further line follows.
  bool at_end();

  /// Reads up to the next CR or CR LF, skipping bytes of code 0; ERR_INPUT_PAST_END at the end.
  void read_line(std::string& line);

  /// Reads the next item as a number; ERR_INPUT_PAST_END if only blanks are left.
  double read_number();

 private:
  /// The next byte, left unread; a Ctrl+Z at the end of the file.
  char peek();
  void skip(char byte);

  File& file_;
  std::int64_t offset_;
};

/// The decimal number that `item` begins with, or 0; the largest there is for one too large.
double leading_number(std::string_view item);

}  // namespace suite
