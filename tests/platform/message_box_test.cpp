/*
 * Checks the answers, the layout and the clean-up of message boxes. Scripted input answers a box
 * within a run, and the checks then look at the answer, the screen and the mouse. Without a script
 * the box stays open, so its picture can be compared.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include "tests/support/pictures.h"
#include "tests/support/scripted_pc.h"

namespace suite {
namespace {

using namespace test;

TEST(MessageBox, AnswersToKeysAndClicksAndPutsTheScreenBack) {
  struct Case {
    Buttons buttons;
    const char* script;
    int answer;
  };
  // The answers are 1 for OK, 2 for Cancel, 6 for Yes and 7 for No. Esc gives No, Cancel or, with
  // a single button, OK. Pasted text does not answer, nor does a press on one button that is
  // released on the other.
  const Case cases[] = {
      {Buttons::yes_no, "x<Enter>", 6},
      {Buttons::yes_no, "<Tab><Enter>", 7},
      {Buttons::yes_no, "<Left><Right><Enter>", 6},
      {Buttons::yes_no, "<Paste y\r>N", 7},
      {Buttons::yes_no, "<Tab>y", 6},
      {Buttons::yes_no, "<Esc>", 7},
      {Buttons::yes_no, "<Click 1,1><Click 13,42>", 7},
      {Buttons::yes_no, "<WheelDown 13,42><Press 13,39><Release 13,42><Click 13,39>", 6},
      {Buttons::ok_cancel, "<Enter>", 1},
      {Buttons::ok_cancel, "<Esc>", 2},
      {Buttons::ok, "<Esc>", 1},
  };
  for (const Case& c : cases) {
    ScriptedPc pc;
    Answer answer{};
    pc.run([&](Machine& machine) { answer = show_message_box(machine, "Well?", c.buttons); },
           c.script);
    EXPECT_EQ(static_cast<int>(answer), c.answer) << c.script;
    EXPECT_TRUE(pc.screen == Screen());
    EXPECT_FALSE(pc.mouse_captured);
  }
}

TEST(MessageBox, WrapsLongText) {
  ScriptedPc pc;
  std::string text = repeated("word ", 15) + std::string(72, 'x');
  // The text is captured by reference, so the second run below shows its new value.
  const auto show = [&](Machine& machine) {
    show_message_box(machine, text, Buttons::ok, "Title");
  };
  pc.run(show);
  // A row holds 70 characters. Fourteen words take 69, the fifteenth moves down, and the 72 x's
  // are split into 70 and 2.
  EXPECT_EQ(picture(pc.screen, {10, 1, 7, 80}), R"(
 ╔══════════════════════════════════ Title ═══════════════════════════════════╗
 ║   word word word word word word word word word word word word word word    ║
 ║   word                                                                     ║
 ║   xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx   ║
 ║   xx                                                                       ║
 ║                                 [   OK   ]                                 ║
 ╚════════════════════════════════════════════════════════════════════════════╝
)");

  // This takes 715 rows, far more than the screen has, and Enter must still work.
  text = std::string(50'000, 'x');
  EXPECT_EQ(pc.run(show, "<Enter>"), "exit 0");
}

}  // namespace
}  // namespace suite
