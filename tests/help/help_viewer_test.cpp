/*
 * Drives the help window with scripted keys and mouse events and compares the screen that is left.
 * The fixture writes a help text to the in-memory disk before each test. One form of run starts
 * the whole program, the other registers the file on a HelpViewer and hands it to the test before
 * the event loop starts. Both return how the run ended: "waiting", an exit code or the program to
 * start next. Disk and screen outlast a run, so checks come after it and a second run meets the
 * same files.
 */
#include "help/help_viewer.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_pc.h"

namespace suite::help {
namespace {

using namespace test;

const std::string THREE_TOPICS =
    "#Contents\n{Pears} and {apples}\n\n{Nowhere}\n#Pears\npears\n#Apples\napples\n";

class Help : public testing::Test {
 protected:
  Help() { write(THREE_TOPICS); }

  /// Writes the help file, with # for a topic's marker line and braces for a link's markers.
  void write(const std::string& text) {
    // For example, "{Pears}" is stored as \021Pears\020, which the screen shows as ◄Pears►.
    const std::map<char, std::string> codes = {
        {'#', ".TOPIC:\r\n"}, {'\n', "\r\n"}, {'{', "\021"}, {'}', "\020"}};
    std::string bytes;
    for (const char c : text) bytes += codes.contains(c) ? codes.at(c) : std::string(1, c);
    pc.disk.put("HELP.TXT", bytes);
  }

  std::string run(const std::string& script = {}) { return pc.run(help_main, script); }

  /// Registers the file, lets `steps` use the engine, and runs the event loop.
  std::string run(const std::function<void(HelpViewer&)>& steps, const std::string& script = {}) {
    return pc.run(
        [&](Machine& machine) {
          HelpViewer viewer(machine);
          // Registering comes first, because HelpShowTopic, HelpSetOptions and HelpSearch refuse
          // to work without a registered file.
          viewer.HelpRegister("HELP.TXT");
          steps(viewer);
          viewer.desktop.run();
        },
        script);
  }

  std::string line(int row, int column, int width) const {
    const std::string text = picture(pc.screen, {row, column, 1, width});
    // The picture starts and ends with a line break, and both are cut off here.
    return text.substr(1, text.size() - 2);
  }
  std::string title() const { return std::string(without_leading_blanks(line(4, 12, 60))); }
  // Rows count from 1 within the text area, so text_row(1) is screen row 8. The area starts at
  // column 9 and is 64 columns wide.
  std::string text_row(int row) const { return line(7 + row, 9, 64); }

  /// What is drawn in the link colour.
  std::string selection() const {
    std::string text;
    // These are the 14 rows and 64 columns of the text area at its normal size. A selected link
    // that is partly scrolled out gives only its visible letters.
    for (int row = 8; row <= 21; ++row) {
      for (int column = 9; column <= 72; ++column) {
        const Cell& cell = pc.screen.at({row, column});
        if (cell.foreground == Colour::light_cyan) text += cell.byte;
      }
    }
    return text;
  }

  ScriptedPc pc;
};

TEST_F(Help, OpensOnTheContents) {
  run("<Tab>");
  EXPECT_EQ(picture(pc.screen, {4, 1, 7, 80}), R"(
        [■]                      Help: Contents
       │┌──────────┐ ┌──────────┐ ┌──────────┐ ┌──────────┐ ┌──────────┐│
       ││ Contents │ │Search... │ │   Back   │ │History...│ │Close Help││
       │└──────────┘ └──────────┘ └──────────┘ └──────────┘ └──────────┘│
       │◄Pears► and ◄apples►                                            │
       │                                                                │
       │◄Nowhere►                                                       │
)");
  EXPECT_EQ(row_colours(pc.screen, 4), "1-7 7/1, 8-73 15/5, 74-80 7/1");
  EXPECT_EQ(row_colours(pc.screen, 8),
            "1-7 7/1, 8-8 0/7, 9-9 0/3, 10-14 11/3, 15-72 0/3, 73-73 0/7, 74-75 0/0, 76-80 7/1");
  EXPECT_EQ(pc.screen.at({6, 63}), (Cell{'l', Colour::red, Colour::light_grey}));
}

TEST_F(Help, GoesFromTopicToTopic) {
  // A topic reached by a link is titled as the link spells it ("apples"), while one reached
  // through Search or Back has the spelling of the file ("Apples"). In row 8 that link covers
  // columns 21 to 28 with its markers, so a click on column 28 follows it and one on column 29
  // does not. Pasted text triggers nothing. The search list is sorted, so its first entry is
  // Apples.
  const std::pair<const char*, const char*> cases[] = {
      {"<Enter><Esc>bt", "Contents"},
      {"<Tab><Paste \rl>", "Contents"},
      {"<Tab><Tab><Enter>", "apples"},
      {"<Tab><Enter>C<Enter>", "Pears"},
      {"<Tab><Enter>c<Click 8,17><Enter>", "Contents"},
      {"<Tab><Click 12,9><Enter>", "Pears"},
      {"<Click 8,9>", "Pears"},
      {"<Click 8,28>", "apples"},
      {"<Click 8,29><WheelDown 8,9>", "Contents"},
      {"<Click 8,25>c<Alt+B>", "Apples"},
      {"<Click 8,25>c<Click 6,38>BB", "Contents"},
      {"<Click 8,10>t<Enter>", "Pears"},
      {"<Click 8,10>ct<Enter>", "Pears"},
      {"<Click 8,10>c<Click 8,25>t<Click 10,16><Click 10,16>", "Pears"},
      {"s<Enter>", "Apples"},
      {"<Alt+S>p<Click 8,58>", "Pears"},
      {"sp<Esc>s<Down><Down><Down><Up><Enter>", "Contents"},
      {"s<Ctrl+F4>", "Contents"},
      {"s<Click 4,15>", "Contents"},
      {"s<Tab><Tab><Enter>", "Contents"},
  };
  for (const auto& [script, topic] : cases) {
    EXPECT_EQ(run(script), "waiting") << script;
    EXPECT_EQ(title(), std::string("Help: ") + topic) << script;
  }
}

TEST_F(Help, ListsTheLastTwentyTopicsNewestFirst) {
  // The visits are Contents, apples, Contents and Pears. The list shows them backwards, keeps the
  // repeated Contents and includes the topic on display.
  run("<Click 8,25>c<Click 8,10>t");
  EXPECT_EQ(picture(pc.screen, {4, 13, 9, 55}), R"(
 [■]                    History
│                                                     │
│ Select topic to display:                            │
│ ╔═══════════════════════════════════╗  ┌──────────┐ │
│ ║Pears                              ▲  │    OK    │ │
│ ║Contents                           ░  └──────────┘ │
│ ║Apples                             ░  ┌──────────┐ │
│ ║Contents                           ░  │  Cancel  │ │
│ ║                                   █  └──────────┘ │
)");
  // This makes 21 visits: Contents, Pears and 19 times Contents again. Only twenty are kept, so
  // the first Contents drops out and Pears is the oldest. Going back 19 times reaches it, and the
  // other 11 presses change nothing.
  run("<Click 8,10>" + repeated("c", 19) + repeated("b", 30));
  EXPECT_EQ(title(), "Help: Pears");
}

TEST_F(Help, StartsTheMenuOnlyFromItsCloseButton) {
  for (const char* script : {"l", "L", "<Click 6,65>"}) EXPECT_EQ(run(script), "qmn");
  for (const char* script : {"<Ctrl+F4>", "<Click 4,10>"}) EXPECT_EQ(run(script), "exit 0");
  // Without qmn on the disk the same button cannot start the menu, and the program ends with 255.
  pc.disk.remove("qmn");
  EXPECT_EQ(run("lx"), "exit 255");
}

TEST_F(Help, ScrollsWithinTheTopicHoweverLarge) {
  // The first line has 40,008 characters and the topic 40,000 lines, both beyond the 32,767 that a
  // signed 16-bit number can hold.
  std::string text = "#Contents\nfirst" + std::string(40'000, '-') + "end\n";
  for (int number = 2; number <= 40'000; ++number) text += std::to_string(number) + "\n";
  write(text + "#Short\nshort\n");
  const std::pair<const char*, std::string> cases[] = {
      {"<Up><Left><PgUp><Right>", "irst" + std::string(60, '-')},
      {"<End><Right>", std::string(61, '-') + "end"},
      {"<End><Down><Home><WheelDown 9,9>", "3"},
      {"<PgDn><PgDn><PgUp>", "15"},
      {"<Ctrl+End><Down><PgDn>", "39987"},
      {"<Ctrl+End><Ctrl+Home><Down>", "2"},
      {"<Ctrl+End><End>ss<Enter><Down><Right>", "short"},
  };
  for (const auto& [script, first_row] : cases) {
    run(script);
    EXPECT_EQ(text_row(1), first_row) << script;
  }
}

TEST_F(Help, SelectsLinksInTurnAndBringsThemIntoView) {
  write("#Contents\n{a}{bc}\n" + repeated("\n", 20) + blanks(80) + "{far}\n" + blanks(57) +
        "{edge}\n");
  struct Case {
    const char* script;
    const char* selected;
    int row;
    std::string text;
  };
  // Tab and Shift+Tab wrap around at the last and the first link. Scrolling by hand keeps the
  // selection, even when only its "c" is still visible.
  const Case cases[] = {
      {"<Tab><Tab>", "bc", 1, "◄a►◄bc►"},
      {"<Tab><Tab><Shift+Tab>", "a", 1, "◄a►◄bc►"},
      {"<Tab><Tab><Tab>", "far", 14, blanks(59) + "◄far►"},
      {"<Tab><Shift+Tab><Tab>", "a", 1, "◄a►◄bc►"},
      {"<Shift+Tab>", "edge", 14, blanks(57) + "◄edge►"},
      {"<Tab><Tab><Right><Right><Right><Right><Right>", "c", 1, "c►"},
      {"<Tab><Down>", "", 1, ""},
  };
  for (const Case& c : cases) {
    run(c.script);
    EXPECT_EQ(selection(), c.selected) << c.script;
    EXPECT_EQ(text_row(c.row), c.text) << c.script;
  }

  // End scrolls right past the only link, so selecting it must scroll back to the left. The second
  // Tab comes round to the same link and must leave the view alone.
  write("#Contents\n" + blanks(57) + "{edge}" + blanks(99) + "\n");
  run("<End><Tab><Tab>");
  EXPECT_EQ(text_row(1), blanks(57) + "◄edge►");
}

TEST_F(Help, FollowsAClickWhereTheScrolledTextStands) {
  write("#Contents\n" + repeated("\n", 20) + blanks(80) + "{Far}\n#Far\n");
  // The last line stands in row 21 here, and the text starts at column 22. The "a" of Far is in
  // text column 83, which is screen column 8 + 83 - 21 = 70.
  run("<Ctrl+End><End><Click 21,70>");
  EXPECT_EQ(title(), "Help: Far");
}

TEST_F(Help, DropsTheSelectionWhenAnotherLinkLeadsNowhere) {
  // Each <Do> in a script runs the next of these actions. The message has to be checked there,
  // because the <Enter> that follows closes it.
  pc.actions = {[&] { EXPECT_TRUE(shows(pc.screen, "Help topic 'Nowhere' not found.")); }};
  run("<Tab><Click 10,12><Do><Enter>");
  EXPECT_EQ(selection(), "");
  EXPECT_EQ(text_row(1), "◄Pears► and ◄apples►");
}

TEST_F(Help, TellsWhatIsWrongWithTheFile) {
  struct Case {
    const char* text;
    std::string script;
    const char* message;
    const char* outcome;
  };
  // A file without a single named topic ends the program once its message is answered. A missing
  // topic or a broken link leaves the window open.
  const Case cases[] = {
      {"", "", "HELP.TXT is not a valid Help file.", "exit 0"},
      {"#", "", "HELP.TXT is not a valid Help file.", "exit 0"},
      {"#Other\n", "", "Help topic 'Contents' not found.", "waiting"},
      {"#Contents\n{open\n", "<Tab>", "No topic end marker found.", "waiting"},
      {"#Contents\n{}\n", "<Click 8,9>", "A Help topic must be supplied", "waiting"},
  };
  for (const Case& c : cases) {
    write(c.text);
    // The first run stops with the message still on the screen. The second one answers it to see
    // what happens next.
    run(c.script);
    EXPECT_TRUE(shows(pc.screen, c.message)) << c.message;
    EXPECT_EQ(run(c.script + "<Enter>"), c.outcome) << c.message;
  }

  pc.disk.remove("HELP.TXT");
  EXPECT_EQ(run("<Enter>"), "exit 0");
  run();
  EXPECT_TRUE(shows(pc.screen, "Help file /srv/inventory/HELP.TXT not found."));
  // The root directory already ends in a slash, and the message must not show two.
  pc.disk.directory = "/";
  run();
  EXPECT_TRUE(shows(pc.screen, "Help file /HELP.TXT not found."));
}

TEST_F(Help, ShowsAnEmptyTopicAndSearchesWithoutContents) {
  write("#Full\ntext\n#Empty\n");
  // The first Enter answers the message about the missing Contents. Search then shows Full, and
  // after that Empty, which sorts first. The remaining keys and the click find no link there and
  // must do no harm.
  run("<Enter>sf<Enter>s<Enter><Tab><Shift+Tab><Down><Click 8,9>");
  EXPECT_EQ(title(), "Help: Empty");
  EXPECT_EQ(text_row(1), "");
  run("<Enter>s<Enter>sf<Enter>b");
  EXPECT_EQ(title(), "Help: Empty");
}

TEST_F(Help, ClosesWhenATopicCannotBeLoaded) {
  // The filler puts Far more than one File block behind the Contents. The first action empties the
  // file after it was indexed, so the link still finds its topic in the tables while the text at
  // that position is gone.
  write("#Contents\n{Far}\n#Filler\n" + blanks(File::BLOCK_SIZE) + "\n#Far\ntext\n");
  pc.actions = {[&] { write(""); },
                [&] { EXPECT_TRUE(shows(pc.screen, "Insufficient memory to display Help.")); }};
  EXPECT_EQ(run("<Do><Click 8,10><Do><Enter>"), "exit 0");
}

TEST_F(Help, AppliesItsOptions) {
  const auto with = [](HelpOptions options) {
    // The options are captured by value, because the returned function runs after `with` has
    // returned.
    return [=](HelpViewer& viewer) {
      viewer.HelpSetOptions(options);
      viewer.HelpShowTopic("Pears");
    };
  };
  // 8 + 32 takes away the Contents and Back buttons, and the c key with them, so Pears is still on
  // display. A text background of 16 comes out as light grey.
  run(with({.TextBackground = 16, .TextForeground = 2, .OptionFlags = 8 + 32}), "c");
  EXPECT_EQ(line(6, 9, 64), "│Search... │ │History...│ │Close Help│");
  EXPECT_EQ(pc.screen.at({8, 9}), (Cell{'p', Colour::green, Colour::light_grey}));
  run(with({.DialogBackground = 2, .DialogForeground = 14}), "s");
  EXPECT_EQ(pc.screen.at({6, 15}), (Cell{'S', Colour::yellow, Colour::green}));
  EXPECT_EQ(pc.screen.at({8, 59}), (Cell{'O', Colour::black, Colour::green}));

  // 248 is 8 + 16 + 32 + 64 + 128 and hides all five buttons. The text then moves up from row 8 to
  // row 5, and l no longer closes. Esc closes the window only with flag 1 set, as the next two
  // runs show.
  EXPECT_EQ(run(with({.OptionFlags = 248}), "l<Esc>"), "waiting");
  EXPECT_EQ(line(5, 9, 64), "pears");
  EXPECT_EQ(run(with({.OptionFlags = 1}), "<Esc>"), "exit 0");
  EXPECT_EQ(run(with({.OptionFlags = 3}), "<Esc>"), "exit 0");
  run([&](HelpViewer& viewer) {
    with({})(viewer);
    // Discarding the form leaves it loaded but hidden.
    viewer.frmHelpMain.discard();
    EXPECT_TRUE(viewer.frmHelpMain.is_loaded());
    EXPECT_FALSE(viewer.frmHelpMain.is_visible());
  });
}

TEST_F(Help, RegistersAgainAfterAClose) {
  run([&](HelpViewer& viewer) {
    viewer.HelpShowTopic("Pears");
    viewer.HelpClose();
    // The file changes between the close and the next call, so New can only be found if
    // HelpShowTopic reads the file again. The history starts anew as well, which leaves Back
    // disabled.
    write("#New\nnew\n");
    viewer.HelpShowTopic("New");
    EXPECT_FALSE(viewer.frmHelpMain[cmdButtonBar[BUTTON_BACK]].enabled);
  });
  EXPECT_EQ(text_row(1), "new");
}

TEST_F(Help, RefusesItsCallsAfterAFailedRegistration) {
  write("no topics");
  const std::pair<std::function<void(HelpViewer&)>, const char*> cases[] = {
      {[](HelpViewer& v) { v.HelpShowTopic("A"); }, "before calling HelpShowTopic."},
      {[](HelpViewer& v) { v.HelpSetOptions({}); }, "Proposed settings ignored."},
      {[](HelpViewer& v) { v.HelpSearch(); }, "Help Search can only be used after registering"},
  };
  for (const auto& [call, message] : cases) {
    // The Enter answers the message of the failed registration, so the one left on the screen
    // comes from the call itself.
    run(call, "<Enter>");
    EXPECT_TRUE(shows(pc.screen, message)) << message;
  }
}

TEST_F(Help, FollowsAResizeAndComesBackFromMinimized) {
  write("#Long\n1\n2\n3\n4\n5\n6\n");
  run(
      [](HelpViewer& viewer) {
        viewer.HelpShowTopic("Long");
        viewer.frmHelpMain->minimized = true;
        viewer.HelpShowTopic("Long");
        // The title, three rows of buttons and the bottom border use up a height of 5, which
        // leaves no row for text. A height of 7 leaves two.
        viewer.frmHelpMain->resize(12, 5);
        viewer.frmHelpMain->resize(12, 7);
      },
      "<PgDn><PgDn><PgDn><Up>");
  EXPECT_EQ(picture(pc.screen, {8, 8, 3, 20}), R"(
│4         │
│5         │
└──────────┘
)");
}

}  // namespace
}  // namespace suite::help
