/*
 * Drives the browser with scripted keys and checks what that leaves on the screen, the disk, the
 * printer and the speaker. The fixture gives each test a fresh machine. run starts browser_main
 * from the beginning and returns how it ended, but what a run left on the disk is there for the
 * next run of the same test. A <Do> in a script calls the next entry of pc.actions, which checks
 * or changes the machine between two keys.
 */
#include "browser/browser.h"

#include <gtest/gtest.h>

#include "tests/support/pictures.h"
#include "tests/support/records.h"
#include "tests/support/scripted_pc.h"

namespace suite::browser {
namespace {

using namespace test;

using namespace std::string_literals;

const std::string DRILL =
    record({{1, "Tools"}, {2, "Drill"}, {3, "Cordless"}, {4, "18 V"}, {7, "Shed"}, {23, "Lent"}});
// The zero and the escape byte show whether a record is stored and printed byte for byte. The s
// suffix is needed, as a plain literal would end at the zero.
const std::string ATLAS = record({{1, "Books"}, {2, "Atlas\0\033"s}});

class Browser : public testing::Test {
 protected:
  // The third record is cut short on purpose: the list shows it, but it does not count as a record
  // that can be edited.
  Browser() { pc.disk.put("invdata.dat", ATLAS + DRILL + "Half"); }

  std::string run(const std::string& script) { return pc.run(browser_main, script); }

  /// The number on the list's first row, and the row of the window that is highlighted.
  std::pair<int, int> view() const {
    // List row 1 is screen row 7, and red marks the highlight. The window has 13 rows, so a result
    // of 14 means that no row is highlighted.
    int row = 1;
    while (row < 14 && pc.screen.at({row + 6, 33}).foreground != Colour::red) ++row;
    return {std::stoi(picture(pc.screen, {7, 25, 1, 7})), row};
  }

  ScriptedPc pc;
};

TEST_F(Browser, DrawsTheList) {
  run("<Down>");
  EXPECT_EQ(picture(pc.screen), R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║        Description of the item:                                              ║
║        Cordless                                                              ║
║        18 V                                                                  ║
║                                                                              ║
║                              ┌────────────────────────────────────────┐      ║
║                        1     │Books                                   │      ║
║                        2     │Tools                                   │      ║
║                        3     │Half                                    │      ║
║                        4     │                                        │      ║
║                        5     │                                        │      ║
║                        6     │                                        │      ║
║                        7     │                                        │      ║
║                        8     │                                        │      ║
║                        9     │                                        │      ║
║                        10    │                                        │      ║
║                        11    │                                        │      ║
║                        12    │                                        │      ║
║                        13    │                                        │      ║
║                              └────────────────────────────────────────┘      ║
║                                                                              ║
║                        <ENTER> FULL REPORT                                   ║
║                        <ESC> BACK TO THE MENU                                ║
║                        Use Arrow keys Up/Down, Page Up/Down                  ║
╚══════════════════════════════════════════════════════════════════════════════╝
)");
  EXPECT_EQ(row_colours(pc.screen, 3), "1-1 4/3, 2-9 1/3, 10-49 4/7, 50-79 1/3, 80-80 4/3");
  // Each entry gives a range of columns, then foreground and background as colour numbers. After
  // one <Down>, list row 1 is back to 0/6, black on brown, and row 2 has the highlight's 4/7, red
  // on light grey.
  EXPECT_EQ(row_colours(pc.screen, 7),
            "1-1 4/3, 2-31 1/3, 32-32 0/3, 33-72 0/6, 73-73 0/3, 74-79 1/3, 80-80 4/3");
  EXPECT_EQ(row_colours(pc.screen, 8),
            "1-1 4/3, 2-31 1/3, 32-32 0/3, 33-72 4/7, 73-73 0/3, 74-79 1/3, 80-80 4/3");

  EXPECT_EQ(run("<Esc>"), "qmn");
  // The comparison takes in the cursor and the current colours as well as the cells, so the
  // browser has to leave the screen as a new one starts.
  EXPECT_TRUE(pc.screen == Screen());
}

TEST_F(Browser, MovesTheHighlightAndTheWindow) {
  struct Case {
    std::string keys;
    int first_record;
    int row;
    const char* sounds = "";
  };
  // A page is 13 records. <PgDn> takes the window from 1 to 14, and <Up> from its top row scrolls
  // it to 13. Paging keeps the row, and a <PgUp> from 13, which would reach 0, stops at 1.
  // Fourteen <Down> use up 12 rows and then scroll twice, to record 3 on row 1. Coming back from a
  // record keeps the window, here 27, but puts the highlight on its top row.
  const Case cases[] = {
      {"<Up>", 1, 1, "beep; "},
      {"x<Left><Home><F1>", 1, 1},
      {repeated("<Down>", 14), 3, 13},
      {"<PgDn><Up>", 13, 1},
      {"<Down><PgDn><PgDn><PgUp>", 14, 2},
      {"<PgDn><Up><Down><PgUp><PgUp>", 1, 2},
      {"<PgDn><PgDn><Down><Enter><Esc>", 27, 1},
  };
  for (const Case& c : cases) {
    run(c.keys);
    EXPECT_EQ(view(), std::pair(c.first_record, c.row)) << c.keys;
    EXPECT_EQ(pc.sounds, c.sounds) << c.keys;
  }
}

TEST_F(Browser, OverflowsAboveRecord32767) {
  // The pages bring the window to 1 + 2519 * 13 = 32748. Of the 19 steps, 12 reach the bottom row
  // and 7 scroll, to 32755, so the highlight is on record 32755 + 12 = 32767. The next <Down>
  // would need 32768, one more than a signed 16-bit number holds.
  pc.actions = {[&] { EXPECT_EQ(view(), std::pair(32755, 13)); }};
  EXPECT_EQ(run(repeated("<PgDn>", 2519) + repeated("<Down>", 19) + "<Do><Down>x"), "qmn");
  EXPECT_EQ(error_message(pc.screen), "ERROR HAS OCCURED");
}

TEST_F(Browser, ReadsTheSortSettingAtEveryKey) {
  // The first value makes the list show field 7, "Shed", from the next key on. The second chooses
  // no field, so the following key ends in the warning.
  pc.actions = {[&] { pc.disk.put("sortby.idx", "2.6"); }, [&] { pc.disk.put("sortby.idx", "5"); }};
  EXPECT_EQ(run("<Do><Down><Down><Do><Down>x"), "exit 0");
  EXPECT_EQ(picture(pc.screen, {8, 1, 3, 42}), R"(
║                        2     │Shed
║                        3     │WARNING
File 'Sortby.idx' is missing   │
)");
  // The warning has no box of its own: it starts in the cell where the third entry would stand,
  // and its second line starts at column 1.
  EXPECT_EQ(pc.screen.at({9, 33}), (Cell{'W', Colour::light_grey, Colour::black}));

  // The disk still holds the 5, so this run gives the warning at the first entry already, in other
  // colours.
  EXPECT_EQ(run("x"), "exit 0");
  EXPECT_EQ(pc.screen.at({7, 33}), (Cell{'W', Colour::blue, Colour::cyan}));
}

TEST_F(Browser, ShowsARecordAndRefusesOtherKeys) {
  pc.disk.put("datform.idx", "1.5");
  run("<Down><Enter><Enter><Down>x");
  // Each picture begins with a line break, hence the empty line between rows 1 to 3 and rows 23 to
  // 25. The total of 2 leaves out the cut-off record.
  EXPECT_EQ(picture(pc.screen, {1, 1, 3, 80}) + picture(pc.screen, {23, 1, 3, 80}), R"(
                                               Record No.:  2 / 2
                             CATEGORY ║ Tools
                                 ITEM ║ Drill

    Sunday, March 1, 2026             ║
                                      ║ Lent
          <ESC> BACK         <P>RINT displayed record          <E> EDIT
)");
  EXPECT_EQ(row_colours(pc.screen, 1), "1-40 0/7, 41-80 1/2");
  EXPECT_EQ(row_colours(pc.screen, 24), "1-40 0/7, 41-80 4/7");
  EXPECT_EQ(row_colours(pc.screen, 25), "1-80 1/2");
  // One tone for each key after the first <Enter>: <Enter> and <Down> work in the list but are
  // refused here.
  EXPECT_EQ(pc.sounds, repeated(LONG_TONE, 3));
}

TEST_F(Browser, SavesAnEditInPlaceOnlyOnYes) {
  // The L overtypes the B of "Books". Both ways out of the editor ask first, and n keeps the old
  // record. They differ in the zero byte: saving by <Ctrl+F10> turns it into a blank, saving after
  // <Esc> keeps it.
  const std::pair<const char*, std::string> cases[] = {
      {"eL<Ctrl+F10>n", ATLAS},
      {"EL<Ctrl+F10>y", record({{1, "Looks"}, {2, "Atlas \033"}})},
      {"eL<Esc>Y", record({{1, "Looks"}, {2, "Atlas\0\033"s}})},
  };
  for (const auto& [keys, stored] : cases) {
    pc.disk.put("invdata.dat", ATLAS + DRILL);
    EXPECT_EQ(run("<Enter>"s + keys), "qmn");
    // Comparing the whole file also shows that the record behind the edited one is untouched.
    EXPECT_EQ(pc.disk.synced("invdata.dat"), stored + DRILL) << keys;
  }
  EXPECT_EQ(row_text(pc.screen, 1), blanks(50) + "Edit record No.:  1");
  EXPECT_EQ(row_text(pc.screen, 25), blanks(21) + "END OF FILE. <Enter> to save, <Esc> to quit.");
}

TEST_F(Browser, SavesAnEditOverTheSameRecordAfterScrolling) {
  std::vector<std::string> categories;
  for (int number = 1; number <= 30; ++number) categories.push_back(std::to_string(number));
  pc.disk.put("invdata.dat", records(categories));
  // <PgDn> puts the window at 14. Twelve of the 14 steps reach the bottom row and two scroll, to
  // window 16 and record 28, and <Up> goes back to 27, on row 12. A mix-up of row, window and
  // record number would change another record.
  run("<PgDn>" + repeated("<Down>", 14) + "<Up><Enter>e<End>th<Esc>y");
  categories[27 - 1] = "27th";
  EXPECT_TRUE(pc.disk.get("invdata.dat") == records(categories));
}

TEST_F(Browser, DoesNotEditPastTheLastWholeRecord) {
  pc.actions = {[&] {
    EXPECT_EQ(picture(pc.screen, {3, 25, 3, 56}), R"(
┌──────────────────────────────┐
│          END OF FILE         │
└──────────────────────────────┘
)");
    EXPECT_EQ(row_colours(pc.screen, 4), "1-24 0/7, 25-56 1/2, 57-80 4/7");
  }};
  // Two steps down lead to the cut-off third record, where e brings up the box instead of the
  // editor.
  run("<Down><Down><Enter>e<Do>x");
  EXPECT_EQ(pc.sounds, SHORT_TONE);
  EXPECT_EQ(view(), std::pair(1, 1));
}

TEST_F(Browser, PrintsARecordAsStoredOnlyOnOk) {
  // <Esc> at the printing question sends nothing and goes back to the record, which is still on
  // the screen.
  EXPECT_EQ(run("<Enter>p<Esc>"), "qmn");
  EXPECT_TRUE(shows(pc.screen, "Record No.:"));
  EXPECT_TRUE(pc.print_jobs.empty());

  EXPECT_EQ(run("<Enter>P<Enter>"), "qmn");
  EXPECT_EQ(picture(pc.screen, {5, 1, 3, 80}), R"(
              ┌────────┐
              │PRINTING│
              └────────┘
)");
  std::string expected = "\r\n\r\n";
  for (int field = 0; const char* label : {"CATEGORY:",
                                           "ITEM:",
                                           "DESCRIPTION:",
                                           "",
                                           "MODEL:",
                                           "SERIAL #:",
                                           "LOCATION:",
                                           "DATE OF PURCHASE:",
                                           "PURCHASE FROM:",
                                           "PURCHASE QUANTITY:",
                                           "PURCHASE PRICE:",
                                           "TOTAL PURCHASE PRICE:",
                                           "DEPRECIATION:",
                                           "WARRANTY EXPIRES:",
                                           "INVENTORY ID #:",
                                           "DATE OF ENTRY:",
                                           "NOTE:",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           ""}) {
    // Cuts the field straight from the stored bytes, so the zero and the escape byte are expected
    // in the print job unchanged.
    expected += fitted(label, 22) + ATLAS.substr(40 * field++, 40) + "\r\n";
  }
  // Two empty lines of 2 bytes each, then 23 lines of 22 + 40 + 2 bytes: 4 + 23 * 64 = 1476.
  EXPECT_EQ(expected.size(), 1476U);
  EXPECT_EQ(pc.print_jobs, std::vector{expected});
}

TEST_F(Browser, ReportsAPrinterThatFailsLateOrKeepsFailing) {
  pc.printer_failure_on_finish = ERR_DEVICE_FAULT;
  EXPECT_EQ(run("<Enter>p<Enter>x"), "qmn");
  EXPECT_EQ(error_message(pc.screen), "DEVICE FAULT");

  // The failure on finishing is not taken back here, yet the message has to name the one on
  // sending.
  pc.printer_failure_on_send = ERR_OUT_OF_PAPER;
  EXPECT_EQ(run("<Enter>p<Enter>x"), "qmn");
  EXPECT_EQ(error_message(pc.screen), "OUT OF PAPER");
}

}  // namespace
}  // namespace suite::browser
