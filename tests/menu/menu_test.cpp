/*
 * Checks which program each menu key starts, and what the menu does when a program's file is
 * absent.
 */
#include "menu/menu.h"

#include <gtest/gtest.h>

#include "tests/support/pictures.h"
#include "tests/support/scripted_pc.h"

namespace suite::menu {
namespace {

using namespace test;

TEST(Menu, StartsTheChosenProgram) {
  ScriptedPc pc;
  for (const char* name : {"3QK$ADD", "2QK$BRW", "1QK$SORT", "5QK$KAL", "MONITOR"}) {
    pc.disk.put(name, "");
  }
  // Up on the first entry stays there, and x is ignored. None of the files above serves entry 6,
  // so it reports an error and returns to the menu.
  const std::pair<const char*, const char*> cases[] = {
      {"<Up><Enter>", "3QK$ADD"},
      {"x<Down><Enter>", "2QK$BRW"},
      {"3", "1QK$SORT"},
      {"4", "5QK$KAL"},
      {"5", "MONITOR"},
      {"q", "exit 0"},
      {"6x", "qmn"},
  };
  for (const auto& [keys, outcome] : cases) EXPECT_EQ(pc.run(menu_main, keys), outcome) << keys;
  EXPECT_EQ(error_message(pc.screen), "FILE NOT FOUND");
  EXPECT_TRUE(shows(pc.screen, "/srv/inventory"));
}

}  // namespace
}  // namespace suite::menu
