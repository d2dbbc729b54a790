/*
 * Registers a help file, applies the display options and runs the topic search for the help
 * window. HelpRegister opens and indexes the file, and a HelpFileNumber other than 0 then tells
 * the other methods that there is a file to work with. HelpSetOptions refuses to act before that.
 * A search needs an open file too, but first tries to register the last good path again.
 */
#include "help/help_viewer.h"

#include <new>

#include "platform/code_page.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace suite::help {
namespace {

constexpr int number_of(Colour colour) {
  return static_cast<int>(colour);
}

// Of the option bits only CLOSE_UNLOADS_BIT is set, so all buttons show and Escape does not close
// the window.
constexpr HelpOptions START_UP_OPTIONS = {.TextBackground = number_of(Colour::cyan),
                                          .TextForeground = number_of(Colour::black),
                                          .DialogBackground = number_of(Colour::light_grey),
                                          .DialogForeground = number_of(Colour::black),
                                          .BarBackground = number_of(Colour::light_grey),
                                          .LinkColour = number_of(Colour::light_cyan),
                                          .OptionFlags = CLOSE_UNLOADS_BIT};

// The range check comes before the cast, so the default of -1 in HelpOptions changes nothing.
void set_if_valid(Colour& colour, int number) {
  if (number >= 0 && number < COLOUR_COUNT) colour = static_cast<Colour>(number);
}

}  // namespace

void help_main(Machine& machine) {
  HelpViewer(machine).HelpStart();
}

// Members are built in the order of their declaration, so event_bindings() runs before `machine`,
// `dialog` and the file state exist, and must not read them.
HelpViewer::HelpViewer(Machine& machine_in_use)
    : desktop(machine_in_use),
      frmHelpMain(desktop, HELP_WINDOW_DESIGN, event_bindings()),
      machine(machine_in_use),
      dialog(desktop) {}

void HelpViewer::HelpStart() {
  // These settings come before HelpRegister, which copies the access letter colour into
  // LinkColour; the start-up options then replace that with light cyan.
  desktop.settings.set(forms::SETTING_ACTIVE_TITLE_BACKGROUND, Colour::magenta);
  desktop.settings.set(forms::SETTING_DESKTOP_BACKGROUND, Colour::blue);
  desktop.settings.set(forms::SETTING_ACCESS_LETTER_COLOUR, Colour::red);
  if (HelpRegister("HELP.TXT")) {
    HelpSetOptions(START_UP_OPTIONS);
    // If memory runs out for a topic, ShowTopicOutOfMemory ends in HelpClose, which discards the
    // window; hence the is_loaded() test before show().
    HelpShowTopic(CONTENTS_TOPIC);
    // Without that topic the window comes up empty, so that Search still leads to the others.
    if (frmHelpMain.is_loaded()) frmHelpMain.show();
  }
  desktop.run();
}

bool HelpViewer::HelpRegister(const std::string& file_name) {
  ButtonBarHeight = BUTTON_HEIGHT;
  LinkColour = desktop.settings.colour(forms::SETTING_ACCESS_LETTER_COLOUR);
  dialog.DialogBackground = Colour::light_grey;
  dialog.DialogForeground = Colour::black;
  if (!open_and_index(file_name)) {
    close_help_file();
    return false;
  }
  history = {};
  frmHelpMain[cmdButtonBar[BUTTON_CONTENTS]].enabled = true;
  frmHelpMain[cmdButtonBar[BUTTON_SEARCH]].enabled = true;
  BlankRow = blanks(SCREEN_COLUMNS);
  // Stored only on success, so a failed attempt leaves the path of the last good file for
  // registering again.
  HelpFilePath = full_path(file_name);
  return true;
}

bool HelpViewer::open_and_index(const std::string& file_name) {
  HelpFileNumber = machine.files.lowest_free_number();
  try {
    machine.files.open(file_name, HelpFileNumber, OpenMode::read);
  } catch (const Failure&) {
    RegisterFileNotFound(file_name);
    return false;
  }
  try {
    topics = index_topics(machine.files[HelpFileNumber]);
  } catch (const std::bad_alloc&) {
    RegisterOutOfMemory();
    return false;
  }
  // A text without a complete topic has only entry 0, which makes the count 0. Unlike the two
  // failures above, this one leaves the window alone.
  if (topics.topic_count() > 0) return true;
  message(from_utf8(file_name) + " is not a valid Help file.");
  return false;
}

bool HelpViewer::has_file_or_registers_again() {
  // The path is empty until a first registration succeeds, and then there is nothing to fall back
  // on.
  return HelpFileNumber != 0 || (!HelpFilePath.empty() && HelpRegister(HelpFilePath));
}

void HelpViewer::close_help_file() {
  machine.files.close(HelpFileNumber);
  HelpFileNumber = 0;
}

std::string HelpViewer::full_path(const std::string& file_name) {
  // Only a bare name is completed; one that already has a separator is returned unchanged, even if
  // it is relative.
  if (file_name.find(PATH_SEPARATOR) != std::string::npos) return file_name;
  std::string path = machine.files.current_directory();
  if (!path.ends_with(PATH_SEPARATOR)) path += PATH_SEPARATOR;
  return path + file_name;
}

void HelpViewer::RegisterFileNotFound(const std::string& file_name) {
  message("Help file " + from_utf8(full_path(file_name)) + " not found.");
  HelpClose();
}

void HelpViewer::RegisterOutOfMemory() {
  message("Insufficient memory to display Help.");
  HelpClose();
}

void HelpViewer::HelpSetOptions(const HelpOptions& options) {
  if (HelpFileNumber == 0) {
    return message(
        "You must call the HelpRegister procedure before calling HelpSetOptions.  "
        "Proposed settings ignored.");
  }
  set_if_valid(frmHelpMain[pctBackground].background, options.TextBackground);
  set_if_valid(frmHelpMain[pctBackground].foreground, options.TextForeground);
  set_if_valid(LinkColour, options.LinkColour);
  set_if_valid(dialog.DialogBackground, options.DialogBackground);
  set_if_valid(dialog.DialogForeground, options.DialogForeground);
  set_if_valid(frmHelpMain->background, options.BarBackground);
  for (int index = 0; index < BUTTON_COUNT; ++index) {
    set_if_valid(frmHelpMain[cmdButtonBar[index]].background, options.BarBackground);
  }
  lay_out_buttons(options.OptionFlags);
  EscapeCloses = (options.OptionFlags & ESCAPE_CLOSES_BIT) != 0;
  CloseUnloads = (options.OptionFlags & CLOSE_UNLOADS_BIT) != 0;
}

/// The text area follows the bar's new height at the next resize.
void HelpViewer::lay_out_buttons(int OptionFlags) {
  int shown = 0;
  for (int index = 0; index < BUTTON_COUNT; ++index) {
    forms::Button& button = frmHelpMain[cmdButtonBar[index]];
    button.visible = (OptionFlags & HIDE_BUTTON_BITS[index]) == 0;
    // `shown` advances for visible buttons only, so hidden ones leave no gap. Flags of 10 include
    // the 8 that hides the first button: the second then moves to 0 and the third to
    // BUTTON_SPACING.
    if (button.visible) button.bounds.left = BUTTON_SPACING * shown++;
  }
  ButtonBarHeight = shown == 0 ? 0 : BUTTON_HEIGHT;
}

void HelpViewer::HelpSearch() {
  if (!has_file_or_registers_again()) {
    return message("Help Search can only be used after registering a valid Help file.");
  }
  // Skips the nameless entry 0; the check above ensures that there is at least one name after it.
  const std::string choice =
      dialog.search({topics.TopicNames.begin() + 1, topics.TopicNames.end()});
  if (frmHelpMain.is_visible()) focus_text_area();
  if (!choice.empty()) HelpShowTopic(choice);
}

void HelpViewer::HelpClose() {
  // Set before discard(), so that the flag already holds while the window is being closed.
  ForceUnload = true;
  frmHelpMain.discard();
}

}  // namespace suite::help
