/*
 * Drives the built programs through an emulated terminal, as a user would, and checks the screen,
 * the saved records and the state the terminal is left in. A test starts a command, waits for
 * words or a state that prove the program is ready, and only then types, pastes, resizes or sends
 * a signal. That order matters, since the program runs in a process of its own. A stub takes the
 * menu's place, so a program that hands on to it soon ends.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <csignal>

#include "platform/code_page.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/records.h"
#include "tests/support/script.h"

namespace suite::posix {
namespace {

using namespace test;

// The real executables on a real terminal emulator, with a stub for the menu.

constexpr const char* ENTRY = "'./3QK$ADD'";
constexpr const char* BROWSER = "'./2QK$BRW'";

class OnATerminal : public testing::Test {
 protected:
  OnATerminal() { folder.put_script("qmn", "echo menu started"); }

  Folder folder;
};

/// Asks the C library, which knows the bytes below the blank and byte 127 only as controls.
std::string glyph_in_code_page_437(char byte) {
  // The index is the byte itself: byte 27, the escape, gives 0x2190, an arrow to the left.
  constexpr std::array<char32_t, 32> BELOW_THE_BLANK = {
      0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
      0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
      0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
  const auto code = static_cast<unsigned char>(byte);
  if (code < BELOW_THE_BLANK.size()) return to_utf8(BELOW_THE_BLANK.at(code));
  if (code == 127) return "⌂";

  std::array<char, 4> glyph{};
  char* in = &byte;
  char* out = glyph.data();
  std::size_t bytes_left = 1;
  std::size_t room_left = glyph.size();
  iconv_t converter = iconv_open("UTF-8", "CP437");
  // Moves `out` past the bytes it writes, two for é and three for ═, so the string returned ends
  // there and needs no terminator.
  iconv(converter, &in, &bytes_left, &out, &room_left);
  iconv_close(converter);
  return {glyph.data(), out};
}

TEST_F(OnATerminal, EveryStoredByteIsAGlyphInThePcsColours) {
  std::string bytes;
  std::string glyphs;
  // 280 bytes fill seven lines of 40. The cast wraps from 256 on, so the last 24 repeat the bytes
  // 0 to 23.
  for (int code = 0; code < 280; ++code) {
    bytes += static_cast<char>(code);
    glyphs += glyph_in_code_page_437(bytes.back()) + (code % 40 == 39 ? "\n" : "");
  }
  folder.put("invdata.dat", bytes);
  PseudoTerminal terminal(folder, BROWSER, {.environment = {{"LANG", ""}}});
  ASSERT_TRUE(terminal.wait_for("═╝"));
  EXPECT_EQ(terminal.colours({7, 26}), "19/37");    // Blue on cyan.
  EXPECT_EQ(terminal.colours({7, 33}), "124/248");  // Red on light grey.
  EXPECT_EQ(terminal.colours({8, 33}), "16/130");   // Black on brown.
  terminal.type("\r");
  ASSERT_TRUE(terminal.wait_for("<E> EDIT"));
  EXPECT_EQ(terminal.text({2, 41, 7, 40}), glyphs);
  EXPECT_EQ(terminal.colours({1, 48}), "19/34");  // Blue on green.
  // Byte 7 is in the data twice, as code 7 and as 263, and must be drawn and not sent to the
  // terminal as a bell.
  EXPECT_EQ(terminal.bells, 0);
}

TEST_F(OnATerminal, MakesDoWithEightColoursAndWithoutUtf8) {
  folder.put("invdata.dat", records({"Caf\x82"}));
  PseudoTerminal terminal(folder, BROWSER, {.environment = {{"LANG", "C"}, {"TERM", "screen"}}});
  ASSERT_TRUE(terminal.wait_for("Page Up/Down"));
  // Without UTF-8 the é falls back to a plain e, but the frame must still be a line.
  EXPECT_EQ(terminal.text({7, 32, 1, 5}), "│Cafe\n") << terminal.text();
  // The same three cells as in the test above, now in the eight basic colours: 4/6 is blue on
  // cyan.
  EXPECT_EQ(terminal.colours({7, 26}), "4/6");
  EXPECT_EQ(terminal.colours({7, 33}), "1/7");
  EXPECT_EQ(terminal.colours({8, 33}), "0/3");
}

TEST_F(OnATerminal, TakesTheEditorsKeysUnderEveryTerminalType) {
  for (const char* type : {"xterm-256color", "tmux-256color", "screen"}) {
    SCOPED_TRACE(type);
    // Each round saves a record, so the files are set back for the next terminal type.
    folder.put("invdata.dat", "");
    folder.put("invdata.idx", "0");
    PseudoTerminal terminal(folder, ENTRY, {.environment = {{"TERM", type}}});
    ASSERT_TRUE(terminal.wait_until([&] { return !terminal.block_cursor; }));
    EXPECT_EQ(terminal.cursor(), (Position{2, 41}));
    terminal.type("drllx\177\023\023\021\032\034\033[2~i\033[99;9~");
    ASSERT_TRUE(terminal.wait_until([&] { return terminal.block_cursor; }));
    terminal.type("\033[1;5S\r\033[15;5~\033[4~s\033[1~\033[3~\033[17;5~gone\033[1;5R");
    terminal.type("\033[6~\033[1;5Fz\033[1;5H\033[2~a\033[21;5~yn");
    EXPECT_EQ(terminal.wait_for_exit(), 0);
    // `fitted` pads the `a` to 39 places, which puts the `z` in the 40th and last: the `a`, typed
    // later, pushed nothing along. The word `gone` must leave no trace.
    EXPECT_EQ(folder.get("invdata.dat"),
              record({{1, "drill"}, {2, blanks(17) + "rills"}, {23, fitted("a", 39) + "z"}}));
    EXPECT_TRUE(terminal.is_as_found());
  }
}

TEST_F(OnATerminal, KeepsKeysTypedAheadAndHandsOnNothingElse) {
  folder.put_script("qmn", "read line; echo \"got $line\"; exec ls -m /proc/self/fd");
  // The program takes `a`, Enter, `b`, Ctrl+F10, `y` and `n`. What is left, `next` and Enter, is
  // for the menu's `read`, so the program must not read ahead and lose it.
  PseudoTerminal terminal(folder, ENTRY, {.typed_ahead = "a\rb\033[21;5~ynnext\r"});
  EXPECT_EQ(terminal.wait_for_exit(), 0);
  EXPECT_EQ(folder.get("invdata.dat"), record({{1, "a"}, {2, "b"}}));
  EXPECT_TRUE(terminal.wait_for("got next"));
  // The blank after the 3 counts: one more inherited descriptor would put a comma there.
  EXPECT_TRUE(terminal.wait_for("0, 1, 2, 3 "));  // The last is the listing's own.
}

TEST_F(OnATerminal, APasteFillsTheEditorAndAnswersNoQuestion) {
  PseudoTerminal terminal(folder, ENTRY, {.typed_ahead = "\033[6~"});
  ASSERT_TRUE(terminal.wait_until([&] { return terminal.cursor() == Position{24, 41}; }));
  // The first line fills the last field. The other 500 hold 11,000 bytes, with many an `n` and
  // line end among them, which must neither answer the question that follows nor reach the record.
  terminal.paste("Kept in the shed\n" + repeated("needs a quick service\n", 500));
  // A paste of its own, made while the question may be open, is no answer either; the typed `y`
  // is.
  terminal.paste("no");
  terminal.type("y");
  ASSERT_TRUE(terminal.wait_for("NEXT RECORD ?")) << terminal.text();
  EXPECT_EQ(folder.get("invdata.dat"), record({{23, "Kept in the shed"}}));
}

TEST_F(OnATerminal, CtrlCBreaksUnlessItWasPasted) {
  PseudoTerminal terminal(folder, ENTRY);
  ASSERT_TRUE(terminal.wait_for("END OF FILE."));
  // Until then the terminal itself would turn byte 3 into a signal, pasted or not.
  ASSERT_TRUE(terminal.wait_until([&] { return terminal.sends_ctrl_c_as_byte(); }));
  terminal.paste("To\003ols");
  ASSERT_TRUE(terminal.wait_for("Tools")) << terminal.text();
  // This paste has a start mark but no end mark. Ctrl+C must still work, or a lost mark would lock
  // the user out.
  terminal.type("\033[200~no end\003");
  EXPECT_TRUE(terminal.wait_for("Break"));
}

TEST_F(OnATerminal, LeavesNoInputForTheShellWhenNoProgramFollows) {
  folder.put("qmn", "no program");
  // The mode makes the file look like a program, so the failure comes only when it is started.
  std::filesystem::permissions(folder / "qmn", std::filesystem::perms::owner_all);
  // The end of help, and a hand-off that fails.
  for (const std::string last_key : {"\033[1;5S", "l"}) {
    PseudoTerminal terminal(folder, "sh -c './help; echo ended; read line; echo \"got [$line]\"'");
    ASSERT_TRUE(terminal.wait_for("Help: Contents"));
    // Sent in one go, so that lines are still waiting when the program ends. The shell would take
    // them for commands.
    terminal.type(last_key + repeated("touch PASTED\n", 500));
    ASSERT_TRUE(terminal.wait_for("ended"));
    // Ends the shell's `read` with an empty line; any key left over would show between the
    // brackets.
    terminal.type("\n");
    EXPECT_TRUE(terminal.wait_for("got []")) << terminal.text();
  }
}

TEST_F(OnATerminal, RingsForARefusedKeyButBuildsNoBacklogForAHeldOne) {
  PseudoTerminal terminal(folder, BROWSER, {.typed_ahead = "\033[A\r"});
  ASSERT_TRUE(terminal.wait_for("<E> EDIT"));
  EXPECT_EQ(terminal.bells, 1);  // The beep at the top of the list.
  terminal.type("x");
  ASSERT_TRUE(terminal.wait_until([&] { return terminal.bells == 3; }));

  // Three bells have rung by now, so one for each of these 100 keys would bring the count to 103
  // at least.
  terminal.type(repeated("\033[B", 100) + "\033");
  ASSERT_TRUE(terminal.wait_for("FULL REPORT"));
  EXPECT_LT(terminal.bells, 100);
}

TEST_F(OnATerminal, ShowsANoticeAndIgnoresKeysWhileTooSmall) {
  PseudoTerminal terminal(folder, ENTRY, {.rows = 24, .typed_ahead = "lost"});
  ASSERT_TRUE(terminal.wait_for("This terminal is 80 x 24."));
  // Keys still unread at the resize would land in the field once the form is shown.
  ASSERT_TRUE(terminal.wait_until([&] { return terminal.all_keys_read(); }));
  terminal.resize(30, 100);
  ASSERT_TRUE(terminal.wait_for("ADD NEW RECORD"));
  terminal.type("ok");
  ASSERT_TRUE(terminal.wait_for("CATEGORY ║ ok  "));

  terminal.resize(25, 60);
  ASSERT_TRUE(terminal.wait_for("at least 80 x 25."));
  terminal.type("\003");
  EXPECT_EQ(terminal.wait_for_exit(), 0);
}

TEST_F(OnATerminal, IsGivenBackAfterABreakASignalOrACrash) {
  for (const int signal : {SIGINT, SIGTERM, SIGSEGV, SIGABRT}) {
    SCOPED_TRACE(signal);
    PseudoTerminal terminal(folder, ENTRY, {.typed_ahead = "\033[21;5~y"});
    ASSERT_TRUE(terminal.wait_for("NEXT RECORD ?"));
    // Shows that there is something to give back, without which the check of the terminal below
    // would prove little.
    EXPECT_TRUE(terminal.mouse_captured);
    if (signal == SIGINT) {
      terminal.type("\003");
      ASSERT_TRUE(terminal.wait_for("3QK$ADD: Break"));
      terminal.type("x");
    } else {
      kill(terminal.process(), signal);
    }
    // A shell reports a death by signal as 128 plus its number, so SIGTERM, 15, gives 143.
    EXPECT_EQ(terminal.wait_for_exit(), signal == SIGINT ? 0 : 128 + signal);
    EXPECT_TRUE(terminal.is_as_found());
    // The mode for Alt keys is noted and set, and later switched off and restored.
    const std::size_t set_at = terminal.output.find("\033[?1036s\033[?1036h");
    // If the first search finds nothing, it returns npos, and a search from there fails too.
    EXPECT_NE(terminal.output.find("\033[?1036l\033[?1036r", set_at), std::string::npos);
  }
}

TEST_F(OnATerminal, EndsWhenTheTerminalGoesAwayEvenWithoutASignal) {
  // The program inherits the ignored signal, so it can learn of the loss only from the terminal
  // itself.
  PseudoTerminal terminal(folder, "env --ignore-signal=HUP './2QK$BRW'");
  ASSERT_TRUE(terminal.wait_for("FULL REPORT"));
  terminal.hang_up();
  EXPECT_EQ(terminal.wait_for_exit(), 255);
}

TEST_F(OnATerminal, TouchesNothingWithoutAUsableTerminal) {
  const std::pair<const char*, const char*> cases[] = {
      {"'./1QK$SORT' </dev/null", "needs a terminal"},
      {"'./1QK$SORT' >/dev/null", "needs a terminal"},
      {"env TERM=dumb './1QK$SORT'", "export TERM=xterm-256color"},
      {"env -u TERM './1QK$SORT'", "export TERM=xterm-256color"},
  };
  for (const auto& [command, advice] : cases) {
    PseudoTerminal terminal(folder, std::string(command) + " 2>complaint");
    EXPECT_EQ(terminal.wait_for_exit(), 255) << command;
    EXPECT_EQ(std::ranges::count(folder.get("complaint"), '\n'), 1) << command;
    EXPECT_NE(folder.get("complaint").find(advice), std::string::npos) << command;
    // A sorter that gets to work creates a missing record file, so its absence shows that the
    // check came first.
    EXPECT_FALSE(std::filesystem::exists(folder / "invdata.dat"));
  }
}

}  // namespace
}  // namespace suite::posix
