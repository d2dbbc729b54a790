#include <gtest/gtest.h>

#include "tests/support/pseudo_terminal.h"

namespace suite {
namespace {

using namespace test;

namespace fs = std::filesystem;

TEST(RunCommand, AddsOnlyWhatIsMissingAndKeepsASecondRunOut) {
  if (!fs::exists(CHECKOUT "/build/release")) GTEST_SKIP() << "./run would have to build first";
  const Folder data;
  fs::create_directory(data / "inventory");
  data.put("inventory/SORTBY.IDX", "3");
  data.put("inventory/invdata.idx", "mine");
  data.put_script("inventory/monitor", "echo my own clock; read line");
  fs::create_symlink("/moved/build/release/bin/qmn", data / "inventory/qmn");
  const TerminalOptions options = {
      .columns = 250, .environment = {{"XDG_DATA_HOME", data.path()}, {"CHECKOUT", CHECKOUT}}};

  PseudoTerminal first(data, "\"$CHECKOUT/run\"", options);
  ASSERT_TRUE(first.wait_for("I N V E N T O R Y")) << first.text();
  first.type("5");
  ASSERT_TRUE(first.wait_for("my own clock"));
  EXPECT_FALSE(fs::exists(data / "inventory/sortby.idx"));
  EXPECT_EQ(data.get("inventory/invdata.idx"), "mine");
  EXPECT_EQ(data.get("inventory/HELP.TXT"), data.get("HELP.TXT"));

  PseudoTerminal second(data, "\"$CHECKOUT/run\" inventory", options);
  EXPECT_EQ(second.wait_for_exit(), 1);
  EXPECT_TRUE(second.wait_for("is already open")) << second.text();
}

}  // namespace
}  // namespace suite
