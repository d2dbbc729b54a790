/*
 * Runs the built programs on a pseudo terminal, with LPT1 in the environment naming the printer,
 * and checks what reaches a file, a device or the spooler. The keys are typed ahead, so a print
 * job needs no dialogue. Stub scripts for `lp` in a fresh folder record the job, fail or hang, and
 * the tests read the files or the screen afterwards.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/posix/descriptor.h"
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

  // In quotes for the shell, which would take `$KAL` for a variable.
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
  // `$#` counts the arguments: 2 for `-d` and `a b; c` means that the queue's name arrived whole,
  // not split at a blank or semicolon.
  EXPECT_EQ(folder.get("calls"), "0:\n2:-d a b; c\n");
  // Every call empties `job` first, so two pages in it mean that both copies came in one job.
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
  // Eight bytes give eight glyphs, with a blank for byte 0, and 32 blanks fill the field up to 40
  // columns.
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
    // Fifty copies give a spooler that reads nothing time to be gone before the whole job is
    // written.
    PseudoTerminal terminal(folder, CALENDAR, print_to(c.printer, "50"));
    ASSERT_TRUE(terminal.wait_for(c.message)) << terminal.text();
    EXPECT_EQ(terminal.text().find("noise"), std::string::npos);
    terminal.type("x");
    EXPECT_TRUE(terminal.wait_for("menu started"));
  }
}

TEST_F(Printing, GivesWayToABreakWhenThePrinterHangs) {
  // The spooler hangs in a child that writes one byte to this pipe, and holds it until it dies.
  mkfifo((folder / "alive").c_str(), 0600);
  // Without O_NONBLOCK this would wait here for a writer, and no spooler runs yet.
  const Descriptor alive(open((folder / "alive").c_str(), O_RDONLY | O_NONBLOCK));
  // True once the child's `echo` has arrived; an empty pipe gives 0 or -1, with or without a
  // writer.
  const auto spooler_hangs = [&] {
    char byte = 0;
    return read(alive.number(), &byte, 1) == 1;
  };
  // The shell waits for a child of its own, so ending the shell alone would leave the `sleep`
  // holding the pipe.
  const std::string hang = "(echo; exec sleep 300) >alive & wait";
  mkfifo((folder / "pipe").c_str(), 0600);

  struct Case {
    const char* printer;
    const char* copies;
    std::string spooler;
  };
  const Case cases[] = {
      {"pipe", "1", ""},
      {"queue:", "50", hang},                      // With half of the job still to be sent.
      {"queue:", "1", "cat >/dev/null; " + hang},  // While the spooler's end is waited for.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spooler);
    folder.put_script("lp", c.spooler);
    PseudoTerminal terminal(folder, CALENDAR, print_to(c.printer, c.copies));
    ASSERT_TRUE(terminal.wait_for("PRINTING ..."));
    ASSERT_TRUE(c.spooler.empty() || terminal.wait_until(spooler_hangs));
    terminal.type("\003");
    ASSERT_TRUE(terminal.wait_for("Break"));
    terminal.type("x");
    EXPECT_EQ(terminal.wait_for_exit(), 0);
    // With no events asked for, poll still reports a hang-up, which comes when the last writer is
    // gone. The limit of 60 seconds is well below the 300 of the `sleep`, so a child that is left
    // alone cannot pass by ending in time.
    pollfd end = {.fd = alive.number(), .events = 0, .revents = 0};
    EXPECT_TRUE(c.spooler.empty() || poll(&end, 1, 60'000) == 1) << "the spooler lives on";
  }
}

}  // namespace
}  // namespace suite::posix
