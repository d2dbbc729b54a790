/*
 * Runs the built programs in a pseudo terminal, with a folder for each test, and checks the words
 * on the screen, the exit status and the files that remain. Keys go in as the bytes that a
 * terminal sends, and a test waits for the words that they bring before it types more. The tests
 * cover the way from entry to print, sorting, the counter file, the clock and the help.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "tests/support/pseudo_terminal.h"
#include "tests/support/records.h"

namespace suite {
namespace {

using namespace test;

namespace fs = std::filesystem;

// The single quotes keep the shell from expanding $SORT as a variable.
constexpr const char* SORTER = "'./1QK$SORT'";
constexpr const char* MENU_TITLE = "I N V E N T O R Y";

/// Types each of the keys in turn, and waits for the words that they should bring.
void converse(PseudoTerminal& terminal,
              std::initializer_list<std::pair<const char*, const char*>> exchanges) {
  for (const auto& [keys, words] : exchanges) {
    terminal.type(keys);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(terminal.wait_for(words)) << words << '\n' << terminal.text();
  }
}

TEST(Executables, CarryARecordFromEntryToPrint) {
  const Folder folder;
  PseudoTerminal terminal(folder, "./qmn");
  // In xterm's codes \033[21;5~ is Ctrl+F10, \033[6~ is PgDn and \033[1;5R is Ctrl+F3. The records
  // go in as Tools, Books and Lamps; the sort puts Tools last, so two steps down reach record 3 of
  // 3, whose Saw is cleared and becomes Drill.
  converse(terminal, {{"", MENU_TITLE},
                      {"1", "ADD NEW RECORD"},
                      {"Tools\rSaw\033[21;5~y\rBooks\rAtlas", "Atlas"},
                      {"\033", "Save the record"},
                      {"yyLamps\033[6~Lent\ryn", MENU_TITLE},
                      {"32", "1     │Books"},
                      {"\033[B\033[B\r", "Record No.:  3 / 3"},
                      {"e\r\033[1;5RDrill\033[21;5~y", MENU_TITLE},
                      {"2\033[B\033[B\rp", "Is the printer ready ?"},
                      {"\r", MENU_TITLE},
                      {"q", ""}});
  EXPECT_EQ(terminal.wait_for_exit(), 0);
  EXPECT_TRUE(terminal.is_as_found());
  EXPECT_EQ(folder.get("invdata.dat"), record({{1, "Books"}, {2, "Atlas"}}) +
                                           record({{1, "Lamps"}, {23, "Lent"}}) +
                                           record({{1, "Tools"}, {2, "Drill"}}));
  EXPECT_EQ(folder.get("invdata.idx"), " 3 \r\n");
  EXPECT_EQ(folder.get("lpt1.prn").size(), 1476U);
  EXPECT_EQ(folder.get("lpt1.prn").substr(68, 28), "ITEM:                 Drill ");
}

TEST(Executables, SortAFolderFromAPcKeepingPermissionsAndFollowingNoLink) {
  const Folder folder;
  folder.put_script("qmn", "");
  fs::rename(folder / "sortby.idx", folder / "SORTBY.IDX");
  folder.put("INVDATA.DAT", records({"b", "a"}));
  fs::permissions(folder / "INVDATA.DAT", fs::perms{0640});
  folder.put("bystander", "keep");
  // Sorting must get rid of this link and not write through it to the bystander.
  fs::create_symlink("bystander", folder / "temp.dat");

  EXPECT_EQ(PseudoTerminal(folder, SORTER).wait_for_exit(), 0);
  EXPECT_EQ(folder.get("INVDATA.DAT"), records({"a", "b"}));
  EXPECT_EQ(fs::status(folder / "INVDATA.DAT").permissions(), fs::perms{0640});
  EXPECT_EQ(folder.get("bystander"), "keep");
  EXPECT_FALSE(fs::exists(folder / "invdata.dat") || fs::exists(folder / "temp.dat"));
}

TEST(Executables, WriteTheCounterInPlaceAndTouchNoOtherFile) {
  const Folder folder;
  folder.put("INVDATA.NEW", "mine");
  folder.put("linked counter", "0 and a long tail");
  fs::remove(folder / "invdata.idx");
  // Unlike the sorter with temp.dat, saving follows this link: the counter lands in the file
  // behind it, whose old, longer text must be cut.
  fs::create_symlink("linked counter", folder / "invdata.idx");

  PseudoTerminal terminal(folder, "'./3QK$ADD'");
  converse(terminal, {{"\033[21;5~y", "NEXT RECORD ?"}});
  EXPECT_EQ(folder.get("linked counter"), " 1 \r\n");
  EXPECT_EQ(folder.get("INVDATA.NEW"), "mine");
}

TEST(Executables, LoseNothingWhenALongSortIsBrokenOffOrRunsOutOfRoom) {
  const Folder folder;
  std::vector<std::string> keys;
  // Descending keys are the reverse of the sorted order. The 10000 records of 920 bytes make 9.2
  // million bytes, far over the 100000 bytes a file that the first sort is allowed.
  for (int key = 19999; key >= 10000; --key) keys.push_back(std::to_string(key));
  folder.put("invdata.dat", records(keys));

  PseudoTerminal cramped(folder, "prlimit --fsize=100000 './1QK$SORT'");
  converse(cramped, {{"", "ERROR HAS OCCURED"}, {"x", MENU_TITLE}});
  EXPECT_TRUE(folder.get("invdata.dat") == records(keys));

  PseudoTerminal terminal(folder, SORTER);
  converse(terminal, {{"", "Sorting..."}, {"\003", "1QK$SORT: Break"}, {"x", ""}});
  EXPECT_EQ(terminal.wait_for_exit(), 0);
  const std::string file = folder.get("invdata.dat");
  std::vector<std::string> left;
  // After a break the order is open, so only the five-digit keys at the starts of the records are
  // compared, sorted back to descending; a lost or doubled record would show.
  for (std::size_t at = 0; at < file.size(); at += 920) left.push_back(file.substr(at, 5));
  std::ranges::sort(left, std::greater());
  EXPECT_TRUE(left == keys);
}

TEST(Executables, TellOfACounterAheadOnceTheTerminalIsGivenBack) {
  const Folder folder;
  folder.put("invdata.idx", "5");
  PseudoTerminal terminal(folder, "'./3QK$ADD'");
  EXPECT_EQ(terminal.wait_for_exit(), 0);
  EXPECT_TRUE(terminal.text().starts_with("3QK$ADD: invdata.idx says 5")) << terminal.text();
}

TEST(Executables, RunTheClockThroughAResizeUntilASettingGoes) {
  const Folder folder;
  PseudoTerminal terminal(folder, "./qmn", {.rows = 30});
  // The foot of the face is drawn last, and no hand reaches it.
  converse(terminal, {{"5", "⣀⣀6⣀⣀"}, {"x", MENU_TITLE}, {"5", "⣀⣀6⣀⣀"}});
  EXPECT_EQ(terminal.text({1, 39, 1, 4}), "⠉12⠉\n");
  terminal.resize(60, 160);
  // The frame's corner in the last cell shows that the face was drawn again to fill the new size.
  EXPECT_TRUE(terminal.wait_until([&] { return terminal.text({60, 160, 1, 1}) == "⣸\n"; }));

  fs::remove(folder / "casform.idx");
  converse(terminal,
           {{"", "monitor: File not found: casform.idx (No such file or directory)"}, {"x", ""}});
  EXPECT_EQ(terminal.wait_for_exit(), 255);

  PseudoTerminal colourless(folder, "./monitor", {.environment = {{"TERM", "vt100"}}});
  converse(colourless, {{"", "NO VGA MONITOR DETECTED"}, {"x", MENU_TITLE}});
}

/// A value for TZ under which it is `time_of_day` now, whatever the computer's clock says.
std::string zone_where_it_is(std::chrono::seconds time_of_day) {
  using namespace std::chrono;
  // TZ holds what must be added to local time to get UTC. At 10:00:00 UTC with 17:12:01 wanted,
  // the difference is -7:12:01, which counted from the epoch leaves 16:47:59 modulo a day;
  // 10:00:00 less that is 17:12:01 on the day before.
  const hh_mm_ss behind((floor<seconds>(system_clock::now()) - time_of_day).time_since_epoch() %
                        days(1));
  return "ZONE" + std::to_string(behind.hours().count()) + ":" +
         std::to_string(behind.minutes().count()) + ":" + std::to_string(behind.seconds().count());
}

TEST(Executables, ShowTheTimeOfTheUsersZoneAsTheirLocaleWritesIt) {
  using namespace std::chrono_literals;
  const Folder folder;
  ASSERT_EQ(PseudoTerminal(folder, "localedef -i fi_FI -f ISO-8859-1 ./fi_FI").wait_for_exit(), 0);
  // Starting at second 1 leaves most of a minute before the minutes change, and the text looked
  // for stops short of the seconds.
  const std::tuple<std::chrono::seconds, const char*, const char*> cases[] = {
      {17h + 12min + 1s, "C", "5:12:"}, {21h + 40min + 1s, "fi_FI", "21.40."}};
  for (const auto& [time_of_day, locale, text] : cases) {
    PseudoTerminal terminal(
        folder, "./monitor",
        {.environment = {
             {"TZ", zone_where_it_is(time_of_day)}, {"LOCPATH", "."}, {"LC_TIME", locale}}});
    EXPECT_TRUE(terminal.wait_for(text)) << terminal.text();
  }
}

TEST(Executables, ShowHelpByKeyboardAndMouse) {
  const Folder folder;
  PseudoTerminal terminal(folder, "./qmn");
  // \033[Z is Shift+Tab, \033s is Alt+S and \033[1;5F is Ctrl+End. The pair with < is a press and
  // a release of the left button at column 38, row 6.
  converse(terminal, {{"6", "Help: Contents"},
                      {"\033[Z\r", "Help: Using help"},
                      {"\033[<0;38;6M\033[<0;38;6m", "Help: Contents"},
                      {"\033s", "Select topic to display:"},
                      {"e\r\033[1;5F", "no accents"},
                      {"l", MENU_TITLE},
                      {"6", "Help: Contents"}});
  // Ctrl+F4 in the help ends the program, where l goes back to the menu.
  terminal.type("\033[1;5S");
  EXPECT_EQ(terminal.wait_for_exit(), 0);
  EXPECT_TRUE(terminal.is_as_found());
}

}  // namespace
}  // namespace suite
