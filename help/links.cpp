#include "help/links.h"

namespace suite::help {
namespace {

constexpr std::size_t NONE = std::string_view::npos;

/// The column of the text that follows the LINK_START at index `start`.
int text_column(std::size_t start) {
  return static_cast<int>(start) + 2;
}

}  // namespace

// Both searches visit the line that they start in twice: in part first, and whole at the end.

std::optional<LinkPlace> next_link(std::span<const std::string> lines, LinkPlace selected) {
  const int count = static_cast<int>(lines.size());
  if (count == 0) return std::nullopt;
  const int first = selected.line == 0 ? 0 : selected.line - 1;
  for (int step = 0; step <= count; ++step) {
    const int index = (first + step) % count;
    const std::size_t start = lines[index].find(LINK_START, step == 0 ? selected.column : 0);
    if (start != NONE) return LinkPlace{index + 1, text_column(start)};
  }
  return std::nullopt;
}

std::optional<LinkPlace> previous_link(std::span<const std::string> lines, LinkPlace selected) {
  const int count = static_cast<int>(lines.size());
  if (count == 0) return std::nullopt;
  const int first = selected.line == 0 ? count - 1 : selected.line - 1;
  for (int step = 0; step <= count; ++step) {
    const int index = (first + count - step) % count;
    std::string_view line = lines[index];
    if (step == 0 && selected.line != 0) line = line.substr(0, selected.column - 2);
    const std::size_t start = line.rfind(LINK_START);
    if (start != NONE) return LinkPlace{index + 1, text_column(start)};
  }
  return std::nullopt;
}

std::optional<std::string_view> link_text(std::string_view line, int column) {
  const std::string_view rest = line.substr(column - 1);
  const std::size_t end = rest.find(LINK_END, 1);
  if (end == NONE) return std::nullopt;
  return rest.substr(0, end);
}

std::optional<Link> link_covering(std::string_view line, int column) {
  const std::size_t clicked = column - 1;
  const std::size_t end = line.find(LINK_END, clicked);
  const std::size_t start = line.rfind(LINK_START, clicked);
  // An earlier end means that the link which starts there has ended before the column.
  if (end == NONE || start == NONE || line.find(LINK_END, start) != end) return std::nullopt;
  return Link{text_column(start), line.substr(start + 1, end - start - 1)};
}

}  // namespace suite::help
