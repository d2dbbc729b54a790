/*
 * Checks how a help text is cut into topics, how their lines are read back and how names are
 * looked up. Each test puts bytes on an in-memory disk and lets index_topics build the tables,
 * whose positions read_topic then uses with the same open file. The last test runs these calls
 * over HELP.TXT itself and follows its links.
 */
#include "help/help_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "help/links.h"
#include "tests/support/folder.h"
#include "tests/support/memory_disk.h"
#include "tests/support/script.h"

namespace suite::help {
namespace {

using namespace test;

File open_text(MemoryDisk& disk, const std::string& bytes) {
  disk.put("text", bytes);
  return {"text", disk.open("text", OpenMode::read)};
}

TEST(HelpFile, FindsTopicsAndTheirLines) {
  // The line after a marker is taken as the name, even if it looks like a marker itself. An
  // indented or lower-case marker is plain text, a final marker without a name makes no topic, a
  // lone \n ends no line, and \032 ends the text, so the B behind it is not found.
  const std::pair<const char*, const char*> cases[] = {
      {"before\r\n.TOPIC:\r\nA \r\none\r\n\r\n.TOPIC:  \rB\rtwo", "[A ]one||[B]two|"},
      {".TOPIC:\rA\r .TOPIC:\r.topic:\r.TOPIC:\t\r.TOPIC: B",
       "[A] .TOPIC:|.topic:|.TOPIC:    |.TOPIC: B|"},
      {".TOPIC:\r.TOPIC:\rone", "[.TOPIC:]one|"},
      {".TOPIC:\rA\r.TOPIC:\rB", "[A][B]"},
      {".TOPIC:\r\nA\r\none\r\n.TOPIC:\r\n", "[A]one|"},
      {".TOPIC:\rA\r\tx\rabc\tx\ra\t\tb\032\r.TOPIC:\rB", "[A]   x|abc    x|a      b|"},
      {".TOPIC:\nA\none\n", ""},
  };
  for (const auto& [bytes, expected] : cases) {
    MemoryDisk disk;
    File file = open_text(disk, bytes);
    const TopicTables tables = index_topics(file);
    std::string found;
    for (int topic = 1; topic <= tables.topic_count(); ++topic) {
      found += "[" + tables.TopicNames[topic] + "]";
      for (const std::string& line : read_topic(file, tables.TopicIndex[topic]))
        found += line + "|";
    }
    EXPECT_EQ(found, expected);
  }
}

TEST(HelpFile, LooksUpTheFirstOfANameRegardlessOfCase) {
  MemoryDisk disk;
  // The first 100 topics share a name, so the lookup must return 1. Trailing blanks count, which
  // is why "Intro" finds nothing. Case folding reaches beyond ASCII: \x84 matches \x8E.
  File file = open_text(disk, repeated(".TOPIC:\rIntro \r", 100) + ".TOPIC:\r\x84\x98");
  const TopicTables tables = index_topics(file);
  EXPECT_EQ(tables.topic_count(), 101);
  EXPECT_EQ(tables.find("INTRO "), 1);
  EXPECT_EQ(tables.find("Intro"), std::nullopt);
  EXPECT_EQ(tables.find("\x8Ey"), 101);
}

TEST(HelpFile, TheStarterGuideFitsTheWindowAndEveryLinkLeadsSomewhere) {
  MemoryDisk disk;
  File file = open_text(disk, Folder().get("HELP.TXT"));
  const TopicTables tables = index_topics(file);
  std::set<int> reached;
  for (int topic = 1; topic <= tables.topic_count(); ++topic) {
    const std::vector<std::string> lines = read_topic(file, tables.TopicIndex[topic]);
    // No scroll bar shows, so a longer topic says that it goes on, within the window's 14 rows.
    const auto says_so = [](const std::string& line) { return line.ends_with("press Page Down."); };
    EXPECT_TRUE(lines.size() <= 14 || std::any_of(lines.begin(), lines.begin() + 14, says_so))
        << tables.TopicNames[topic];
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), 64U) << line;
      for (int column = 1; column <= std::ssize(line); ++column) {
        if (line[column - 1] != LINK_START) continue;
        // A link that is unfinished or names no topic enters 0, which the check after the loop
        // rejects.
        reached.insert(tables.find(link_text(line, column + 1).value_or("")).value_or(0));
      }
    }
  }
  EXPECT_EQ(tables.find("Contents"), 1);
  EXPECT_FALSE(reached.contains(0));
  // With 0 ruled out, equal sizes mean that each topic is the target of at least one link.
  EXPECT_EQ(std::ssize(reached), tables.topic_count());
}

}  // namespace
}  // namespace suite::help
