/*
 * Shows a small window with a sorted list, two buttons and a scroll bar on a scripted PC and plays
 * keys and clicks at it. Handlers append a word per event to a string, so a run returns the events
 * in their order, and the screen afterwards tells the selection. A run makes its own desktop and
 * form, so it starts from the first item whatever the run before it did.
 */
#include <gtest/gtest.h>

#include "forms/controls.h"
#include "forms/desktop.h"
#include "forms/form.h"
#include "forms/list_box.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_pc.h"

namespace suite::forms {
namespace {

using namespace test;

constexpr ControlId<ListBox> LIST(1);
constexpr ControlId<Button> GO(2);
constexpr ControlId<Button> OFF(3);
constexpr ControlId<ScrollBar> BAR(4);

// Rectangles are row, column, height and width inside the window's frame. Start would reach column
// 18 of an interior 15 wide, so its last three columns are cut off.
constexpr ControlDesign CONTROLS[] = {
    {LIST, {0, 0, 7, 8}, TAB_STOP | SORTED},
    {OFF, {3, 8, 3, 7}, TAB_STOP | DISABLED, "&Off"},
    {GO, {0, 8, 3, 10}, TAB_STOP, "&Start"},
    {BAR, {}},
};
constexpr WindowDesign DESIGN = {
    "Test", {0, 0, 9, 17}, Colour::black, Colour::light_grey, CONTROLS};

class Forms : public testing::Test {
 protected:
  /// Shows the window, lets `prepare` at it and plays the script. Returns the events, in words.
  std::string run(const std::string& script, const std::function<void(Form&)>& prepare = {}) {
    std::string events;
    pc.run(
        [&](Machine& machine) {
          Desktop desktop(machine);
          const auto note = [&](const char* word) { return [&, word](Event&) { events += word; }; };
          Form form(desktop, DESIGN,
                    {{WINDOW, EventKind::closing, note("closing ")},
                     {GO.number, EventKind::press, note("start ")},
                     {OFF.number, EventKind::press, note("off ")},
                     {BAR.number, EventKind::scroll, note("scroll ")},
                     {LIST.number, EventKind::choose, note("choose ")}});
          form[LIST].append({"b", "AB", "a", "f", "A", "e", "d", "c", "a long one"});
          form.show();
          if (prepare) prepare(form);
          desktop.run();
        },
        script);
    return events;
  }

  /// The first letter of the item that is drawn as selected.
  char selected() const {
    // Row 3 holds the first item in view. The selected item must be in view too, since nothing
    // else ends the search.
    int row = 3;
    while (pc.screen.at({row, 3}).background != Colour::black) ++row;
    return pc.screen.at({row, 3}).byte;
  }

  ScriptedPc pc;
};

TEST_F(Forms, DrawSortedListsAndClipControlsToTheirWindow) {
  run("");
  EXPECT_EQ(picture(pc.screen, {1, 1, 9, 25}), R"(
 [■]  Test
│╔══════╗┌──────│
│║A     ▲│ Start│
│║a     █└──────│
│║a long░┌─────┐│
│║AB    ░│ Off ││
│║b     ▼└─────┘│
│╚══════╝       │
└───────────────┘
)");
  EXPECT_EQ(pc.screen.at({3, 12}), (Cell{'S', Colour::white, Colour::light_grey}));
  EXPECT_EQ(pc.screen.at({6, 12}), (Cell{'O', Colour::dark_grey, Colour::light_grey}));

  run("<End><Tab>");
  EXPECT_EQ(picture(pc.screen, {2, 1, 6, 25}), R"(
│┌──────┐╔══════│
││b     ▲║ Start│
││c     ░╚══════│
││d     ░┌─────┐│
││e     █│ Off ││
││f     ▼└─────┘│
)");
}

TEST_F(Forms, TakeKeysAndClicks) {
  struct Case {
    const char* script;
    char selected;
    const char* events = "";
  };
  // The list shows five of its nine items, at first A, a, a long one, AB and b.
  // <End><Down><PgUp><Down> goes to f, stays there, then to AB and b. The clicks in column 9 page
  // down to c, step to d and e and go back to d. Only two clicks on the same item without a wait
  // between them choose it. Column 18 is where Start was cut off, so a click there does nothing.
  const Case cases[] = {
      {"<Up><Down>", 'a'},
      {"<PgDn>", 'c'},
      {"<End><Down><PgUp><Down>", 'b'},
      {"<End><Home>", 'A'},
      {"D?", 'd'},
      {"eaa", 'a'},
      {"<Click 7,4><Wait><Click 7,4>", 'b'},
      {"<Click 6,4><Click 7,4><Click 7,5>", 'b', "choose "},
      {"<Click 6,9><Click 7,9><Click 7,9><Click 3,9>", 'd'},
      {"<WheelDown 3,12>", 'a'},
      {"<Alt+S><Alt+O><Click 6,12><Click 3,18>", 'A', "start "},
      {"<Press 7,4><Release 3,12><Click 3,12>", 'A', "start "},
      {"<Tab> <Enter><Tab>c<Shift+Tab>d", 'c', "start start "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.script), c.events) << c.script;
    EXPECT_EQ(selected(), c.selected) << c.script;
  }
  // Alt+S comes after the window has closed, so no start follows.
  EXPECT_EQ(run("<Ctrl+F4><Alt+S>"), "closing ");
  EXPECT_EQ(run("<Click 1,3><Alt+S>"), "closing ");
}

TEST_F(Forms, KeepAScrollPositionWithinItsRange) {
  const std::string events = run("", [](Form& form) {
    // The position is 0 already, so this brings no event; the two that are counted come from the
    // cut to 32767 and from the lower maximum.
    form[BAR].set_position(0);
    form[BAR].set_position(40000);
    EXPECT_EQ(form[BAR].position(), 32767);
    form[BAR].set_maximum(5);
    EXPECT_EQ(form[BAR].position(), 5);
  });
  EXPECT_EQ(events, "scroll scroll ");
}

}  // namespace
}  // namespace suite::forms
