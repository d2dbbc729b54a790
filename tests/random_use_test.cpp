/*
 * Feeds damaged files and random keys and pointer moves to each program's main function, on a
 * scripted machine in memory. A round damages the guide, the records and now and then a settings
 * file, runs a program on them, and looks for error messages that only a slip in the code can
 * cause. A crash or a hang would show as the test's own.
 */
#include <gtest/gtest.h>

#include <random>

#include "browser/browser.h"
#include "calendar/calendar.h"
#include "clock/monitor.h"
#include "entry/entry.h"
#include "help/help_viewer.h"
#include "menu/menu.h"
#include "sorter/sorter.h"
#include "tests/support/folder.h"
#include "tests/support/pictures.h"
#include "tests/support/records.h"
#include "tests/support/scripted_pc.h"

namespace suite {
namespace {

using namespace test;

class RandomUse : public testing::Test {
 protected:
  // Gives 0 to limit - 1; the limit must not be 0.
  int below(std::size_t limit) { return static_cast<int>(random() % limit); }

  std::string damaged(std::string bytes) {
    const std::string_view splinters[] = {
        "\r\n.TOPIC:\r\n", "\r", "\n", "\t", "\021",  "\020", "\032",
        {"\0", 1},         "-",  ".",  "e9", "99999", " "};
    // The number of blows grows with the file: 120 bytes get one to three.
    for (int blows = 1 + below(1 + bytes.size() / 60); blows > 0; --blows) {
      // The extra 1 allows a place just past the end, where erase and insert are still valid, and
      // keeps the limit above 0 when the text is empty.
      const int at = below(bytes.size() + 1);
      switch (below(3)) {
        case 0: bytes.erase(at, below(40)); break;
        case 1: bytes.insert(at, 1 + below(90), static_cast<char>(random())); break;
        default: bytes.insert(at, splinters[below(std::size(splinters))]);
      }
    }
    return bytes;
  }

  std::deque<Step> input() {
    static const std::deque<Step> telling = parse_script(
        "<Enter><Enter><Enter><Esc><Tab><Tab><Shift+Tab><Up><Down><Left><Right><PgUp><PgDn><Home><"
        "End>"
        "<Ctrl+Home><Ctrl+End><Ins><Del><Backspace><Ctrl+F5><Ctrl+F6><Ctrl+F10><Wait>epyscbt12");
    std::deque<Step> steps = parse_script("<Wait><Wait>");
    while (steps.size() < 120) {
      // Rows run from -1 to 26 and columns from -1 to 82, so some places lie off a screen of 25 by
      // 80 on every side.
      const Position place = {below(28) - 1, below(84) - 1};
      // Four of the eight values fall to the default, so about half of the picks are keys that the
      // programs may know. Wholly random ones would seldom get past a first screen.
      switch (below(8)) {
        case 0: steps.emplace_back(Key{static_cast<char>(random())}); break;
        case 1: steps.emplace_back(Key{.scan = static_cast<Scan>(random())}); break;
        case 2: steps.emplace_back(Pointer{static_cast<Pointer::Action>(below(6)), place}); break;
        case 3: steps.insert(steps.end(), 2, Pointer{Pointer::Action::release, place}); break;
        default: steps.push_back(telling[below(telling.size())]);
      }
    }
    return steps;
  }

  // A fixed seed, so a failure comes back in the next run of the same build.
  std::mt19937 random{2026};
};

TEST_F(RandomUse, NeitherCrashesNorHangsAnyProgram) {
  const std::string guide = Folder().get("HELP.TXT");
  const Program programs[] = {entry::entry_main,       browser::browser_main, sorter::sorter_main,
                              calendar::calendar_main, clock::monitor_main,   help::help_main,
                              menu::menu_main};
  for (int round = 0; round < 60; ++round) {
    for (const Program& program : programs) {
      ScriptedPc pc;
      pc.disk.put("HELP.TXT", damaged(guide));
      pc.disk.put("invdata.dat", damaged(records({"pear", "fig", "apple", "plum"})));
      for (const char* name : {"sortby.idx", "datform.idx", "casform.idx", "invdata.idx"}) {
        // One time in five, so that most runs get past the settings to the code behind them.
        if (below(5) == 0) pc.disk.put(name, damaged(pc.disk.get(name)));
      }
      pc.run(program, input());

      // These tell of a slip in the code, never of bad input.
      for (const char* slip :
           {"ILLEGAL FUNCTION", "OUT OF RANGE", "Illegal function", "Out of range"}) {
        ASSERT_FALSE(shows(pc.screen, slip)) << "round " << round << picture(pc.screen);
      }
    }
  }
}

}  // namespace
}  // namespace suite
