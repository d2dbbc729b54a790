#include "menu/menu.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/error_box.h"
#include "platform/box.h"
#include "platform/case_folding.h"
#include "platform/code_page.h"
#include "platform/program.h"
#include "platform/text.h"

namespace suite::menu {
namespace {

struct Choice {
  char key;
  std::string_view caption;
  std::string_view program;  ///< None for Quit.
};

constexpr std::array<Choice, 7> CHOICES = {{
    {'1', "Add records", "3QK$ADD"},
    {'2', "Browse, edit and print records", "2QK$BRW"},
    {'3', "Sort records", "1QK$SORT"},
    {'4', "Print a calendar", "5QK$KAL"},
    {'5', "Clock", "monitor"},
    {'6', "Help", "help"},
    {'Q', "Quit", ""},
}};
constexpr int CHOICE_COUNT = CHOICES.size();

constexpr Area LIST_FRAME = {.row = 9, .column = 20, .height = CHOICE_COUNT + 2, .width = 42};
constexpr std::size_t LONGEST_FOLDER = 74;

void write_centred(Screen& screen, int row, std::string_view text) {
  screen.write_at({row, centred_column(length(text))}, text);
}

void draw_surroundings(Screen& screen, std::string folder) {
  // The end of a long path says the most.
  if (folder.size() > LONGEST_FOLDER) folder.replace(0, folder.size() - LONGEST_FOLDER + 3, "...");

  screen.set_colours(Colour::red, Colour::cyan);
  draw_box(screen, {.height = SCREEN_ROWS, .width = SCREEN_COLUMNS}, DOUBLE_LINE);
  screen.set_colours(Colour::blue, Colour::cyan);
  write_centred(screen, 6, folder);
  screen.set_colours(Colour::black, Colour::cyan);
  write_centred(screen, 4, "I N V E N T O R Y");
  draw_frame(screen, LIST_FRAME, SINGLE_LINE);
  write_centred(screen, 21, "Press a choice's key, or use Up/Down and <ENTER>");
}

void draw_choices(Screen& screen, int highlighted) {
  for (int i = 0; i < CHOICE_COUNT; ++i) {
    if (i == highlighted) {
      screen.set_colours(Colour::red, Colour::light_grey);
    } else {
      screen.set_colours(Colour::black, Colour::brown);
    }
    const std::string line =
        blanks(2) + CHOICES.at(i).key + "  " + std::string(CHOICES.at(i).caption);
    screen.write_at({LIST_FRAME.row + 1 + i, LIST_FRAME.column + 1},
                    fitted(line, LIST_FRAME.width - 2));
  }
}

const Choice& ask_choice(Machine& machine) {
  for (int highlighted = 0;;) {
    draw_choices(machine.screen, highlighted);
    const Key key = machine.keyboard.next_key();
    if (key.character == ENTER) return CHOICES.at(highlighted);
    for (const Choice& choice : CHOICES) {
      if (fold_case(key.character) == choice.key) return choice;
    }
    if (key.scan == Scan::up) highlighted = std::max(highlighted - 1, 0);
    if (key.scan == Scan::down) highlighted = std::min(highlighted + 1, CHOICE_COUNT - 1);
  }
}

}  // namespace

void menu_main(Machine& machine) {
  // Outside the trap, which would start this program again only to fail in the same way.
  draw_surroundings(machine.screen, from_utf8(machine.files.current_directory()));
  with_error_trap(machine, {}, [&] {
    const Choice& choice = ask_choice(machine);
    if (!choice.program.empty()) start_program(machine, choice.program);
  });
}

}  // namespace suite::menu
