#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A link is a topic's name between two markers, within one line. Lines and columns count from 1.

namespace suite::help {

constexpr char LINK_START = 17;
constexpr char LINK_END = 16;

/// Where a link's text begins, one column after its LINK_START. Line 0 stands for no link.
struct LinkPlace {
  int line = 0;
  int column = 0;

  bool operator==(const LinkPlace&) const = default;
};

/// The link after or before `selected`, going round the topic; without a selection, the first or
/// the last. Nothing if the topic has no links.
std::optional<LinkPlace> next_link(std::span<const std::string> lines, LinkPlace selected);
std::optional<LinkPlace> previous_link(std::span<const std::string> lines, LinkPlace selected);

/// The text of the link that begins in `column`, one character at least; nothing if it has no end.
std::optional<std::string_view> link_text(std::string_view line, int column);

struct Link {
  int column;
  std::string_view text;
};

/// The link that covers `column`, with its text or with either marker.
std::optional<Link> link_covering(std::string_view line, int column);

}  // namespace suite::help
