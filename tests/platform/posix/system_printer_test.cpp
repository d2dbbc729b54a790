#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "tests/support/pseudo_terminal.h"
#include "tests/support/records.h"

namespace suite::posix {
namespace {

using namespace test;

using namespace std::string_literals;

/// Prints through the real executables; a calendar, unless a test says otherwise.
class Printing : public testing::Test {
 protected:
  Printing() { folder.put_script("qmn", "echo menu started"); }

  static TerminalOptions print_to(const std::string& printer, const std::string& copies = "1") {
    return {.environment = {{"LPT1", printer}}, .typed_ahead = "2026\r1" + copies + "\r"};
  }

  int print(const TerminalOptions& options) const {
    return PseudoTerminal(folder, CALENDAR, options).wait_for_exit();
  }

  static constexpr const char* CALENDAR = "'./5QK$KAL'";
  Folder folder;
};

TEST_F(Printing, AppendsToAFileOrHandsOneJobToTheSpooler) {
  EXPECT_EQ(print(print_to("")), 0);
  const std::string page = folder.get("lpt1.prn");
  EXPECT_EQ(std::ranges::count(page, '\n'), 51);
  print(print_to("lpt1.prn"));
  EXPECT_EQ(folder.get("lpt1.prn"), page + page);

  folder.put_script("lp", "echo \"$#:$*\" >>calls; cat >job");
  print(print_to("queue:"));
  print(print_to("queue:a b; c", "2"));
  EXPECT_EQ(folder.get("calls"), "0:\n2:-d a b; c\n");
  EXPECT_EQ(folder.get("job"), page + page);
}

TEST_F(Printing, GivesTheSpoolerGlyphsAndAFileTheStoredBytes) {
  const std::string stored = "Caf\x82\0\x9C\033\t"s;
  folder.put("invdata.dat", records({stored}));
  folder.put_script("lp", "cat >job");
  for (const char* printer : {"queue:", "file"}) {
    TerminalOptions options = print_to(printer);
    options.typed_ahead = "\rp\r";
    EXPECT_EQ(PseudoTerminal(folder, "'./2QK$BRW'", options).wait_for_exit(), 0);
  }
  const std::string label = "\r\n\r\n" + fitted("CATEGORY:", 22);
  EXPECT_TRUE(folder.get("job").starts_with(label + "Café £←○" + blanks(32) + "\r\nITEM:"));
  EXPECT_TRUE(folder.get("file").starts_with(label + stored));
}

TEST_F(Printing, NamesWhatWentWrong) {
  struct Case {
    const char* printer;
    const char* spooler;
    const char* message;
  };
  const Case cases[] = {
      {"/dev/full", "", "OUT OF PAPER"},
      {"/proc/self/mem", "", "DEVICE ERROR"},
      {"no/such/printer", "", "DEVICE FAULT"},
      {"/dev/no-such-printer", "", "DEVICE FAULT"},
      {"queue:", "cat >/dev/null; echo noise; echo noise >&2; exit 1", "DEVICE FAULT"},
      {"queue:", "exit 0", "DEVICE FAULT"},  // A closed pipe.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printer);
    folder.put_script("lp", c.spooler);
    PseudoTerminal terminal(folder, CALENDAR, print_to(c.printer, "50"));
    ASSERT_TRUE(terminal.wait_for(c.message)) << terminal.text();
    EXPECT_EQ(terminal.text().find("noise"), std::string::npos);
    terminal.type("x");
    EXPECT_TRUE(terminal.wait_for("menu started"));
  }
}

TEST_F(Printing, GivesWayToABreakWhenThePrinterHangs) {
  mkfifo((folder / "pipe").c_str(), 0600);
  folder.put_script("lp", "exec cat pipe");
  for (const auto& [printer, copies] :
       {std::pair("pipe", "1"), {"queue:", "1"}, {"queue:", "50"}}) {
    PseudoTerminal terminal(folder, CALENDAR, print_to(printer, copies));
    ASSERT_TRUE(terminal.wait_for("PRINTING ..."));
    terminal.type("\003");
    ASSERT_TRUE(terminal.wait_for("Break"));
    terminal.type("x");
    EXPECT_EQ(terminal.wait_for_exit(), 0);
  }
}

}  // namespace
}  // namespace suite::posix
