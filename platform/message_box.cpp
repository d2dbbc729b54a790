/*
 * Runs a dialogue on top of the program's screen: it draws the box, waits for one input and hands
 * it to the `take` that fits its type, until one of them returns an answer. The layout is worked
 * out once, in the constructor; after that only the focus and the place of the last press change,
 * and redrawing on each pass makes a moved focus visible.
 */
#include "platform/message_box.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/box.h"
#include "platform/case_folding.h"
#include "platform/text.h"

namespace suite {
namespace {

constexpr std::size_t LONGEST_LINE = 70;
// The box is three rows higher than its text, for the frame and the buttons, so this many lines
// just fill the screen.
constexpr std::size_t MOST_LINES = SCREEN_ROWS - 3;
constexpr int MARGIN = 4;  // The frame and the blanks between it and the text.
constexpr int BUTTON_WIDTH = 10;
constexpr int BUTTON_GAP = 2;

// Each caption is BUTTON_WIDTH characters long, so that what is drawn is also what can be clicked.
// The letter is a capital, to compare equal to a folded key.
struct Button {
  std::string_view caption;
  char letter;
  Answer answer;
};

std::vector<Button> buttons_of(Buttons buttons) {
  constexpr Button OK = {"[   OK   ]", 'O', Answer::ok};
  constexpr Button CANCEL = {"[ Cancel ]", 'C', Answer::cancel};
  constexpr Button YES = {"[  Yes   ]", 'Y', Answer::yes};
  constexpr Button NO = {"[   No   ]", 'N', Answer::no};
  if (buttons == Buttons::yes_no) return {YES, NO};
  if (buttons == Buttons::ok_cancel) return {OK, CANCEL};
  return {OK};
}

/// Breaks `text` at blanks, or within a word that fills a line. What no screen holds is left out.
std::vector<std::string_view> wrap(std::string_view text) {
  std::vector<std::string_view> lines;
  // The `+ 1` keeps room for the line that is added after the loop.
  while (text.size() > LONGEST_LINE && lines.size() + 1 < MOST_LINES) {
    const std::size_t blank = text.rfind(' ', LONGEST_LINE);
    // Searching from LONGEST_LINE itself lets a blank right after 70 characters end a full line. A
    // blank at 0 would give an empty line, so it counts as none. 100 letters without a blank
    // become lines of 70 and 30.
    const std::size_t end = blank == 0 || blank == std::string_view::npos ? LONGEST_LINE : blank;
    lines.push_back(text.substr(0, end));
    text = without_leading_blanks(text.substr(end));
  }
  lines.push_back(text.substr(0, LONGEST_LINE));
  return lines;
}

class MessageBox {
 public:
  MessageBox(std::string_view text, Buttons buttons, std::string_view title)
      : title_(title), lines_(wrap(text)), buttons_(buttons_of(buttons)) {
    for (const std::string_view line : lines_) text_width_ = std::max(text_width_, length(line));
    // The widest of text, title and buttons decides. "Done." with a single OK button and no title
    // has 5 and 10, so the box is 10 + 8 = 18 wide.
    area_.width = std::max({text_width_, length(title), button_row_width()}) + 2 * MARGIN;
    area_.height = static_cast<int>(lines_.size()) + 3;
    area_.row = (SCREEN_ROWS - area_.height) / 2 + 1;
    area_.column = centred_column(area_.width);
  }

  void draw(Screen& screen) const {
    screen.set_cursor(Cursor::hidden);
    screen.set_colours(Colour::black, Colour::light_grey);
    draw_box(screen, area_, DOUBLE_LINE);
    if (!title_.empty()) {
      const std::string heading = blanks(1).append(title_).append(" ");
      screen.write_at({area_.row, centred_column(length(heading))}, heading);
    }
    int row = area_.row;
    for (const std::string_view line : lines_) {
      // Centred by the widest line, not by its own length, so that all lines start in the same
      // column.
      screen.write_at({++row, centred_column(text_width_)}, line);
    }
    for (int i = 0; i < button_count(); ++i) {
      if (i == focus_) {
        screen.set_colours(Colour::white, Colour::black);
      } else {
        screen.set_colours(Colour::black, Colour::light_grey);
      }
      screen.write_at({button_area(i).row, button_area(i).column}, buttons_[i].caption);
    }
  }

  std::optional<Answer> take(Key key) {
    if (key.character == ENTER) return buttons_[focus_].answer;
    if (key.character == ESCAPE) return buttons_.back().answer;
    for (const Button& button : buttons_) {
      // Takes the letter in either case, or with Alt: Alt+Y has scan code 16 + 5 = 21. Every
      // button's letter has a scan code, so a key with `Scan::none` cannot match by its scan.
      if (fold_case(key.character) == button.letter || key.scan == alt_scan(button.letter)) {
        return button.answer;
      }
    }
    if (key.character == TAB || key.scan == Scan::right || key.scan == Scan::down) {
      focus_ = (focus_ + 1) % button_count();
    } else if (key.scan == Scan::shift_tab || key.scan == Scan::left || key.scan == Scan::up) {
      // Adding the count first keeps the remainder from going negative: from button 0 of 2 this
      // gives 1.
      focus_ = (focus_ + button_count() - 1) % button_count();
    }
    return std::nullopt;
  }

  /// A click is a press and a release on the same button.
  std::optional<Answer> take(const Pointer& pointer) {
    if (pointer.action == Pointer::Action::press) pressed_at_ = pointer.position;
    if (pointer.action != Pointer::Action::release) return std::nullopt;
    for (int i = 0; i < button_count(); ++i) {
      if (button_area(i).contains(pressed_at_) && button_area(i).contains(pointer.position)) {
        return buttons_[i].answer;
      }
    }
    return std::nullopt;
  }

  // Swallows pasted text whole, so that a line break in it cannot press the focused button.
  std::optional<Answer> take(const Paste& /*paste*/) { return std::nullopt; }

 private:
  int button_count() const { return static_cast<int>(buttons_.size()); }
  int button_row_width() const { return button_count() * (BUTTON_WIDTH + BUTTON_GAP) - BUTTON_GAP; }
  Area button_area(int index) const {
    // The last row inside the frame, just below the text.
    return {.row = area_.row + area_.height - 2,
            .column = centred_column(button_row_width()) + index * (BUTTON_WIDTH + BUTTON_GAP),
            .height = 1,
            .width = BUTTON_WIDTH};
  }

  std::string_view title_;
  std::vector<std::string_view> lines_;
  std::vector<Button> buttons_;
  int text_width_ = 0;
  Area area_;
  int focus_ = 0;
  Position pressed_at_;  ///< At first the screen's corner, where no button is.
};

}  // namespace

Answer show_message_box(Machine& machine, std::string_view text, Buttons buttons,
                        std::string_view title) {
  // Copied before the first draw, which changes the cursor and the colours as well as the cells.
  const Screen underneath = machine.screen;
  // Released on leaving the function, even when a wait throws.
  const MouseCapture mouse(machine.keyboard);
  MessageBox box(text, buttons, title);
  std::optional<Answer> answer;
  while (!answer) {
    box.draw(machine.screen);
    answer = std::visit([&](const auto& input) { return box.take(input); },
                        machine.keyboard.next_input());
  }
  machine.screen = underneath;
  return *answer;
}

}  // namespace suite
