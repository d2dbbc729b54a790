/*
 * Runs the checkout's `run` script against a data folder of its own and checks how it prepares the
 * inventory folder. The tests lay out files, links or stub commands there first, start the script
 * on a pseudo terminal, and then look at the screen and at what the folder holds.
 */
#include <gtest/gtest.h>

#include "tests/support/pseudo_terminal.h"

namespace suite {
namespace {

using namespace test;

namespace fs = std::filesystem;

class RunCommand : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(CHECKOUT "/build/release")) GTEST_SKIP() << "./run would have to build first";
    fs::create_directory(data / "inventory");
    fs::create_directory(data / "inventory/stubs");
  }

  static constexpr const char* RUN = "\"$CHECKOUT/run\"";
  // Must stay above `options`, whose initializer reads its path.
  const Folder data;
  const TerminalOptions options = {
      .columns = 250,
      .environment = {
          {"XDG_DATA_HOME", data.path()}, {"CHECKOUT", CHECKOUT}, {"PATH", "stubs:/usr/bin:/bin"}}};
};

TEST_F(RunCommand, AddsOnlyWhatIsMissingAndKeepsASecondRunOut) {
  // The name in capitals counts as the settings file, so no `sortby.idx` may be added beside it.
  data.put("inventory/SORTBY.IDX", "3");
  data.put("inventory/invdata.idx", "mine");
  data.put_script("inventory/monitor", "echo my own clock; read line");
  // A link that leads nowhere, as after a move of the checkout; the menu can start only if it is
  // replaced.
  fs::create_symlink("/moved/build/release/bin/qmn", data / "inventory/qmn");

  PseudoTerminal first(data, RUN, options);
  ASSERT_TRUE(first.wait_for("I N V E N T O R Y")) << first.text();
  first.type("5");
  ASSERT_TRUE(first.wait_for("my own clock"));
  EXPECT_FALSE(fs::exists(data / "inventory/sortby.idx"));
  EXPECT_EQ(data.get("inventory/invdata.idx"), "mine");
  EXPECT_EQ(data.get("inventory/HELP.TXT"), data.get("HELP.TXT"));

  // The first run is still open here, which is what the second must notice.
  PseudoTerminal second(data, std::string(RUN) + " inventory", options);
  EXPECT_EQ(second.wait_for_exit(), 1);
  EXPECT_TRUE(second.wait_for("is already open")) << second.text();
}

TEST_F(RunCommand, RecoversFromAFullDiskAndMakesLinksOnlyWhereItMust) {
  struct Case {
    std::string failing_command;
    const char* stub;
    const char* words;
  };
  // The `cp` stub takes its last argument as the target, leaves an empty file there and fails, as
  // a full disk would. A later run must not take that empty file for a finished copy.
  const Case runs_in_turn[] = {
      {"cp", R"(for to; do :; done; [ -d "$to" ] && to=$to/HELP.TXT; : >"$to"; exit 1)",
       "cannot put"},
      {"ln", "exit 1", "copy the folder"},
      {"nothing", "", "I N V E N T O R Y"},   // This run prepares the folder,
      {"ln", "exit 1", "I N V E N T O R Y"},  // so the next needs no link made.
  };
  for (const Case& c : runs_in_turn) {
    data.put_script("inventory/stubs/" + c.failing_command, c.stub);
    PseudoTerminal terminal(data, RUN, options);
    ASSERT_TRUE(terminal.wait_for(c.words)) << terminal.text();
    terminal.type("q");
    terminal.wait_for_exit();
    // Gone before the next case, so that one command fails per run at most.
    fs::remove(data / ("inventory/stubs/" + c.failing_command));
  }
  EXPECT_EQ(data.get("inventory/HELP.TXT"), data.get("HELP.TXT"));
}

}  // namespace
}  // namespace suite
