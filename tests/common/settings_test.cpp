/*
 * Puts a text in a file and reads its first item back both as a whole number and as a single, with
 * a failure written as its error number.
 */
#include "common/settings.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/scripted_pc.h"

namespace suite {
namespace {

using namespace test;

/// The value that `text` gives, or the failure.
std::string read(const std::string& text, ReadingType type) {
  ScriptedPc pc;
  pc.disk.put("setting", text);
  std::ostringstream result;
  pc.run([&](Machine& machine) {
    try {
      result << read_setting_value(machine.files, "setting", 1, type);
    } catch (const Failure& failure) {
      result << "error " << failure.code();
    }
  });
  return result.str();
}

TEST(Settings, ReadTheFirstItemAsANumber) {
  struct Case {
    const char* text;
    const char* whole;
    const char* single;
  };
  // Reading stops at a comma or at octal 032, and an item that does not start with a number gives
  // 0. Halves round to the even neighbour: 1.5 and 2.5 both give 2, and 32767.5 would become
  // 32768, which is too large for a whole number but not for a single.
  const Case cases[] = {
      {" 2 \r\n", "2", "2"},
      {"+01.0,7", "1", "1"},
      {"\t\n3\n4", "3", "3"},
      {".3E+1x", "3", "3"},
      {"2e", "2", "2"},
      {"1\0322", "1", "1"},
      {"1.5", "2", "1.5"},
      {"2.5", "2", "2.5"},
      {"-32768.5", "-32768", "-32768.5"},
      {"32767.5", "error 6", "32767.5"},
      {"1e999", "error 6", "error 6"},
      {"1e-999", "0", "0"},
      {"\r\n1", "0", "0"},
      {"two", "0", "0"},
      {"nan", "0", "0"},
      {"inf", "0", "0"},
      {"0x2", "0", "0"},
      {"", "error 62", "error 62"},
      {"  \0321", "error 62", "error 62"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read(c.text, WHOLE_NUMBER_READ), c.whole) << c.text;
    EXPECT_EQ(read(c.text, SINGLE_READ), c.single) << c.text;
  }
}

}  // namespace
}  // namespace suite
