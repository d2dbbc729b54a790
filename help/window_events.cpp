#include "common/hand_off.h"
#include "help/help_viewer.h"
#include "platform/case_folding.h"
#include "platform/text.h"

namespace suite::help {

using namespace forms;

namespace {

constexpr int LINES_BEFORE_FIRST_TOPIC = 50;
constexpr int TEXT_AREA = pctBackground.number;

}  // namespace

std::vector<Binding> HelpViewer::event_bindings() {
  using enum EventKind;
  return {
      {WINDOW, open, [this](Event&) { HelpWindowOpened(); }},
      {WINDOW, resize, [this](Event&) { HelpWindowResized(); }},
      {WINDOW, closing, [this](Event& e) { HelpWindowClosing(e.cancel); }},
      {hscHelp.number, scroll, [this](Event&) { HorizontalScrollMoved(); }},
      {vscHelp.number, scroll, [this](Event&) { VerticalScrollMoved(); }},
      {TEXT_AREA, character, [this](Event& e) { TextAreaCharacterTyped(e.character); }},
      {TEXT_AREA, key_release, [this](Event& e) { TextAreaKeyReleased(e.key_code, e.shift); }},
      {TEXT_AREA, pointer_release, [this](Event& e) { TextAreaPointerReleased(e.x, e.y); }},
      {cmdButtonBar.number, press, [this](Event& e) { ButtonBarPressed(e.index); }},
  };
}

void HelpViewer::HelpWindowOpened() {
  TopicLines.resize(LINES_BEFORE_FIRST_TOPIC);
  TopLine = 1;
  LeftColumn = 1;
  frmHelpMain[hscHelp].set_position(1);
  frmHelpMain[vscHelp].set_position(1);
  frmHelpMain->centre();
}

void HelpViewer::HelpWindowResized() {
  if (frmHelpMain->inner_height() > BUTTON_HEIGHT) {
    const int height = frmHelpMain->inner_height() - ButtonBarHeight;
    frmHelpMain[pctBackground].place(0, ButtonBarHeight, frmHelpMain->inner_width(), height);
    frmHelpMain[vscHelp].set_page_step(height);
    set_scroll_maxima();
  }
  HelpDrawText(TopLine, LeftColumn);
  focus_text_area();
}

void HelpViewer::HelpWindowClosing(bool& cancel) {
  if (ForceUnload || CloseUnloads) {
    close_help_file();
  } else {
    cancel = true;
    frmHelpMain.hide();
  }
}

void HelpViewer::HorizontalScrollMoved() {
  HelpDrawText(TopLine, frmHelpMain[hscHelp].position());
  focus_text_area();
}

void HelpViewer::VerticalScrollMoved() {
  HelpDrawText(frmHelpMain[vscHelp].position(), LeftColumn);
  focus_text_area();
}

void HelpViewer::ButtonBarPressed(int index) {
  focus_text_area();
  switch (index) {
    case BUTTON_CONTENTS: return HelpShowTopic(CONTENTS_TOPIC);
    case BUTTON_SEARCH: return HelpSearch();
    case BUTTON_BACK: return HelpShowTopic(history.step_back());
    case BUTTON_HISTORY: {
      const std::string choice = dialog.history(history.newest_first());
      if (!choice.empty()) HelpShowTopic(choice);
      return;
    }
    case BUTTON_CLOSE: start_menu_program(machine);
    default: return;
  }
}

void HelpViewer::TextAreaCharacterTyped(char character) {
  if (character == ENTER && !LinkText.empty()) return HelpShowTopic(LinkText);
  if (character == ESCAPE && EscapeCloses) return close_on_escape();
  for (int index = 0; index < BUTTON_COUNT; ++index) {
    const Button& button = frmHelpMain[cmdButtonBar[index]];
    if (button.is_usable() && fold_case(button.access_letter()) == fold_case(character)) {
      return ButtonBarPressed(index);
    }
  }
}

void HelpViewer::close_on_escape() {
  if (CloseUnloads) return HelpClose();
  bool cancel = false;
  HelpWindowClosing(cancel);
}

// A scroll bar keeps its position within its range, and its scroll event redraws the text.
void HelpViewer::TextAreaKeyReleased(KeyCode key_code, int shift) {
  ScrollBar& across = frmHelpMain[hscHelp];
  ScrollBar& down = frmHelpMain[vscHelp];
  ScrollBar& to_an_end = shift & CTRL_HELD ? down : across;
  switch (key_code) {
    case KeyCode::right: return across.set_position(across.position() + 1);
    case KeyCode::left: return across.set_position(across.position() - 1);
    case KeyCode::down: return down.set_position(down.position() + 1);
    case KeyCode::up: return down.set_position(down.position() - 1);
    case KeyCode::home: return to_an_end.set_position(1);
    case KeyCode::end: return to_an_end.set_position(to_an_end.maximum());
    case KeyCode::page_up: return down.set_position(down.position() - down.page_step());
    case KeyCode::page_down: return down.set_position(down.position() + down.page_step());
    case KeyCode::tab: return select_link((shift & SHIFT_HELD) != 0);
    default: return;
  }
}

void HelpViewer::select_link(bool backwards) {
  const std::optional<LinkPlace> target =
      (backwards ? previous_link : next_link)(TopicLines, {LinkLine, LinkColumn});
  if (!target) return;
  const auto text = link_text(TopicLines[target->line - 1], target->column);
  if (!text) return message("No topic end marker found.");

  LinkText = *text;
  LinkLine = target->line;
  LinkColumn = target->column;
  scroll_to_selected_link();
}

void HelpViewer::scroll_to_selected_link() {
  const Bounds area = frmHelpMain[pctBackground].bounds;
  const int top = MaxInt(MinInt(TopLine, LinkLine), LinkLine - area.height + 1);
  const bool begins_in_view =
      LinkColumn >= LeftColumn && LinkColumn < LeftColumn + frmHelpMain->inner_width();
  // Its LINK_END comes into the last column, unless it fits in the view from column 1.
  const int end_column = LinkColumn + length(LinkText);
  HelpDrawText(top, begins_in_view ? LeftColumn : MaxInt(end_column - area.width + 1, 1));
}

void HelpViewer::TextAreaPointerReleased(int x, int y) {
  const int line = TopLine + y;
  if (line > line_count()) return;
  const std::optional<Link> link = link_covering(TopicLines[line - 1], LeftColumn + x);
  if (!link) return LinkText.clear();

  LinkText = link->text;
  if (LinkPlace{line, link->column} != LinkPlace{LinkLine, LinkColumn}) {
    // Should this topic be missing, its name would otherwise be painted over the selected link.
    LinkLine = 0;
    LinkColumn = 0;
    HelpDrawText(TopLine, LeftColumn);
  }
  HelpShowTopic(LinkText);
}

}  // namespace suite::help
