#include <utility>

#include "help/help_viewer.h"
#include "platform/text.h"

namespace suite::help {

void HelpViewer::HelpShowTopic(std::string_view name) {
  if (name.empty()) return message("A Help topic must be supplied");
  if (!has_file_or_registers_again()) {
    return message("You must call the HelpRegister procedure before calling HelpShowTopic.");
  }
  const std::optional<int> number = topics.find(name);
  if (!number) return message("Help topic '" + std::string(name) + "' not found.");
  if (!load_topic(topics.TopicIndex[*number])) return ShowTopicOutOfMemory();

  LinkLine = 0;
  LinkColumn = 0;
  for (const auto bar : {hscHelp, vscHelp}) {
    frmHelpMain[bar].set_position(1);
    frmHelpMain[bar].set_minimum(1);
  }
  set_scroll_maxima();
  if (frmHelpMain->inner_height() > BUTTON_HEIGHT) {
    frmHelpMain[vscHelp].set_page_step(frmHelpMain[pctBackground].bounds.height);
  }

  history.add(topics.TopicNames[*number]);
  frmHelpMain[cmdButtonBar[BUTTON_BACK]].enabled = history.HistoryCount() >= 2;
  frmHelpMain[cmdButtonBar[BUTTON_HISTORY]].enabled = history.HistoryCount() >= 3;

  frmHelpMain->title = "Help: " + std::string(name);
  frmHelpMain->minimized = false;
  HelpDrawText(1, 1);
}

bool HelpViewer::load_topic(const TopicEntry& topic) {
  try {
    TopicLines = read_topic(machine.files[HelpFileNumber], topic);
  } catch (const std::exception&) {
    return false;
  }
  MaxLineLength = 0;
  for (const std::string& line : TopicLines) MaxLineLength = MaxInt(MaxLineLength, length(line));
  return true;
}

void HelpViewer::set_scroll_maxima() {
  const forms::Bounds area = frmHelpMain[pctBackground].bounds;
  frmHelpMain[hscHelp].set_maximum(MaxInt(MaxLineLength - area.width + 1, 1));
  frmHelpMain[vscHelp].set_maximum(MaxInt(line_count() - area.height + 1, 1));
}

void HelpViewer::HelpDrawText(int top, int left) {
  // A topic without lines is still drawn from its line 1, as an empty area.
  if (top > MaxInt(line_count(), 1)) return;

  forms::Picture& area = frmHelpMain[pctBackground];
  area.set_print_position(0, 0);
  for (int number = top; number < top + area.bounds.height; ++number) {
    const bool shows_text = number <= line_count() && left <= length(TopicLines[number - 1]);
    area.write_line(shows_text
                        ? TopicLines[number - 1].substr(left - 1, area.bounds.width) + BlankRow
                        : BlankRow);
  }
  TopLine = top;
  LeftColumn = left;
  if (LinkLine > 0) draw_selected_link();

  frmHelpMain[vscHelp].set_position(TopLine);
  frmHelpMain[hscHelp].set_position(LeftColumn);
  frmHelpMain.show();
}

/// The text area cuts off whatever part of the link is out of view.
void HelpViewer::draw_selected_link() {
  forms::Picture& area = frmHelpMain[pctBackground];
  const Colour text_colour = std::exchange(area.foreground, LinkColour);
  area.set_print_position(LinkColumn - LeftColumn, LinkLine - TopLine);
  area.write_line(LinkText);
  area.foreground = text_colour;
}

}  // namespace suite::help
