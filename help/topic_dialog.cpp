/*
 * Runs one modal form as either the search list or the history list. Both entry points fill and
 * select their list and then call ask(), which shows the form until a handler hides it. The
 * handlers pass the choice back through the window's attached_text, with an empty text for Cancel.
 */
#include "help/topic_dialog.h"

#include "forms/controls.h"
#include "forms/list_box.h"

namespace suite::help {
namespace {

using namespace forms;

constexpr std::string_view SEARCH_TITLE = "Search";
constexpr std::string_view HISTORY_TITLE = "History";

constexpr ControlId<TextBox> txtCopyArea(1);
constexpr ControlId<Button> cmdOK(2);
constexpr ControlId<Button> cmdCancel(3);
constexpr ControlId<Label> lblSelectText(4);
constexpr ControlId<ListBox> lstSearch(5);
constexpr ControlId<ListBox> lstHistory(6);
constexpr ControlId<Label> lblSelectTopic(7);

// The two lists share one place, so only one of them may be visible at a time; the design starts
// with the search list.
constexpr ControlDesign CONTROLS[] = {
    // clang-format off
    //               top left height width
    {txtCopyArea,    {2,   1,  14,    45},  TAB_STOP | INVISIBLE},
    {lstSearch,      {2,   1,  14,    37},  TAB_STOP | SORTED},
    {lstHistory,     {2,   1,  14,    37},  TAB_STOP | INVISIBLE},
    {cmdOK,          {2,  40,   3,    12},  TAB_STOP | DEFAULT_BUTTON, "OK"},
    {cmdCancel,      {5,  40,   3,    12},  TAB_STOP | CANCEL_BUTTON, "Cancel"},
    {lblSelectText,  {1,   1,   1,    38},  INVISIBLE, "Select text to copy to the Clipboard:"},
    {lblSelectTopic, {1,   1,   1,    26},  {}, "Select topic to display:"},
    // clang-format on
};

// The frame takes two cells each way, which leaves 53 by 16 inside; the buttons reach 40 + 12 = 52
// across.
constexpr WindowDesign DIALOG_DESIGN = {.title = SEARCH_TITLE,
                                        .bounds = {.top = 3, .left = 14, .height = 18, .width = 55},
                                        .foreground = Colour::black,
                                        .background = Colour::light_grey,
                                        .controls = CONTROLS};

}  // namespace

TopicDialog::TopicDialog(Desktop& desktop)
    : frmHelpUtils(desktop, DIALOG_DESIGN, event_bindings()) {}

// The handlers keep `this`, so the dialog must stay at its address as long as the form can raise
// events. Choosing an entry in a list ends in the same code as pressing OK.
std::vector<Binding> TopicDialog::event_bindings() {
  using enum EventKind;
  return {
      // clang-format off
      {WINDOW,            open,   [this](Event&) { UtilsDialogOpened(); }},
      {cmdOK.number,      press,  [this](Event&) { OkButtonPressed(); }},
      {cmdCancel.number,  press,  [this](Event&) { CancelButtonPressed(); }},
      {lstSearch.number,  choose, [this](Event&) { TopicListChosen(); }},
      {lstHistory.number, choose, [this](Event&) { HistoryListChosen(); }},
      // clang-format on
  };
}

std::string TopicDialog::search(const std::vector<std::string>& names) {
  frmHelpUtils[lstSearch].append(names);
  // The list is sorted, so entry 0 is the first name in sorted order, not necessarily the first in
  // `names`.
  frmHelpUtils[lstSearch].select(0);
  return ask();
}

std::string TopicDialog::history(const std::vector<std::string>& newest_first) {
  frmHelpUtils[lstHistory].append(newest_first);
  // The title is more than a caption: OkButtonPressed compares it to decide which list to read.
  frmHelpUtils->title = HISTORY_TITLE;
  // Entry 0 is the topic on display, so entry 1 offers the one shown before it.
  frmHelpUtils[lstHistory].select(1);
  frmHelpUtils[lstHistory].visible = true;
  frmHelpUtils[lstSearch].visible = false;
  return ask();
}

std::string TopicDialog::ask() {
  frmHelpUtils.show_modal();
  // The text must be copied before discard() gives up the window. Discarding also drops the title,
  // list entries and visibility set for this use.
  std::string choice = frmHelpUtils->attached_text;
  frmHelpUtils.discard();
  return choice;
}

void TopicDialog::UtilsDialogOpened() {
  frmHelpUtils->centre();
  frmHelpUtils->background = DialogBackground;
  frmHelpUtils->foreground = DialogForeground;
  // The colours are applied at each opening, so a change to them takes effect at the next use.
  // Buttons take the background but keep their own foreground.
  for (const ControlDesign& design : CONTROLS) {
    Control& control = frmHelpUtils->control(design.id);
    control.background = DialogBackground;
    if (design.id.kind != ControlKind::button) control.foreground = DialogForeground;
  }
}

void TopicDialog::OkButtonPressed() {
  const auto list = frmHelpUtils->title == SEARCH_TITLE ? lstSearch : lstHistory;
  frmHelpUtils->attached_text = frmHelpUtils[list].current_text();
  // Hides rather than discards, because ask() still has to read attached_text.
  frmHelpUtils.hide();
}

void TopicDialog::CancelButtonPressed() {
  frmHelpUtils->attached_text.clear();
  frmHelpUtils.hide();
}

}  // namespace suite::help
