#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

// A help file is text. A topic is a line ".TOPIC:", a line with its name, and the lines up to the
// next topic.

namespace suite::help {

struct TopicEntry {
  std::int64_t StartPosition = 0;  ///< Of the topic's first text line; the file's first byte is 1.
  int LineCount = 0;
};

/// The names and places of a file's topics, from entry 1 on. Entry 0 has no name, and counts the
/// lines before the first topic.
struct TopicTables {
  // Not vectors, which would be moved whole at every step of growth.
  std::deque<std::string> TopicNames;
  std::deque<TopicEntry> TopicIndex;

  int topic_count() const { return static_cast<int>(TopicNames.size()) - 1; }
  /// The number of the first topic with that name, regardless of case.
  std::optional<int> find(std::string_view name) const;
};

/// Reads the file through once.
TopicTables index_topics(File& file);

/// The lines of one topic, with their tabs expanded.
std::vector<std::string> read_topic(File& file, const TopicEntry& topic);

/// Replaces each tab by blanks, so that what follows it stands at position 4, 8, 12 and so on.
std::string expand_tabs(std::string_view line);

}  // namespace suite::help
