#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "forms/screen_settings.h"
#include "platform/machine.h"

namespace suite::forms {

class Form;

/// The screen behind the windows, and the event loop. The window on top takes all input.
class Desktop {
 public:
  explicit Desktop(Machine& machine) : machine_(machine) {}

  /// The event loop. It ends when no window is visible, since nothing could then take input.
  void run();
  /// Shows a message box with an OK button over the windows.
  void show_message(std::string_view text, std::string_view title);

  ScreenSettings settings;

 private:
  friend class Form;

  bool shows(const Form& form) const;
  void add(Form& form);
  void remove(Form& form);
  /// Draws the desktop and its windows afresh. The event loop does so before every wait.
  void repaint();
  void run_while(const std::function<bool()>& going_on);

  Machine& machine_;
  std::vector<Form*> visible_;  ///< From the bottom up.
};

}  // namespace suite::forms
