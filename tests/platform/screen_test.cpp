/*
 * Checks how the screen model wraps, scrolls and draws control bytes, and how host text becomes
 * code page bytes.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "tests/support/pictures.h"

namespace suite {
namespace {

using namespace test;

TEST(Screen, WrapsAndScrollsOnlyWhenAFurtherByteComes) {
  Screen screen(2, 3);
  screen.write("abcdef");
  EXPECT_EQ(picture(screen, {1, 1, 2, 3}), "\nabc\ndef\n");
  // The sixth byte fills the last cell, yet nothing scrolls: the cursor waits in column 4 of 3
  // until `g` comes.
  EXPECT_EQ(screen.position(), (Position{2, 4}));

  screen.write_line("ghi");
  EXPECT_EQ(picture(screen, {1, 1, 2, 3}), "\nghi\n\n");
}

TEST(Screen, TakesControlBytesAsGlyphs) {
  Screen screen;
  // The length is given because byte 0 would end the literal early.
  screen.write({"\a\r\n\033\0x", 6});
  EXPECT_EQ(row_text(screen, 1), "•♪◙← x");
}

TEST(CodePage, TakesTheHostsTextAsFarAsItCan) {
  EXPECT_EQ(from_utf8("/home/josé/€\xC3"), "/home/jos\x82/\xFE\xFE");
}

}  // namespace
}  // namespace suite
