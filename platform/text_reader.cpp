/*
 * Reads lines and numbers from a file through one offset, which peek leaves alone and the other
 * readers move on. To peek, the end of the data and a Ctrl+Z look the same, so one test covers
 * both. A number is first gathered as text up to a separator, and leading_number then converts the
 * part of it that forms a plain decimal.
 */
#include "platform/text_reader.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include "platform/failure.h"

namespace suite {
namespace {

constexpr char END_OF_TEXT = 26;
constexpr std::string_view DIGITS = "0123456789";

bool ends_item(char byte) {
  return byte == ' ' || byte == ',' || byte == '\r' || byte == END_OF_TEXT;
}

/// The first place from `from` on that holds none of `characters`.
std::size_t past_all(std::string_view text, std::size_t from, std::string_view characters) {
  return std::min(text.find_first_not_of(characters, from), text.size());
}

/// The place after `from` if that holds one of `characters`, or else `from`.
std::size_t past_one(std::string_view text, std::size_t from, std::string_view characters) {
  return std::min(past_all(text, from, characters), from + 1);
}

}  // namespace

bool TextReader::at_end() {
  // This moves the offset, so a file that ends in zero bytes counts as ended.
  skip('\0');
  return peek() == END_OF_TEXT;
}

void TextReader::read_line(std::string& line) {
  if (at_end()) throw Failure(ERR_INPUT_PAST_END, file_.name());
  line.clear();
  for (;;) {
    std::string_view piece = file_.bytes_at(offset_);
    piece = piece.substr(0, piece.find('\r'));
    piece = piece.substr(0, piece.find(END_OF_TEXT));
    if (piece.empty()) break;
    line += piece;
    offset_ += std::ssize(piece);
  }
  // Zero bytes are dropped this late because the offset has to count them.
  if (line.find('\0') != std::string::npos) std::erase(line, '\0');

  // A line that a Ctrl+Z ends leaves it unread, so the next at_end finds it.
  if (peek() != '\r') return;
  ++offset_;
  skip('\0');
  if (peek() == '\n') ++offset_;
}

double TextReader::read_number() {
  skip(' ');
  if (peek() == END_OF_TEXT) throw Failure(ERR_INPUT_PAST_END, file_.name());
  std::string item;
  for (; !ends_item(peek()); ++offset_) item += peek();
  return leading_number(item);
}

char TextReader::peek() {
  const std::string_view bytes = file_.bytes_at(offset_);
  return bytes.empty() ? END_OF_TEXT : bytes[0];
}

void TextReader::skip(char byte) {
  while (peek() == byte) ++offset_;
}

double leading_number(std::string_view item) {
  item.remove_prefix(past_all(item, 0, " \t\n"));

  // Cut to a plain decimal number first: the library would refuse "1e" where the 1 is wanted.
  std::size_t end = past_all(item, past_one(item, 0, "+-"), DIGITS);
  end = past_all(item, past_one(item, end, "."), DIGITS);
  if (const std::size_t exponent = past_one(item, end, "Ee"); exponent > end) {
    const std::size_t first_digit = past_one(item, exponent, "+-");
    const std::size_t past_digits = past_all(item, first_digit, DIGITS);
    // The exponent needs a digit: "1e+" gives 1, "1e+2" gives 100.
    if (past_digits > first_digit) end = past_digits;
  }

  std::istringstream stream{std::string(item.substr(0, end))};
  // Keeps the point as the decimal mark under any global locale.
  stream.imbue(std::locale::classic());
  double number = 0;
  stream >> number;
  return number;
}

}  // namespace suite
