/*
 * Runs the sorter on a scripted machine with a disk in memory and compares the record file, the
 * screen and the way out. The disk's `at_call` hook lets a test count the passes or copy the
 * screen in the middle of the work. The sorter goes over the file until a pass changes nothing, so
 * the number of passes is part of what is checked.
 */
#include "sorter/sorter.h"

#include <gtest/gtest.h>

#include "tests/support/pictures.h"
#include "tests/support/records.h"
#include "tests/support/scripted_pc.h"

namespace suite::sorter {
namespace {

using namespace test;

using namespace std::string_literals;

TEST(Sorter, OrdersByFoldedBytesAndKeepsEqualKeysInOrder) {
  struct Case {
    std::vector<std::string> before;
    std::vector<std::string> after;
    int passes;
  };
  // A pass carries the greatest key to the end: d c b a becomes c b a d, b a c d and a b c d, and
  // a fourth pass finds nothing to swap. A file in order still takes one. Equal keys stay as they
  // were, as with `APPLE`, `apple` and `Apple`. Short keys count as filled with blanks, so `AB`
  // with a byte 0 comes before `AB`.
  const Case cases[] = {
      {{}, {}, 1},
      {{"a"}, {"a"}, 1},
      {{"a", "B", "c"}, {"a", "B", "c"}, 1},
      {{"d", "c", "b", "a"}, {"a", "b", "c", "d"}, 4},
      {{"pear", "APPLE", "apple", "Apple"}, {"APPLE", "apple", "Apple", "pear"}, 2},
      {{blanks(39) + "b", blanks(39) + "a"}, {blanks(39) + "a", blanks(39) + "b"}, 2},
      {{"ABC", "AB", "AB\0"s, " Z"}, {" Z", "AB\0"s, "AB", "ABC"}, 4},
      {{"\x90", "\x82", "_", "z", "\x98", "y"}, {"\x98", "y", "z", "_", "\x90", "\x82"}, 5},
  };
  for (const Case& c : cases) {
    ScriptedPc pc;
    int passes = 0;
    // Each pass ends by putting its new file in the place of the old one, so the replacements
    // count the passes.
    pc.disk.at_call = [&](std::string_view call) { passes += call == "replace"; };
    if (!c.before.empty()) pc.disk.put("invdata.dat", records(c.before));
    EXPECT_EQ(pc.run(sorter_main), "qmn");
    EXPECT_EQ(pc.disk.synced("invdata.dat"), records(c.after));
    EXPECT_EQ(passes, c.passes);
    EXPECT_FALSE(pc.disk.exists("temp.dat"));
  }
}

TEST(Sorter, SortsByTheChosenFieldAndDropsAPartialRecord) {
  const std::string a =
      record({{1, "1"}, {2, "3"}, {3, "1"}, {7, "2"}, {23, std::string(40, 'a')}});
  // Choice 3 goes by field 7 and not by field 3: field 7 holds 2, 3 and 1 for a, b and c, which
  // gives c, a, b. Field 3 would give a, b, c.
  const std::string b = record({{1, "2"}, {2, "1"}, {3, "2"}, {7, "3"}});
  const std::string c = record({{1, "3"}, {2, "2"}, {3, "3"}, {7, "1"}});
  const std::string unsorted = c + b + a + "partial";
  const std::pair<const char*, std::string> cases[] = {
      {"1", a + b + c}, {"2", b + c + a}, {"3", c + a + b}};
  for (const auto& [choice, sorted] : cases) {
    ScriptedPc pc;
    pc.disk.put("sortby.idx", choice);
    pc.disk.put("invdata.dat", unsorted);
    // A long work file left from before; none of its bytes may get into the result.
    pc.disk.put("temp.dat", std::string(9000, 'x'));
    pc.run(sorter_main);
    EXPECT_EQ(pc.disk.get("invdata.dat"), sorted) << choice;
  }
}

TEST(Sorter, ShowsItsBannerBeforeTheWork) {
  ScriptedPc pc;
  Screen while_sorting;
  pc.disk.at_call = [&](std::string_view call) {
    // Asking for the size is part of the work, so the banner must be on the screen by then.
    if (call == "size") while_sorting = pc.screen;
  };
  pc.run(sorter_main);
  EXPECT_EQ(picture(while_sorting, {15, 1, 4, 80}), R"(
                 ╔════════════════════╗
                 ║      Sorting...    ║
                 ║  It may take time  ║
                 ╚════════════════════╝
)");
  EXPECT_EQ(row_colours(while_sorting, 16), "1-17 7/0, 18-39 11/6, 40-80 7/0");
}

TEST(Sorter, TouchesNoRecordFileWithoutAValidSetting) {
  ScriptedPc pc;
  for (const char* choice : {"0", "4", "1.5", "70000"}) {
    pc.disk.put("sortby.idx", choice);
    EXPECT_EQ(pc.run(sorter_main, "x"), "exit 0");
    EXPECT_EQ(picture(pc.screen, {1, 1, 4, 80}), R"(
WARNING
File 'Sortby.idx' is missing
or was tempered with.
Cannot continue. Press any key to exit.
)");
    EXPECT_EQ(pc.sounds, LONG_TONE);
  }
  // A missing file takes another way than a bad one: an error message, then the menu instead of an
  // exit.
  pc.disk.remove("sortby.idx");
  EXPECT_EQ(pc.run(sorter_main, "x"), "qmn");
  EXPECT_EQ(error_message(pc.screen), "FILE NOT FOUND");
  EXPECT_FALSE(pc.disk.exists("invdata.dat"));
}

}  // namespace
}  // namespace suite::sorter
