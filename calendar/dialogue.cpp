/*
 * Asks the questions that make up a print job, one box after another: year, printer, copies.
 * Numbers are read by a small digit editor that limits the length, and the callers check the range
 * and ask again after a tone. The printer answer goes no further than the screen. The year
 * question can also leave for the menu, in which case no job is made.
 */
#include "calendar/dialogue.h"

#include <algorithm>

#include "common/hand_off.h"
#include "common/warnings.h"
#include "platform/box.h"
#include "platform/text.h"

namespace suite::calendar {
namespace {

constexpr int FIRST_YEAR = 1584;
// Lies below the first year, so it can never be meant as a calendar year.
constexpr int EXIT_YEAR = 99;
constexpr int MAX_COPIES = 50;
// Four digits also set the upper limit, 9999.
constexpr int YEAR_DIGITS = 4;
constexpr int COPIES_DIGITS = 2;

/// Takes digits at the cursor until Enter is pressed. Leading zeros are neither counted nor shown.
int input_number(Machine& machine, int max_digits) {
  Screen& screen = machine.screen;
  std::string digits;
  // Handles one character, typed or pasted, and ignores whatever is neither an acceptable digit
  // nor a usable backspace. The first digit must be at least 1, so typing 007 leaves just 7.
  const auto take = [&](char key) {
    if (key >= (digits.empty() ? '1' : '0') && key <= '9' && length(digits) < max_digits) {
      digits += key;
      screen.write({&key, 1});
    } else if (key == BACKSPACE && !digits.empty()) {
      digits.pop_back();
      // Steps back over the last digit and blanks its cell, keeping the screen in step with the
      // string.
      screen.move_to({screen.position().row, screen.position().column - 1});
      screen.put(screen.position(), " ");
    }
  };
  for (;;) {
    const Input input = machine.keyboard.next_input();
    // Only Enter as a key of its own ends the input. A line end inside pasted text goes through
    // take, which drops it, so the user still has to confirm.
    if (input == Input(Key{ENTER})) break;
    if (const auto* key = std::get_if<Key>(&input)) take(key->character);
    if (const auto* paste = std::get_if<Paste>(&input)) std::ranges::for_each(paste->text, take);
  }
  // The digit limit keeps the value small enough for an int. Empty input skips the conversion,
  // which would throw, and counts as 0.
  if (!digits.empty()) return std::stoi(digits);
  screen.write("0");
  return 0;
}

void draw_background(Screen& screen) {
  screen.set_cursor(Cursor::hidden);
  screen.set_colours(Colour::green, Colour::blue);
  screen.clear(MEDIUM_SHADE);
  screen.set_colours(Colour::black, Colour::light_grey);
  draw_box(screen, {.row = 2, .column = 23, .height = 3, .width = 36}, DOUBLE_LINE);
  screen.set_colours(Colour::red, Colour::light_grey);
  screen.write_at({3, 33}, "PRINT CALENDAR");
}

int ask_year(Machine& machine) {
  Screen& screen = machine.screen;
  for (;;) {
    // Drawing the box again on each round also wipes out the refused number.
    screen.set_colours(Colour::black, Colour::light_grey);
    draw_box(screen, {.row = 9, .column = 8, .height = 3, .width = 66}, SINGLE_LINE);
    screen.write_at({12, 33}, "  99 to exit  ");
    screen.write_at({10, 10}, "    To print calendar enter year (since 1584): ");
    const int year = input_number(machine, YEAR_DIGITS);
    // Must come before the range check, which would refuse 99 as too early.
    if (year == EXIT_YEAR) start_menu_program(machine);
    if (year >= FIRST_YEAR) return year;
    warning_tone(machine, REFUSAL_TICKS);
  }
}

/// The choice is only shown: every printer gets the same page.
void ask_printer(Machine& machine) {
  Screen& screen = machine.screen;
  screen.set_colours(Colour::black, Colour::green);
  draw_box(screen, {.row = 8, .column = 24, .height = 10, .width = 34}, SINGLE_LINE);
  screen.write_at({9, 33}, "SELECT PRINTER");
  screen.write_at({11, 26}, "1 = Hewlett Packard and compat.");
  screen.write_at({12, 26}, "2 = Epson and compat.");
  screen.write_at({13, 26}, "3 = IBM and compat.            ");
  screen.write_at({14, 26}, "4 = Others                     ");
  screen.write_at({16, 30}, " Select a number: ");

  // Starts outside 1 to 4 so that at least one key is read. Other keys are passed over without a
  // tone.
  char printer_choice = ' ';
  while (printer_choice < '1' || printer_choice > '4') {
    printer_choice = machine.keyboard.next_key().character;
  }
  screen.write({&printer_choice, 1});
}

int ask_copies(Machine& machine) {
  Screen& screen = machine.screen;
  for (;;) {
    screen.set_colours(Colour::black, Colour::cyan);
    draw_box(screen, {.row = 16, .column = 12, .height = 3, .width = 57}, SINGLE_LINE);
    // Written after the box, because it lies on the box's top edge.
    screen.write_at({16, 25}, " MAKE SURE THE PRINTER IS ONLINE ");
    screen.write_at({17, 15}, "How many copies do you want to print (up to 50): ");
    const int copies = input_number(machine, COPIES_DIGITS);
    // Two digits allow up to 99, so 51 to 99 are refused here, as is the 0 that empty input gives.
    if (copies >= 1 && copies <= MAX_COPIES) return copies;
    warning_tone(machine, REFUSAL_TICKS);
  }
}

void show_printing_box(Screen& screen) {
  screen.set_colours(Colour::green, Colour::red);
  draw_box(screen, {.row = 20, .column = 30, .height = 3, .width = 22}, DOUBLE_LINE);
  screen.write_at({21, 35}, "PRINTING ... ");
  screen.set_colours(Colour::light_grey, Colour::black);
}

}  // namespace

CalendarJob setup_calendar_job(Machine& machine) {
  draw_background(machine.screen);
  const int year = ask_year(machine);
  ask_printer(machine);
  const int copies = ask_copies(machine);
  show_printing_box(machine.screen);
  return {year, copies};
}

}  // namespace suite::calendar
