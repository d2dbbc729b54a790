/*
 * Runs the wall clock on a scripted PC and checks what it shows, after a first test that has the
 * display detection question a scripted video adapter. The fixture sets the time, plays a script
 * of keys and waits, and then reads the picture back as text in character cells or as the set of
 * pixels of one colour. Disk and settings stay with the fixture's PC, so within a test a later run
 * starts from the files that an earlier one left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "clock/monitor.h"
#include "platform/posix/dot_picture.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_pc.h"

namespace suite::clock {
namespace {

using namespace test;

using namespace std::chrono;

// Port 0x3BA reads 0 for the first steady_reads reads and 1 from then on; reads of other ports are
// not counted. A BIOS call that it does not know comes back with its registers unchanged, which
// tells the caller that the function is missing.
struct ScriptedAdapter final : VideoAdapter {
  std::uint8_t read_bios_data(std::uint16_t offset) override { return offset == 0x63 ? port : 0; }
  std::uint8_t read_port(std::uint16_t number) override {
    return number == 0x3BA && ++reads > steady_reads ? 1 : 0;
  }
  Registers call_bios(Registers in) override {
    if (in.ax == 0x1A00 && in.bx == 0 && knows_1a) return {.ax = 0x1A1A, .bx = 8};
    if (in.ax == 0x1200 && in.bx == 0x10) return {.ax = in.ax, .bx = bx_after_12};
    return in;
  }

  std::uint8_t port = 0;
  int steady_reads = 0;
  bool knows_1a = false;
  std::uint16_t bx_after_12 = 0;
  int reads = 0;
};

TEST(DisplayDetection, TellsTheFiveAdaptersApart) {
  // The first two rows bracket how long the detection watches the port: a change on read 30001
  // gives 2, one due on read 30002 gives 1. Rows three and four differ only in BX, and 0x0110
  // still has in its low byte the 0x10 that was passed in.
  const std::tuple<int, int, bool, int, int> cases[] = {
      {0xB4, 30001, true, 0x0003, 1}, {0xB4, 30000, false, 0x0010, 2}, {0xD4, 0, false, 0x0110, 3},
      {0xD4, 0, false, 0x0003, 4},    {0xD4, 0, true, 0x0003, 5},
  };
  for (const auto& [port, steady_reads, knows_1a, bx_after_12, code] : cases) {
    ScriptedAdapter adapter;
    std::tie(adapter.port, adapter.steady_reads) = std::pair(port, steady_reads);
    std::tie(adapter.knows_1a, adapter.bx_after_12) = std::pair(knows_1a, bx_after_12);
    EXPECT_EQ(detect_display(adapter), code);
  }
}

class WallClock : public testing::Test {
 protected:
  std::string run(Duration time_of_day, const std::string& script = {}) {
    pc.time = local_time(September / 30 / 2026, time_of_day);
    return pc.run(monitor_main, script);
  }

  // Needs a run that is still in graphics mode, so not one that a key has ended.
  const Graphics& face() const { return pc.graphics.value(); }
  std::string date_line() const { return picture(face().text(), {6, 33, 1, 25}); }
  std::string time_line() const { return picture(face().text(), {23, 36, 1, 25}); }

  std::set<std::pair<int, int>> pixels_in(Colour colour) const {
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (face().at({x, y}) == colour) pixels.emplace(x, y);
      }
    }
    return pixels;
  }

  /// Whether a hand passes `radius` pixels from the middle, towards minute mark `mark`.
  bool has_hand(Colour colour, double mark, double radius) const {
    // A mark is 6 degrees, clockwise from the top, hence sine for x and minus cosine for y. Mark
    // 15 at radius 215 looks around (534.5, 239.5).
    const double angle = mark * std::numbers::pi / 30;
    return std::ranges::any_of(pixels_in(colour), [&](auto pixel) {
      return std::hypot(pixel.first - 319.5 - radius * std::sin(angle),
                        pixel.second - 239.5 + radius * std::cos(angle)) < 1.5;
    });
  }

  ScriptedPc pc;
};

TEST_F(WallClock, ShowsANoticeWithoutAVga) {
  pc.has_vga = false;
  EXPECT_EQ(run(0h, "x"), "qmn");
  EXPECT_EQ(picture(pc.screen, {1, 1, 3, 80}), R"(
NO VGA MONITOR DETECTED
This module requires VGA colour high-resolution graphics.
Cannot continue. Press any key to exit.
)");
  EXPECT_EQ(pc.screen.position(), (Position{3, 40}));
}

TEST_F(WallClock, StartsWithoutHandsDuringSecondZeroAndEndsOnAnyKey) {
  run(10h);
  // A frame one pixel wide: two rows of 640 and two columns of 480 less the corners.
  EXPECT_EQ(pixels_in(Colour::cyan).size(), 2U * 640 + 2 * 478);
  EXPECT_EQ(pixels_in(Colour::white).size(), 60U);  // The 61st dot falls on the first.
  EXPECT_TRUE(pixels_in(Colour::yellow).empty());
  EXPECT_EQ(row_text(face().text(), 15), "          9" + std::string(58, ' ') + "3");

  EXPECT_EQ(run(10h, "<Wait><F1>"), "qmn");
  EXPECT_FALSE(pc.graphics);
}

TEST_F(WallClock, PointsItsHandsAtTheRoundedTime) {
  // At 19.6 seconds the second hand is on 20 while the text still says 19. The minute hand is at
  // 10 + 20/60 = 10.33 and, with five marks to the hour, the hour hand near 50 + 10.33/12.
  run(22h + 10min + 19s + 600ms);
  EXPECT_TRUE(has_hand(Colour::light_red, 20, 215));
  EXPECT_TRUE(has_hand(Colour::yellow, 10.33, 215));
  EXPECT_TRUE(has_hand(Colour::yellow, 50.8, 143));
  EXPECT_FALSE(has_hand(Colour::yellow, 50.8, 148));
  EXPECT_EQ(time_line(), "\n10:10:19 PM\n");
  EXPECT_EQ(date_line(), "\n30 September, 2026\n");
}

TEST_F(WallClock, MovesTheMinuteHandByQuartersAndLeavesNoTrails) {
  run(2h + 15min + 30s);
  const auto slow_hands = pixels_in(Colour::yellow);
  // These waits bring the second hand to 29 with the minute hand still where it started; one more
  // moves it on to 15.5.
  run(2h + 15min + 15s, repeated("<Wait>", 14));
  EXPECT_TRUE(has_hand(Colour::yellow, 15.25, 215));
  EXPECT_TRUE(has_hand(Colour::light_red, 29, 215));

  run(2h + 15min + 15s, repeated("<Wait>", 15));
  EXPECT_TRUE(has_hand(Colour::yellow, 15.5, 215));
  EXPECT_FALSE(has_hand(Colour::yellow, 15.25, 215));
  // Pixels may be missing from the moved hands, but one that a clock started at this time does not
  // draw would be a trail.
  EXPECT_TRUE(std::ranges::includes(slow_hands, pixels_in(Colour::yellow)));
  EXPECT_LE(pixels_in(Colour::light_red).size(), 217U);
}

TEST_F(WallClock, MovesBothSlowHandsAtANewMinuteAndErasesTheOldOnes) {
  run(2h + 20min + 45s, repeated("<Wait>", 16));
  EXPECT_TRUE(has_hand(Colour::yellow, 21, 215));

  // A clock that was just started has nothing to erase.
  run(2h + 21min + 15s);
  const auto slow_hands = pixels_in(Colour::yellow);
  run(2h + 20min + 45s, repeated("<Wait>", 30));
  EXPECT_TRUE(std::ranges::includes(slow_hands, pixels_in(Colour::yellow)));
}

TEST_F(WallClock, LeavesNoTailOfALongerText) {
  // 12:59:59 PM is one character longer than 1:00:00 PM, and the September date three longer than
  // the October one, so the rest must be blanked.
  run(12h + 59min + 59s, "<Wait><Wait>");
  EXPECT_EQ(time_line(), "\n1:00:00 PM\n");
  run(23h + 59min + 59s, "<Wait><Wait>");
  EXPECT_EQ(date_line(), "\n1 October, 2026\n");
}

TEST_F(WallClock, FollowsItsSettingsFromSecondToSecond) {
  pc.country_settings = {.time_separator = '.'};
  pc.actions = {[&] {
                  pc.disk.put("casform.idx", "2");
                  pc.disk.put("datform.idx", "2");
                },
                [&] { pc.disk.put("casform.idx", "3"); }};
  run(15h + 5s, "<Do><Wait><Do><Wait><Wait>");
  // The 3 in casform.idx stops the drawing but does not wipe the line, so the time drawn before it
  // stays.
  EXPECT_EQ(time_line(), "\n15.00.05\n");
  EXPECT_EQ(date_line(), "\nSeptember 30, 2026\n");

  pc.disk.put("datform.idx", "3");
  run(5s);
  EXPECT_EQ(time_line() + date_line(), "\n\n\n\n");

  pc.actions = {[&] { pc.disk.remove("datform.idx"); }};
  EXPECT_EQ(run(5s, "<Do><Wait>x"), "exit 255");
  EXPECT_FALSE(pc.graphics);
  EXPECT_EQ(row_text(pc.screen, 1), "program: File not found: datform.idx");
}

TEST_F(WallClock, IsWholeOnATerminalOfAnySize) {
  run(10h + 10min + 5s);
  const Graphics running = face();
  // Second zero has no hands, which leaves the bare face to compare with the copy taken above.
  run(10h);
  Graphics dots_alone;
  for (const auto& [x, y] : pixels_in(Colour::white)) {
    dots_alone.draw_point({static_cast<float>(x), static_cast<float>(y)}, Colour::white);
  }

  for (int rows = 25; rows <= 125; rows += rows < 60 ? 1 : 13) {
    const int columns = std::max(80, rows * 3);
    const auto on_terminal = [&](const Graphics& graphics) {
      return posix::dot_picture(graphics, rows, columns, posix::DotStyle::braille);
    };
    const auto ring = on_terminal(dots_alone);
    const auto empty_face = on_terminal(face());
    const auto full_face = on_terminal(running);
    std::string text;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        if (ring[row][column].glyph != U' ') {
          EXPECT_EQ(empty_face[row][column].glyph, ring[row][column].glyph) << rows << " rows";
        }
        const auto [glyph, colour] = full_face[row][column];
        // Braille patterns lie above 127 and drop out. What is left, in reading order, is 12, 11,
        // 1, the date, 10, 2, 9, 3, 8, the time, 4, 7, 5 and 6.
        if (colour != Colour::black && glyph < 128) text += static_cast<char>(glyph);
      }
    }
    EXPECT_EQ(text, "1211130 September, 202610293810:10:05 AM4756") << rows << " rows";
  }
}

}  // namespace
}  // namespace suite::clock
