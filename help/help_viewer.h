#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/desktop.h"
#include "forms/form.h"
#include "help/help_file.h"
#include "help/history.h"
#include "help/links.h"
#include "help/topic_dialog.h"
#include "help/window_design.h"
#include "platform/machine.h"

namespace suite::help {

constexpr std::string_view CONTENTS_TOPIC = "Contents";

constexpr int MaxInt(int a, int b) {
  return a > b ? a : b;
}

constexpr int MinInt(int a, int b) {
  return a <= b ? a : b;
}

/// The bits of `OptionFlags`.
constexpr int ESCAPE_CLOSES_BIT = 1;
constexpr int CLOSE_UNLOADS_BIT = 2;
constexpr int HIDE_BUTTON_BITS[BUTTON_COUNT] = {8, 16, 32, 64, 128};

/// A colour number outside 0 to 15 leaves that colour as it is.
struct HelpOptions {
  int TextBackground = -1;
  int TextForeground = -1;
  int DialogBackground = -1;
  int DialogForeground = -1;
  int BarBackground = -1;
  int LinkColour = -1;
  int OptionFlags = 0;
};

/// The help engine and its window. What goes wrong with the file or a topic is told in a message.
class HelpViewer {
 public:
  explicit HelpViewer(Machine& machine_in_use);

  /// Shows the contents of HELP.TXT, and returns when the window has been closed.
  void HelpStart();

  /// Opens and indexes a help file, and tells whether that succeeded. Afterwards the file is open
  /// only if it did.
  bool HelpRegister(const std::string& file_name);
  void HelpSetOptions(const HelpOptions& options);
  /// Shows a topic from its top, and adds it to the history.
  void HelpShowTopic(std::string_view name);
  /// Lets the user pick a topic from the list of all, and shows it.
  void HelpSearch();
  /// Discards the window whatever the options say, which closes the help file.
  void HelpClose();

  forms::Desktop desktop;
  forms::Form frmHelpMain;

 private:
  // help_viewer.cpp: the file and the options.
  bool open_and_index(const std::string& file_name);
  bool has_file_or_registers_again();
  void close_help_file();
  std::string full_path(const std::string& file_name);
  void RegisterFileNotFound(const std::string& file_name);
  void RegisterOutOfMemory();
  void lay_out_buttons(int OptionFlags);
  void message(std::string_view text) { desktop.show_message(text, "Help"); }

  // topic_display.cpp: loading and drawing a topic.
  bool load_topic(const TopicEntry& topic);
  void ShowTopicOutOfMemory() { RegisterOutOfMemory(); }
  void set_scroll_maxima();
  void HelpDrawText(int top, int left);
  void draw_selected_link();
  int line_count() const { return static_cast<int>(TopicLines.size()); }

  // window_events.cpp: the procedures of the help window.
  std::vector<forms::Binding> event_bindings();
  void HelpWindowOpened();
  void HelpWindowResized();
  void HelpWindowClosing(bool& cancel);
  void HorizontalScrollMoved();
  void VerticalScrollMoved();
  void TextAreaCharacterTyped(char character);
  void TextAreaKeyReleased(forms::KeyCode key_code, int shift);
  void TextAreaPointerReleased(int x, int y);
  void ButtonBarPressed(int index);
  void close_on_escape();
  void select_link(bool backwards);
  void scroll_to_selected_link();
  void focus_text_area() { frmHelpMain->give_focus(pctBackground); }

  Machine& machine;
  TopicDialog dialog;

  FileNumber HelpFileNumber = 0;  ///< 0 while no help file is open.
  std::string HelpFilePath;       ///< Kept when the file is closed, for registering it again.
  TopicTables topics;
  History history;

  int ButtonBarHeight = BUTTON_HEIGHT;
  Colour LinkColour{};
  bool EscapeCloses = false;
  bool CloseUnloads = false;  ///< Without it, closing only hides the window.
  bool ForceUnload = false;

  std::vector<std::string> TopicLines;
  std::string BlankRow;
  int MaxLineLength = 0;
  int TopLine = 1;
  int LeftColumn = 1;

  std::string LinkText;  ///< Outlasts the selection, so Enter repeats the last link.
  int LinkLine = 0;      ///< 0 while no link is selected.
  int LinkColumn = 0;
};

/// The program. Only the Close Help button starts the menu; every other way out simply ends.
void help_main(Machine& machine);

}  // namespace suite::help
