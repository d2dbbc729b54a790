/*
 * Draws an analogue clock in graphics mode and keeps it moving until a key is pressed. run_clock
 * paints the fixed face once, then calls ClockWork::tick_clock about once a second. The screen is
 * not cleared between ticks: a hand moves by having its old line drawn over in black, so ClockWork
 * keeps the angles it last drew, and a shorter text is padded to cover a longer one. Both setting
 * files are read again at each new second, so a changed choice shows while the clock runs.
 */
#include "clock/hodiny.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "clock/hands.h"
#include "common/settings.h"
#include "platform/dates.h"
#include "platform/text.h"

namespace suite::clock {
namespace {

constexpr std::string_view TIME_SETTING_NAME = "casform.idx";
// The two setting files need different numbers, because read_setting_value leaves each of them
// open.
constexpr FileNumber TIME_SETTING_FILE = 1;
constexpr FileNumber DATE_SETTING_FILE = 2;

/// The number in casform.idx.
using TimeFormatChoice = float;
constexpr TimeFormatChoice COMPLETE_TIME = 1;
constexpr TimeFormatChoice TIME_24_HOUR = 2;

constexpr std::string_view TIME_PATTERN_COMPLETE = "ttttt";
constexpr std::string_view TIME_PATTERN_24_HOUR = "hh:mm:ss";
constexpr std::string_view CLOCK_DATE_PATTERN_MONTH_FIRST = "mmmm d, yyyy";
constexpr std::string_view CLOCK_DATE_PATTERN_DAY_FIRST = "d mmmm, yyyy";

constexpr Colour hand_colour = Colour::yellow;
constexpr Colour second_hand_colour = Colour::light_red;

// All three pairs keep across to up at 3 to 4, so the hands sweep the same shape as the ring. The
// long hand ends at 90 against the ring's 92, so erasing it does not wipe out the dots.
constexpr Radii LONG_HAND = {67.5, 90};
constexpr Radii SHORT_HAND = {45, 60};
constexpr Radii RING = {69, 92};
constexpr int DOT_COUNT = 61;  // The last falls just short of the first.
// A sixtieth of a full turn, which is taken as 6.28: 6.28 / 60 is about 0.104667.
constexpr float DOT_STEP = 0.104666F;

// Window coordinates have y growing upwards and the centre at {0, 0}, where the hands begin.
constexpr Point TOP_LEFT = {-100, 100};
constexpr Point TOP_RIGHT = {100, 100};
constexpr Point BOTTOM_RIGHT = {100, -100};
constexpr Point BOTTOM_LEFT = {-100, -100};

struct Numeral {
  std::string_view text;
  Position position;
};

// These positions are text rows and columns, not window coordinates; the 6 stands on row 30.
constexpr Numeral NUMERALS[] = {
    {"12", {1, 40}}, {"1", {3, 56}},  {"2", {8, 66}},  {"3", {15, 70}},
    {"4", {23, 66}}, {"5", {28, 56}}, {"6", {30, 41}}, {"7", {28, 25}},
    {"8", {23, 14}}, {"9", {15, 11}}, {"10", {8, 14}}, {"11", {3, 25}},
};

void draw_clock_face(Graphics& graphics) {
  // Must come before the lines, dots and hands, which are all given in this window's coordinates.
  graphics.set_window(TOP_LEFT, BOTTOM_RIGHT);
  graphics.set_text_colour(Colour::white);
  for (const auto& [text, position] : NUMERALS) graphics.write_at(position, text);

  graphics.draw_line(TOP_LEFT, TOP_RIGHT, Colour::cyan);
  graphics.draw_line(TOP_RIGHT, BOTTOM_RIGHT, Colour::cyan);
  graphics.draw_line(BOTTOM_RIGHT, BOTTOM_LEFT, Colour::cyan);
  graphics.draw_line(BOTTOM_LEFT, TOP_LEFT, Colour::cyan);

  float angle = 0;
  for (int dot = 0; dot < DOT_COUNT; ++dot, angle += DOT_STEP) {
    graphics.draw_point(point_at(angle, RING), Colour::white);
  }
  // Stays set for the time and date lines, which choose no colour of their own.
  graphics.set_text_colour(Colour::light_magenta);
}

/// A line of text on the face, which remembers how much it has covered.
struct TextLine {
  Position position;
  int covered = 0;
};

/// What moves on the face: the three hands, the time and the date.
class ClockWork {
 public:
  ClockWork(Machine& machine_in_use, Graphics& face) : machine(machine_in_use), graphics(face) {}

  /// Redraws everything that moves, if a new second has come.
  void tick_clock(LocalTime now) {
    // The numbers are cut out at offsets 0, 3 and 6, so this text must look like 09:05:07,
    // whatever format is chosen for display.
    const std::string time_of_day = time_of_day_text(now);
    const int tick_hour = std::stoi(time_of_day.substr(0, 2));
    const int tick_minute = std::stoi(time_of_day.substr(3, 2));
    const int tick_second = std::stoi(time_of_day.substr(6, 2));
    if (tick_second == previous_second) return;

    const bool at_quarter = tick_second == 15 || tick_second == 30 || tick_second == 45;
    // The slow hands move when the minute changes and at seconds 15, 30 and 45. hands_drawn forces
    // the first setting even in minute 0, which hands_minute already holds at the start.
    if (!hands_drawn || at_quarter || tick_minute != hands_minute) {
      // Erase first, then change the angle: the old angle is the only record of which line is on
      // the screen.
      erase_hand(minute_angle, LONG_HAND);
      minute_angle = angle_of_minute_hand(tick_minute, tick_second);
      hands_minute = tick_minute;
      erase_hand(hour_angle, SHORT_HAND);
      hour_angle = angle_of_hour_hand(tick_hour, tick_minute);
    }
    // Drawn at every tick, which mends what erasing the second hand took from them.
    draw_hand(minute_angle, LONG_HAND, hand_colour);
    draw_hand(hour_angle, SHORT_HAND, hand_colour);

    erase_hand(second_angle, LONG_HAND);
    second_angle = angle_of_second_hand(tick_second);
    // Drawn last, so the second hand lies on top where it crosses the others.
    draw_hand(second_angle, LONG_HAND, second_hand_colour);
    hands_drawn = true;
    previous_second = tick_second;

    write_time_line(now);
    write_date_line(now);
  }

 private:
  void draw_hand(float angle, Radii hand, Colour colour) {
    graphics.draw_line({0, 0}, point_at(angle, hand), colour);
  }

  void erase_hand(float angle, Radii hand) {
    // Until the first drawing the angles are mere initial zeros, and there is no old line to
    // remove.
    if (hands_drawn) draw_hand(angle, hand, Colour::black);
  }

  void write_time_line(LocalTime now) {
    const TimeFormatChoice time_format_choice =
        read_setting_value(machine.files, TIME_SETTING_NAME, TIME_SETTING_FILE, SINGLE_READ);
    // 1 and 2 are exact in a float, so equality works here. Any other number, such as 1.5, matches
    // neither test and leaves the line as it was.
    if (time_format_choice == COMPLETE_TIME) write(time_line, now, TIME_PATTERN_COMPLETE);
    if (time_format_choice == TIME_24_HOUR) write(time_line, now, TIME_PATTERN_24_HOUR);
  }

  void write_date_line(LocalTime now) {
    const DateFormatChoice date_format_choice =
        read_setting_value(machine.files, DATE_SETTING_NAME, DATE_SETTING_FILE, SINGLE_READ);
    if (date_format_choice == MONTH_FIRST) write(date_line, now, CLOCK_DATE_PATTERN_MONTH_FIRST);
    if (date_format_choice == DAY_FIRST) write(date_line, now, CLOCK_DATE_PATTERN_DAY_FIRST);
  }

  /// Blanks the tail of a longer text before it, or "1:00:00 PM" would read "1:00:00 PMM".
  void write(TextLine& line, LocalTime now, std::string_view pattern) {
    const std::string text = format_time(now, pattern, machine.clock.country());
    // After an 11-character time, a 10-character one is written with one blank behind it. covered
    // then drops to 10, as that blank is already on the screen.
    graphics.write_at(line.position, fitted(text, std::max(length(text), line.covered)));
    line.covered = length(text);
  }

  Machine& machine;
  Graphics& graphics;
  TextLine time_line = {.position = {23, 36}};
  TextLine date_line = {.position = {6, 33}};

  bool hands_drawn = false;
  int previous_second = 0;  ///< So a start during second 0 shows no hands until second 1.
  int hands_minute = 0;     ///< The minute for which the two slow hands were last set.
  float minute_angle = 0;
  float hour_angle = 0;
  float second_angle = 0;
};

}  // namespace

void run_clock(Machine& machine) {
  Graphics& graphics = machine.display.enter_graphics_mode();
  draw_clock_face(graphics);
  ClockWork clock_work(machine, graphics);
  // The first wait is empty, so the clock is drawn without delay.
  Duration sleep{};
  while (!machine.keyboard.poll_key(sleep)) {
    const LocalTime now = machine.clock.now();
    clock_work.tick_clock(now);
    // Counted from the same reading that was drawn. If a wait ends early, tick_clock finds the
    // same second and draws nothing.
    sleep = until_next_second(now);
  }
  machine.display.leave_graphics_mode();
}

}  // namespace suite::clock
