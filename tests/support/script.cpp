/*
 * Turns a script into the queue of steps that a test plays. parse_script makes a key of each plain
 * character and hands each name in angle brackets to add_named_step, which tries a paste, a mouse
 * verb with a place, a cue, a character and last a scan code. A name found in none of the tables
 * throws std::out_of_range, so a misspelt key stops the test.
 */
#include "tests/support/script.h"

#include <map>

namespace suite::test {
namespace {

/// By their numbers on a PC, so that the tests also hold the names in the code to those.
const std::map<std::string_view, int> SCAN_CODES = {
    {"Shift+Tab", 15}, {"F1", 59},        {"Home", 71},      {"Up", 72},         {"PgUp", 73},
    {"Left", 75},      {"Right", 77},     {"End", 79},       {"Down", 80},       {"PgDn", 81},
    {"Ins", 82},       {"Del", 83},       {"Ctrl+F3", 96},   {"Ctrl+F4", 97},    {"Ctrl+F5", 98},
    {"Ctrl+F6", 99},   {"Ctrl+F10", 103}, {"Ctrl+End", 117}, {"Ctrl+Home", 119}, {"Alt+R", 19},
    {"Alt+O", 24},     {"Alt+S", 31},     {"Alt+B", 48},     {"Other", 255},
};
// A Ctrl letter has its place in the alphabet as its code: D is 4 and X is 24.
const std::map<std::string_view, char> CHARACTERS = {
    {"Backspace", 8}, {"Tab", 9},    {"Enter", 13},  {"Esc", 27},
    {"Ctrl+D", 4},    {"Ctrl+E", 5}, {"Ctrl+S", 19}, {"Ctrl+X", 24},
};
const std::map<std::string_view, Cue> CUES = {
    {"Break", Cue::press_break}, {"Do", Cue::act}, {"Wait", Cue::wait}};

// For "Click 3,14" the place is " 3,14": stoi skips the blank and stops at the comma, giving row
// 3, then reads column 14. A click becomes two steps, press and release.
void add_mouse_steps(std::deque<Step>& steps, std::string_view verb, const std::string& place) {
  const Position position = {std::stoi(place), std::stoi(place.substr(place.find(',') + 1))};
  const auto add = [&](Pointer::Action action) { steps.emplace_back(Pointer{action, position}); };
  if (verb == "Click" || verb == "Press") add(Pointer::Action::press);
  if (verb == "Click" || verb == "Release") add(Pointer::Action::release);
  if (verb == "WheelDown") add(Pointer::Action::wheel_down);
}

void add_named_step(std::deque<Step>& steps, std::string_view name) {
  // Comes before the search for a blank, which would take "Paste" for a mouse verb. The pasted
  // text may itself have blanks, but no '>', which ends the name.
  if (name.starts_with("Paste ")) {
    steps.emplace_back(Paste{std::string(name.substr(name.find(' ') + 1))});
  } else if (const std::size_t blank = name.find(' '); blank != std::string_view::npos) {
    add_mouse_steps(steps, name.substr(0, blank), std::string(name.substr(blank)));
  } else if (CUES.contains(name)) {
    steps.emplace_back(CUES.at(name));
  } else if (CHARACTERS.contains(name)) {
    steps.emplace_back(Key{CHARACTERS.at(name)});
  } else {
    steps.emplace_back(Key{.scan = static_cast<Scan>(SCAN_CODES.at(name))});
  }
}

}  // namespace

std::deque<Step> parse_script(std::string_view script) {
  std::deque<Step> steps;
  while (!script.empty()) {
    // 0 stands for a plain character, and one character is then removed. In "<Up>x" the end is 3,
    // the name is the 2 characters from 1, and 4 are removed. Each '<' needs a '>' after it.
    const std::size_t end = script[0] == '<' ? script.find('>') : 0;
    if (end == 0) {
      steps.emplace_back(Key{script[0]});
    } else {
      add_named_step(steps, script.substr(1, end - 1));
    }
    script.remove_prefix(end + 1);
  }
  return steps;
}

std::string repeated(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

}  // namespace suite::test
