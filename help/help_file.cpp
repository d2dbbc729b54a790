/*
 * Indexes the topics of a help text in one pass, so that single topics can be read back later
 * without a search. index_topics notes for each topic its name, the position just after the name
 * line and the number of lines up to the next marker; read_topic starts at that position and
 * trusts that count, so it needs an entry made from the same file.
 */
#include "help/help_file.h"

#include "platform/case_folding.h"
#include "platform/text.h"
#include "platform/text_reader.h"

namespace suite::help {
namespace {

constexpr std::string_view TOPIC_MARKER = ".TOPIC:";
constexpr int INDEX_GROWTH = 50;
constexpr int TAB_WIDTH = 4;

void make_room(TopicTables& tables, int last_entry) {
  tables.TopicNames.resize(last_entry + 1);
  tables.TopicIndex.resize(last_entry + 1);
}

}  // namespace

std::optional<int> TopicTables::find(std::string_view name) const {
  for (int number = 1; number <= topic_count(); ++number) {
    if (equal_ignoring_case(TopicNames[number], name)) return number;
  }
  return std::nullopt;
}

TopicTables index_topics(File& file) {
  TopicTables tables;
  make_room(tables, INDEX_GROWTH);
  TextReader reader(file);
  int topic = 0;
  for (std::string line; !reader.at_end();) {
    reader.read_line(line);
    if (without_trailing_blanks(line) != TOPIC_MARKER) {
      ++tables.TopicIndex[topic].LineCount;
    } else if (!reader.at_end()) {  // A marker on the last line has no name, and starts no topic.
      // Entry 51 is the first beyond the initial room for 50, and makes the tables grow to 100.
      if (++topic > tables.topic_count()) make_room(tables, tables.topic_count() + INDEX_GROWTH);
      reader.read_line(tables.TopicNames[topic]);
      tables.TopicIndex[topic].StartPosition = reader.position();
    }
  }
  // Cuts off the spare entries, because topic_count() is derived from the table size.
  make_room(tables, topic);
  return tables;
}

std::vector<std::string> read_topic(File& file, const TopicEntry& topic) {
  TextReader reader(file, topic.StartPosition);
  std::vector<std::string> lines(topic.LineCount);
  for (std::string& line : lines) {
    reader.read_line(line);
    line = expand_tabs(line);
  }
  return lines;
}

std::string expand_tabs(std::string_view line) {
  std::string expanded;
  for (const char byte : line) {
    if (byte == '\t') {
      // After 2 bytes this adds 4 - 3 % 4 = 1 blank, after 3 bytes 4 blanks, so a tab gives at
      // least one.
      expanded.append(TAB_WIDTH - (expanded.size() + 1) % TAB_WIDTH, ' ');
    } else {
      expanded += byte;
    }
  }
  return expanded;
}

}  // namespace suite::help
